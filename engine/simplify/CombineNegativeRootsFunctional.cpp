// Merging square roots of negative quantities within a product.
#include "engine/simplify/CombineNegativeRootsFunctional.h"

#include <vector>

#include "engine/nodes/NaryRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"

namespace {

bool IsRootOfNegativeFactor(const SymScalar& factor) {
  const RValue* node = factor.Node();
  if (node->TypeCode() != CodeOf(NodeKind::Power)) return false;
  const SymScalar exponent = node->Operand2();
  if (!exponent.Node()->IsOneHalf() && !exponent.Node()->IsMinusOneHalf()) return false;
  return node->Operand1().Value() < ZQReal(0);
}

}  // namespace

void CombineNegativeRootsFunctional::Apply(SymScalar& handle) {
  if (handle.Node()->TypeCode() != CodeOf(NodeKind::Product)) return;
  const auto& product = static_cast<const NaryRValue&>(*handle.Node());
  std::vector<SymScalar> roots;
  std::vector<SymScalar> others;
  SymScalarListIterator walk(product.Operands());
  for (SymScalar* factor = walk.First(); factor; factor = walk.Next())
    (IsRootOfNegativeFactor(*factor) ? roots : others).push_back(*factor);
  if (roots.size() < 2 || roots.size() % 2 != 0) return;
  SymScalar rest = ProductOf(others);
  SymScalar accumulated(1);
  int n = 0;
  for (const SymScalar& root : roots) {
    const SymScalar negated = -root.Node()->Operand1();
    if (root.Node()->Operand2().Node()->IsMinusOneHalf()) {
      accumulated = accumulated / sqrt(negated);
      --n;
    } else {
      accumulated = accumulated * sqrt(negated);
      ++n;
    }
  }
  rest = rest * accumulated;
  if (n % 4 == 2 || n % 4 == -2) rest = -rest;
  rest.CopyTree();
  handle = rest.Node()->NormalizeDeep();
}
