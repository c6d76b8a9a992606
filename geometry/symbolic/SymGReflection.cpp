// The symbolic reflection.
#include "geometry/symbolic/SymGReflection.h"

#include "engine/core/SymScalarArithmetic.h"

namespace {

// p - 2 ((n·p + c) / (n·n)) n for the line n·p + c = 0: its own inverse, whatever the length of
// the normal.
SymTransform ReflectionMap(const SymLine& l) {
  const SymScalar a = l.A(), b = l.B(), c = l.C();
  const SymScalar two(2), one(1);
  const SymScalar s = (a * a) + (b * b);
  const SymScalar ab = -((two * a) * b) / s;
  const SymVector u(one - ((two * a) * a) / s, ab, false);
  const SymVector v(ab, one - ((two * b) * b) / s, false);
  const SymVector t(-((two * a) * c) / s, -((two * b) * c) / s, false);
  return SymTransform(u, v, t, u, v, t, SymScalar(-1), one);
}

}  // namespace

SymGReflection::SymGReflection(SymFormula* formula, const SymLine& mirror)
    : greflection(mirror.ToNumericNormalized()), SymGTransform(formula, this) {
  SetMirrorLine(mirror);
  UpdateTransform();
}

SymGReflection::~SymGReflection() = default;

void SymGReflection::UpdateTransform() {
  SetTransform(ReflectionMap(mirror_));
}
