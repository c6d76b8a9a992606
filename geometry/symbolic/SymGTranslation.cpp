// The symbolic translation.
#include "geometry/symbolic/SymGTranslation.h"

#include "geometry/solver/construction.h"
#include "geometry/symbolic/SymNullTranslationConstruction.h"

SymGTranslation::SymGTranslation(SymFormula* formula, const SymVector& v)
    : gtranslation(v.ToNumeric()), SymGTransform(formula, this), vector_(v) {
  update_transform();
}

SymGTranslation::~SymGTranslation() = default;

void SymGTranslation::update_transform() {
  gtranslation::update_transform();
  SetTransform(SymTransform::Translation(vector_));
}

bool SymGTranslation::choose_construction(std::unique_ptr<construction>& step, bool create) {
  if (constraint_count() == 0 && Formula())
    return offer_step<SymNullTranslationConstruction>(step, create, Formula(),
                                                      static_cast<gobject*>(this));
  return gtranslation::choose_construction(step, create);
}
