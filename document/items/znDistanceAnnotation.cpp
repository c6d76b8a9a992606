// A distance annotation.
#include "document/items/znDistanceAnnotation.h"

znDistanceAnnotation::znDistanceAnnotation(const znItemHandle& parent0, const znItemHandle& parent1,
                                           const MUIObjectPtr& formula)
    : znDistance(parent0, parent1), expression(formula) {}

void znDistanceAnnotation::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitDistanceAnnotation(*this, self);
}
