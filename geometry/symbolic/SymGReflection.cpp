// The symbolic reflection.
#include "geometry/symbolic/SymGReflection.h"

#include "geometry/symbolic/SymConstructTransformSteps.h"

// Pairs a numeric reflection, started from the normalized mirror, with an exact map that
// UpdateTransform builds from the stored mirror line, which is why the constructor sets that line
// first.
SymGReflection::SymGReflection(SymFormula* formula, const SymLine& mirror)
    : greflection(mirror.ToNumericNormalized()), SymGTransform(formula, this) {
  SetMirrorLine(mirror);
  UpdateTransform();
}

SymGReflection::~SymGReflection() = default;

void SymGReflection::UpdateTransform() {
  SetTransform(SymTransform::Reflection(mirror_));
}

bool SymGReflection::choose_construction(std::unique_ptr<construction>& step, bool create) {
  return ChooseSymbolicTransformConstruction(*this, SymGTransform::Formula(), step, create);
}
