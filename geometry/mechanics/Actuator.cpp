// The actuator law of a spring-damper-actuator element.
#include "geometry/mechanics/Actuator.h"

#include "engine/nodes/RValue.h"

// Keeps a force expression in two symbols together with its last known number. Substituting each
// symbol for itself lets the force laws later find every occurrence through the stored symbol.
Actuator::Actuator(const SymScalar& force, const SymScalar& distance, const SymScalar& velocity)
    : force_(force), distance_(distance), velocity_(velocity), numericForce_(force.Value()) {
  // Every occurrence of the two symbols becomes the symbol's own node.
  force_ = force_.Substitute(distance_, distance_, true);
  force_ = force_.Substitute(velocity_, velocity_, true);
}

void Actuator::SetNumericMagnitude(const ZQReal& v) {
  force_.SetCachedValue(v);
  numericForce_ = v;
}

// Substitutes into a copied tree, so the stored force stays as given. Distance goes first, so a
// velocity symbol inside x is replaced by v as well.
SymScalar Actuator::ForceLaw(const SymScalar& x, const SymScalar& v) const {
  SymScalar f = force_;
  f.CopyTree();
  f = f.Substitute(distance_, x, true);
  f = f.Substitute(velocity_, v, true);
  return f.Node()->NormalizeDeep();
}

ZQReal Actuator::NumericForceLaw(const ZQReal& x, const ZQReal& v) const {
  SymScalar f = force_;
  f.CopyTree();
  f = f.Substitute(distance_, SymScalar(x), true);
  f = f.Substitute(velocity_, SymScalar(v), true);
  // The value is read only after re-evaluation: 3d + 2v at x = 4, v = 5 gives 22.
  f.Reevaluate();
  return f.Value();
}

void Actuator::SetForce(const SymScalar& force) {
  force_ = force;
  if (force.Node() && force.Node()->IsConstantExpression()) numericForce_ = force.Value();
}
