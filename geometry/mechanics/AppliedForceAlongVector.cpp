// A force of given magnitude along a vector object of the figure.
#include "geometry/mechanics/AppliedForceAlongVector.h"

#include <cmath>

#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/mechanics/MechanicsTargetError.h"
#include "geometry/solver/gsegment.h"

namespace {

// Turns a segment and a magnitude into a force at the segment's second end. The head is extracted
// while the base is being constructed, so a wrong object throws before anything is stored, and the
// unchecked casts further down rely on that test. The symbolic force uses a direction cached by
// the geometry refresh, while the numeric force measures the segment's ends at each call.
gobject_ptr AlongVectorHead(const gobject_ptr& vector) {
  const auto* segment = dynamic_cast<const gsegment*>(vector.Get());
  if (!segment || !segment->end2.Get()) throw MechanicsTargetError();
  return segment->end2;
}

}  // namespace

AppliedForceAlongVector::AppliedForceAlongVector(const gobject_ptr& vector,
                                                 const SymScalar& magnitude)
    : PointForce(AlongVectorHead(vector)),
      magnitude_(magnitude),
      numericMagnitude_(magnitude.Value()),
      vector_(vector) {}

void AppliedForceAlongVector::SetNumericMagnitude(const ZQReal& v) {
  magnitude_.SetCachedValue(v);
  numericMagnitude_ = v;
}

// A magnitude with variables, or without a node, leaves the earlier number standing until
// SetNumericMagnitude replaces it.
void AppliedForceAlongVector::SetMagnitude(const SymScalar& m) {
  magnitude_ = m;
  if (m.Node() && m.Node()->IsConstantExpression()) numericMagnitude_ = m.Value();
}

s_vector AppliedForceAlongVector::VectorDirection() const {
  const auto& segment = static_cast<const gsegment&>(*vector_);
  const s_point tail = TargetPosition(segment.end1.Get()),
                head = TargetPosition(segment.end2.Get());
  return s_vector(ZQReal(head.x.value - tail.x.value), ZQReal(head.y.value - tail.y.value));
}

s_point AppliedForceAlongVector::VectorMidpoint() const {
  const auto& segment = static_cast<const gsegment&>(*vector_);
  const s_point tail = TargetPosition(segment.end1.Get()),
                head = TargetPosition(segment.end2.Get());
  return s_point(ZQReal(0.5 * (tail.x.value + head.x.value)),
                 ZQReal(0.5 * (tail.y.value + head.y.value)));
}

SymVector AppliedForceAlongVector::VectorUnit() const {
  const auto& segment = static_cast<const gsegment&>(*vector_);
  const SymPoint tail = TargetPoint(segment.end1.Get()), head = TargetPoint(segment.end2.Get());
  return SymVector(head.GetX() - tail.GetX(), head.GetY() - tail.GetY(), false).Normalized();
}

// Must run before SymbolicForce is asked for, since the cached direction starts as the zero
// vector.
void AppliedForceAlongVector::RefreshSymbolicGeometry(figure_engine& engine) {
  PointForce::RefreshSymbolicGeometry(engine);
  direction_ = VectorUnit();
}

void AppliedForceAlongVector::RefreshNumericGeometry() {
  PointForce::RefreshNumericGeometry();
  numericDirection_ = VectorDirection();
}

// Only the base geometry and the cached direction are rewritten here; the magnitude expression is
// left alone.
void AppliedForceAlongVector::SubstituteInGeometry(const SymScalar& a, const SymScalar& b) {
  PointForce::SubstituteInGeometry(a, b);
  direction_ = SymVector(direction_.GetX().Substitute(a, b, true),
                         direction_.GetY().Substitute(a, b, true), false);
}

SymVector AppliedForceAlongVector::SymbolicForce(const MechanicsParameters&) {
  // Normalised again because a substitution may have changed the cached direction since VectorUnit
  // produced it.
  return direction_.Normalized() * magnitude_;
}

s_vector AppliedForceAlongVector::NumericForce(const MechanicsParameters&) {
  const s_vector d = VectorDirection();
  const double length = std::hypot(d.x.value, d.y.value);
  // Ends closer than 1e-12 give no usable direction, so the x axis stands in and division by zero
  // is avoided. Otherwise ends 3 and 4 apart with magnitude 10 have length 5 and give (6, 8);
  // magnitude -10 gives (-6, -8).
  const double ux = length > 1e-12 ? d.x.value / length : 1.0;
  const double uy = length > 1e-12 ? d.y.value / length : 0.0;
  const double m = magnitude_.Value().value;
  return s_vector(ZQReal(ux * m), ZQReal(uy * m));
}
