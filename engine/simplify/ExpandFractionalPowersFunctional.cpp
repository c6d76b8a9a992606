// Splitting a sum raised to a fraction above 1 into a polynomial times a root.
#include "engine/simplify/ExpandFractionalPowersFunctional.h"

#include <cstdint>

#include "engine/core/AlgebraException.h"
#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVRational.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"

namespace {

// The expansion of a power refuses results with more operands than this, as a runaway.
constexpr double kMaxExpandedOperands = 20000.0;

// The number of terms of (t1 + ... + tn)^k multiplied out: C(k + n - 1, n - 1).
double ExpandedTermCount(int n, int k) {
  double count = 1.0;
  for (int i = 1; i < n && count <= kMaxExpandedOperands; ++i) count = count * (k + i) / i;
  return count;
}

}  // namespace

void ExpandFractionalPowersFunctional::Apply(SymScalar& handle) {
  const RValue* node = handle.Node();
  if (node->TypeCode() != CodeOf(NodeKind::Power)) return;
  const SymScalar base = node->Operand1();
  const SymScalar exponent = node->Operand2();
  if (base.Node()->TypeCode() != CodeOf(NodeKind::Sum) ||
      exponent.Node()->TypeCode() != CodeOf(NodeKind::Rational))
    return;
  std::int16_t p = 0;
  std::int16_t q = 1;
  QUIRELLE_ASSERT(dynamic_cast<const RVRational*>(exponent.Node()) != nullptr);
  if (!static_cast<const RVRational*>(exponent.Node())->AsSmallFraction(p, q) || p <= q) return;
  const int k = p / q;
  const int r = p % q;
  // Refused before the work rather than after it, as the expansion itself would refuse it.
  if (ExpandedTermCount(base.Node()->OperandCount(), k) > kMaxExpandedOperands)
    throw AlgebraException(AlgebraException::kTooLarge);
  SymScalar root(base);
  root.CopyTree();
  root = pow(root, (SymScalar(r) / SymScalar(q)).Node()->NormalizeDeep());
  // The expansion rewrites in place: on a tree of its own.
  SymScalar polynomial = pow(base, SymScalar(k));
  polynomial.CopyTree();
  polynomial = polynomial.Node()->Expand();
  handle = root.Node()->DistributeTimes(polynomial);
}
