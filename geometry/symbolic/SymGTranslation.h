// The symbolic translation: a numeric translation with its exact vector and map.
#pragma once

#include <memory>

#include "geometry/solver/gtransform.h"
#include "geometry/symbolic/SymGTransform.h"
#include "geometry/symbolic/SymVector.h"

// The map is rebuilt with the numeric one, in the numeric update; the visibility part is never
// bound or consulted.
class SymGTranslation : public gtranslation, public SymGTransform {
 public:
  // The formula is the engine's (may be null).
  SymGTranslation(SymFormula* formula, const SymVector& v);
  ~SymGTranslation() override;

  // The numeric translation first, then the exact map from the exact vector.
  void update_transform() override;
  bool IsTranslation() const override { return true; }
  // Free, it takes fresh symbols for its vector; else the exact step of its vector.
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;

  // The step that derives the vector writes it here, then runs the numeric update.
  void SetTranslationVector(const SymVector& v) { vector_ = v; }
  // A copy: the stored vector is never handed out.
  SymVector TranslationVector() const { return vector_; }

 private:
  SymVector vector_;
};
