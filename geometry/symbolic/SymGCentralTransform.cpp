// The symbolic part of the rotation and the dilatation: centre, parameter and its value part.
#include "geometry/symbolic/SymGCentralTransform.h"

#include "geometry/solver/gtransform.h"

SymGCentralTransform::SymGCentralTransform(gobject* owner)
    : SymGTransform(owner), centre_(SymScalar(0), SymScalar(0)), parameter_(0) {}

SymGCentralTransform::~SymGCentralTransform() = default;

void SymGCentralTransform::SetNumericValue(const ZQReal& x) {
  parameter_.SetValue(x);
  NumericTransform().set_parameter(x);
}

ZQReal SymGCentralTransform::NumericValue() const {
  return NumericTransform().parameter();
}

bool SymGCentralTransform::IsBindable() const {
  return NumericTransform().is_known();
}

void SymGCentralTransform::SetCentre(const SymVector& c) {
  centre_ = SymPoint(c.GetX(), c.GetY());
}
