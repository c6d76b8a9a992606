// The symbolic rotation.
#include "geometry/symbolic/SymGRotation.h"

#include "engine/core/SymScalarArithmetic.h"

namespace {

SymTransform Shift(const SymScalar& x, const SymScalar& y) {
  const SymScalar zero(0), one(1);
  return SymTransform(SymVector(one, zero, false), SymVector(zero, one, false),
                      SymVector(x, y, false), SymVector(one, zero, false),
                      SymVector(zero, one, false), SymVector(-x, -y, false), one, one);
}

// Moved to the origin, turned, moved back.
SymTransform RotationAboutMap(const SymScalar& t, const SymPoint& c) {
  const SymScalar x = c.GetX(), y = c.GetY();
  return SymTransform::Compose(Shift(x, y),
                               SymTransform::Compose(SymTransform::Rotation(t), Shift(-x, -y)));
}

}  // namespace

SymGRotation::SymGRotation(SymFormula* formula, const SymVector& centre, const SymScalar& angle,
                           ZQReal numericAngle)
    : grotation(centre.ToNumeric(), numericAngle), SymGCentralTransform(formula, this) {
  SetCentre(centre);
  SetParameter(angle);
  UpdateTransform();
}

SymGRotation::~SymGRotation() = default;

void SymGRotation::UpdateTransform() {
  const SymPoint c = Centre();
  const SymScalar& t = ParameterScalar();
  if (c.GetX().IsZero() && c.GetY().IsZero())
    SetTransform(SymTransform::Rotation(t));
  else
    SetTransform(RotationAboutMap(t, c));
  set_parameter(t.Value());
  update_transform();
}
