// The symbolic part of the rotation and the dilatation: centre, parameter and its value part.
#include "geometry/symbolic/SymGCentralTransform.h"

#include "geometry/solver/gtransform.h"

SymGCentralTransform::SymGCentralTransform(SymFormula* formula, gobject* self)
    : SymGTransform(formula, self), centre_(SymScalar(0), SymScalar(0)), parameter_(0) {}

SymGCentralTransform::~SymGCentralTransform() = default;

void SymGCentralTransform::SetNumericValue(const ZQReal& x) {
  parameter_.SetValue(x);
  NumericPart().set_parameter(x);
}

ZQReal SymGCentralTransform::NumericValue() const {
  return NumericPart().parameter();
}

bool SymGCentralTransform::IsBindable() const {
  return NumericPart().is_known();
}

void SymGCentralTransform::SetCentre(const SymVector& c) {
  centre_ = SymPoint(c.GetX(), c.GetY());
}
