// The symbolic translation.
#include "geometry/symbolic/SymGTranslation.h"

SymGTranslation::SymGTranslation(SymFormula* formula, const SymVector& v)
    : gtranslation(v.ToNumeric()), SymGTransform(formula, this), vector_(v) {
  update_transform();
}

SymGTranslation::~SymGTranslation() = default;

void SymGTranslation::update_transform() {
  gtranslation::update_transform();
  SetTransform(SymTransform::Translation(vector_));
}
