// The symbolic translation by a vector object: the exact vector from the object's ends.
#pragma once

#include "geometry/solver/construct_transform.h"
#include "geometry/symbolic/SymConstructionStep.h"

// Derives the vector whatever the numeric outcome and, like every transform step, leaves the
// target without the symbolically determined bit: a translation is no position to register.
class SymConstructTranslationV : public SymConstructionStep<construct_translation_v> {
 public:
  // The defining relation joins the translation and its vector object.
  SymConstructTranslationV(SymFormula* formulas, gobject* target, edge* definition)
      : SymConstructionStep(formulas, target, definition), definition_(definition) {}

  void compute() override;

 private:
  edge_ptr definition_;
};
