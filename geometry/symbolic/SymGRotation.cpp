// The symbolic rotation.
#include "geometry/symbolic/SymGRotation.h"

#include "geometry/symbolic/SymConstructTransformSteps.h"

// Keeps an exact rotation map and its numeric counterpart in step, rebuilding both from the stored
// centre and angle, which must therefore be set before UpdateTransform runs.
SymGRotation::SymGRotation(SymFormula* formula, const SymVector& centre, const SymScalar& angle,
                           ZQReal numericAngle)
    : QuantitativeBinding(centre.ToNumeric(), numericAngle), SymGCentralTransform(formula, this) {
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
    SetTransform(SymTransform::RotationAbout(t, c));
  // The numeric angle has to be replaced before update_transform, or the numeric map would be
  // recomputed from the old one.
  set_parameter(t.Value());
  update_transform();
}

bool SymGRotation::choose_construction(std::unique_ptr<construction>& step, bool create) {
  return ChooseSymbolicTransformConstruction(*this, SymGTransform::Formula(), step, create);
}
