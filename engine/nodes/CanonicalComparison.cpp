// The canonical order of expressions and its reverse, combined from the node operations.
#include "engine/nodes/CanonicalComparison.h"

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalar.h"

namespace {

bool IsProduct(const RValue& node) {
  return node.TypeCode() == CodeOf(NodeKind::Product);
}
bool IsPower(const RValue& node) {
  return node.TypeCode() == CodeOf(NodeKind::Power);
}

// x against a product or power y: their order is that of x against y's first factor or base,
// with a tie broken by tieResult (the bare x next to its powers and multiples).
CompareResult AgainstFirstFactor(const SymScalarComparison& comparison, const RValue& x,
                                 const RValue& y, CompareResult tieResult) {
  const SymScalar first = y.Operand1();
  const CompareResult r = comparison.compare(x, *first.Node());
  return r == CompareResult::Equal ? tieResult : r;
}

}  // namespace

CompareResult CanonicalComparison::compare(const RValue& a, const RValue& b) const {
  // Shared nodes (one variable node throughout an expression) are equal without a walk.
  if (&a == &b) return CompareResult::Equal;
  const CompareResult r = a.CompareKinds(b);
  if (r == CompareResult::Equal) return a.CompareSameKind(b, *this);
  if (a.IsNumber()) return r;
  if (IsProduct(b)) return AgainstFirstFactor(*this, a, b, CompareResult::Before);
  if (IsPower(b)) {
    if (!IsProduct(a)) return AgainstFirstFactor(*this, a, b, CompareResult::Before);
    return ReversedComparison(AgainstFirstFactor(*this, b, a, CompareResult::Before));
  }
  if ((IsProduct(a) || IsPower(a)) && !b.IsNumber())
    return ReversedComparison(AgainstFirstFactor(*this, b, a, CompareResult::Before));
  return r;
}

bool CanonicalComparison::OrdersByKindsAgainstUnary(const RValue& node) const {
  return !IsProduct(node) && !IsPower(node);
}

SymScalarComparison* CanonicalComparison::Clone() const {
  return new CanonicalComparison(*this);
}

CompareResult ReverseCanonicalComparison::compare(const RValue& a, const RValue& b) const {
  if (&a == &b) return CompareResult::Equal;
  const CompareResult r = a.CompareKinds(b);
  if (r == CompareResult::Equal) return a.CompareSameKind(b, *this);
  if (IsProduct(b)) return AgainstFirstFactor(*this, a, b, CompareResult::After);
  if (IsPower(b)) {
    if (!IsProduct(a)) return AgainstFirstFactor(*this, a, b, CompareResult::After);
    return ReversedComparison(AgainstFirstFactor(*this, b, a, CompareResult::After));
  }
  if ((IsProduct(a) || IsPower(a)) && !b.IsNumber())
    return ReversedComparison(AgainstFirstFactor(*this, b, a, CompareResult::After));
  return ReversedComparison(r);
}

SymScalarComparison* ReverseCanonicalComparison::Clone() const {
  return new ReverseCanonicalComparison(*this);
}

CompareResult SymScalarAsEntityComparison::compare(const void* a, const void* b) const {
  const SymScalar& x = *static_cast<const SymScalar*>(a);
  const SymScalar& y = *static_cast<const SymScalar*>(b);
  return x.Compare(y, *comparison_);
}

EntityComparison* SymScalarAsEntityComparison::Clone() const {
  return new SymScalarAsEntityComparison(comparison_);
}
