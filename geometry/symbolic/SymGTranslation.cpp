// The symbolic translation.
#include "geometry/symbolic/SymGTranslation.h"

#include "geometry/solver/construction.h"
#include "geometry/symbolic/SymConstructTransformSteps.h"

// Drives a numeric translation and an exact map from one vector, both refreshed by
// update_transform.
SymGTranslation::SymGTranslation(SymFormula* formula, const SymVector& v)
    : gtranslation(v.ToNumeric()), SymGTransform(formula, this), vector_(v) {
  // A base constructor can't reach this class's override, so the exact map is built here, once
  // vector_ is set.
  update_transform();
}

SymGTranslation::~SymGTranslation() = default;

void SymGTranslation::update_transform() {
  gtranslation::update_transform();
  SetTransform(SymTransform::Translation(vector_));
}

bool SymGTranslation::choose_construction(std::unique_ptr<construction>& step, bool create) {
  // Without a formula the numeric choice is used.
  if (!Formula()) return gtranslation::choose_construction(step, create);
  return ChooseSymbolicTransformConstruction(*this, SymGTransform::Formula(), step, create);
}
