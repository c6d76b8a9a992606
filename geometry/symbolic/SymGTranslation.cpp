// The symbolic translation.
#include "geometry/symbolic/SymGTranslation.h"

#include "engine/core/SymScalarArithmetic.h"

namespace {

SymTransform TranslationMap(const SymVector& v) {
  const SymScalar x = v.GetX(), y = v.GetY();
  const SymScalar zero(0), one(1);
  return SymTransform(SymVector(one, zero, false), SymVector(zero, one, false),
                      SymVector(x, y, false), SymVector(one, zero, false),
                      SymVector(zero, one, false), SymVector(-x, -y, false), one, one);
}

}  // namespace

SymGTranslation::SymGTranslation(SymFormula* formula, const SymVector& v)
    : gtranslation(v.ToNumeric()), SymGTransform(formula, this), vector_(v) {
  update_transform();
}

SymGTranslation::~SymGTranslation() = default;

void SymGTranslation::update_transform() {
  gtranslation::update_transform();
  SetTransform(TranslationMap(vector_));
}
