// The symbolic dilatation: a numeric dilatation with its exact centre, factor and map.
#pragma once

#include "geometry/solver/gtransform.h"
#include "geometry/symbolic/QuantitativeBinding.h"
#include "geometry/symbolic/SymGCentralTransform.h"

// The factor is bound in the figure's variables as a relation's value is.
class SymGDilatation : public QuantitativeBinding<gdilatation, SymGDilatation, false>,
                       public SymGCentralTransform {
 public:
  // The formula is the engine's (may be null); the numeric dilatation starts from the centre's
  // cached numbers and the given factor.
  SymGDilatation(SymFormula* formula, const SymVector& centre, const SymScalar& factor,
                 ZQReal numericFactor);
  ~SymGDilatation() override;

  // The exact map about the centre; then the factor's number goes to the numeric dilatation,
  // which is recomputed.
  void UpdateTransform() override;
  // The exact step of its defining relations.
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;
  bool ScalesLengths() const override { return true; }
  // A numeric factor nearly 0 says nothing: the factor's own number is given instead.
  ZQReal NumericValue() const override;

 protected:
  gcentral_transform& NumericPart() override { return *this; }
  const gcentral_transform& NumericPart() const override { return *this; }
};
