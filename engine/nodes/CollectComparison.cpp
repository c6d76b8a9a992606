// The collection order of terms in one expression.
#include "engine/nodes/CollectComparison.h"

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"

namespace {

// The mirror of a three-way result: before and after swap, equal stays.
int Mirror(int r) {
  return r == 0 ? 0 : 3 - r;
}

}  // namespace

bool CollectComparison::IsPower(const RValue& node) const {
  return node.IsPositivePowerOf(x_);
}

bool CollectComparison::IsX(const RValue& node) const {
  return CanonicalComparison().compare(node, *x_.Node()) == 0;
}

int CollectComparison::compare(const RValue& a, const RValue& b) const {
  if (a.TypeCode() == CodeOf(NodeKind::Product)) {
    const SymScalar last = a.LastOperand();
    if (b.TypeCode() == CodeOf(NodeKind::Product))
      return compare(*last.Node(), *b.LastOperand().Node());
    return compare(*last.Node(), b);
  }
  if (b.TypeCode() == CodeOf(NodeKind::Product)) return Mirror(compare(b, a));
  const bool powerA = IsPower(a);
  const bool powerB = IsPower(b);
  if (powerA && powerB) return CanonicalComparison().compare(a, b);
  if (powerA) return 1;
  if (powerB) return Mirror(compare(b, a));
  if (!IsX(a)) return IsX(b) ? 2 : 0;
  return IsX(b) ? 0 : 1;
}

SymScalarComparison* CollectComparison::Clone() const {
  return new CollectComparison(x_);
}
