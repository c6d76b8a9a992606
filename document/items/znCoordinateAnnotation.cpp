// A coordinate annotation.
#include "document/items/znCoordinateAnnotation.h"

znCoordinateAnnotation::znCoordinateAnnotation(const znItemHandle& point,
                                               const MUIObjectPtr& formula)
    : znCoordinate(point), expression(formula) {}

void znCoordinateAnnotation::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitCoordinateAnnotation(*this, self);
}
