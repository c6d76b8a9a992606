// The symbolic dilatation.
#include "geometry/symbolic/SymGDilatation.h"

#include <cmath>

#include "geometry/symbolic/SymConstructTransformSteps.h"

// Keeps an exact dilatation and its numeric counterpart in step. Centre and factor must be stored
// before UpdateTransform runs, because it builds the exact map from both and then recomputes the
// numeric one.
SymGDilatation::SymGDilatation(SymFormula* formula, const SymVector& centre,
                               const SymScalar& factor, ZQReal numericFactor)
    : QuantitativeBinding(centre.ToNumeric(), numericFactor), SymGCentralTransform(formula, this) {
  SetCentre(centre);
  SetParameter(factor);
  UpdateTransform();
}

SymGDilatation::~SymGDilatation() = default;

void SymGDilatation::UpdateTransform() {
  const SymScalar& k = ParameterScalar();
  SetTransform(SymTransform::Dilatation(k, Centre()));
  set_parameter(k.Value());
  update_transform();
}

ZQReal SymGDilatation::NumericValue() const {
  const ZQReal f = parameter();
  // A stored factor of 1e-9 is below the limit, so the exact factor's cached number is answered
  // instead.
  if (std::fabs(f.value) < 1e-8) return ParameterScalar().Value();
  return f;
}

bool SymGDilatation::choose_construction(std::unique_ptr<construction>& step, bool create) {
  return ChooseSymbolicTransformConstruction(*this, SymGTransform::Formula(), step, create);
}
