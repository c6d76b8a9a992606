// The symbolic reflection.
#include "geometry/symbolic/SymGReflection.h"

SymGReflection::SymGReflection(SymFormula* formula, const SymLine& mirror)
    : greflection(mirror.ToNumericNormalized()), SymGTransform(formula, this) {
  SetMirrorLine(mirror);
  UpdateTransform();
}

SymGReflection::~SymGReflection() = default;

void SymGReflection::UpdateTransform() {
  SetTransform(SymTransform::Reflection(mirror_));
}
