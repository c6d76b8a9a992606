// Splitting a sum raised to a fraction above 1 into a polynomial times a root.
#include "engine/simplify/ExpandFractionalPowersFunctional.h"

#include <cstdint>

#include "engine/core/SymScalarArithmetic.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVRational.h"
#include "engine/nodes/RValue.h"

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
  if (!static_cast<const RVRational*>(exponent.Node())->AsSmallFraction(p, q) || p <= q) return;
  const int k = p / q;
  const int r = p % q;
  SymScalar root(base);
  root.CopyTree();
  root = pow(root, (SymScalar(r) / SymScalar(q)).Node()->NormalizeDeep());
  // The expansion rewrites in place: on a tree of its own.
  SymScalar polynomial = pow(base, SymScalar(k));
  polynomial.CopyTree();
  polynomial = polynomial.Node()->Expand();
  handle = root.Node()->DistributeTimes(polynomial);
}
