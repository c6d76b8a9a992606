// The symbolic dividing point of a proportion, or an end point from the dividing point.
#include "geometry/symbolic/SymConstructProportionalpoint.h"

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/gderived_relation.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"

namespace {

// The relation's exact ratio; a relation without one gives its number.
SymScalar ProportionRatioOf(const gobject* relation) {
  if (const auto* exact = dynamic_cast<const SymEdge*>(relation)) return exact->Value();
  if (const auto* numeric = dynamic_cast<const gproportionalpoint*>(relation))
    return SymScalar(numeric->ratio);
  return SymScalar(ZQReal(ZQReal::Indeterminate));
}

SymPoint ProportionCombination(const SymScalar& s, const SymPoint& a, const SymScalar& t,
                               const SymPoint& b) {
  return SymPoint(s * a.GetX() + t * b.GetX(), s * a.GetY() + t * b.GetY());
}

}  // namespace

void SymConstructProportionalpoint::compute() {
  ComputeNumeric();
  SymBasicGeomObj* record = TargetRecord();
  const SymBasicGeomObj* a = SymBasicGeomObj::ForObject(p_.Get());
  const SymBasicGeomObj* b = SymBasicGeomObj::ForObject(q_.Get());
  if (!record || !a || !b) {
    skip();
    return;
  }
  const SymScalar t = ProportionRatioOf(relation_.Get());
  const SymPoint pa = a->SymbolicPoint();
  const SymPoint pb = b->SymbolicPoint();
  const SymScalar one(1);
  switch (proportion_mode_) {
    case 2: record->SetPoint(ProportionCombination(one - t, pa, t, pb)); break;
    case 1: {
      // The far end is not fixed by a dividing point that does not depend on it.
      if (t.IsZero()) {
        skip();
        return;
      }
      const SymScalar s = one / t;
      record->SetPoint(ProportionCombination(s, pa, -((one - t) * s), pb));
      break;
    }
    case 0: {
      if (t.IsOne()) {
        skip();
        return;
      }
      const SymScalar s = one / (one - t);
      record->SetPoint(ProportionCombination(s, pa, -(t * s), pb));
      break;
    }
    default: skip(); return;
  }
  if (valid()) MarkDetermined(*target_);
}
