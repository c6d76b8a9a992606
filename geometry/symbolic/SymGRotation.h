// The symbolic rotation: a numeric rotation with its exact centre, angle and map.
#pragma once

#include "geometry/solver/gtransform.h"
#include "geometry/symbolic/QuantitativeBinding.h"
#include "geometry/symbolic/SymGCentralTransform.h"

// The angle is bound in the figure's variables as a relation's value is.
class SymGRotation : public QuantitativeBinding<grotation, SymGRotation, false>,
                     public SymGCentralTransform {
 public:
  // The formula is the engine's (may be null); the numeric rotation starts from the centre's
  // cached numbers and the given angle.
  SymGRotation(SymFormula* formula, const SymVector& centre, const SymScalar& angle,
               ZQReal numericAngle);
  ~SymGRotation() override;

  // About the origin only when both centre components are the number 0 as they stand; then the
  // angle's number goes to the numeric rotation, which is recomputed.
  void UpdateTransform() override;
  // The exact step of its defining relations.
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;

 protected:
  gcentral_transform& NumericPart() override { return *this; }
  const gcentral_transform& NumericPart() const override { return *this; }
};
