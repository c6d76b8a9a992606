// A coordinate annotation.
#include "document/items/znCoordinateAnnotation.h"

znCoordinateAnnotation::znCoordinateAnnotation(const znItemHandle& point,
                                               const MUIObjectPtr& formula)
    : znQuantityAnnotation(formula, point) {}

void znCoordinateAnnotation::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitCoordinateAnnotation(*this, self);
}
