// Merging the even roots of a product into one square root.
#include "engine/simplify/CombineSqrtFunctional.h"

#include <vector>

#include "engine/nodes/NaryRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"

void CombineSqrtFunctional::Apply(SymScalar& handle) {
  if (handle.Node()->TypeCode() != CodeOf(NodeKind::Product)) return;
  const auto& product = static_cast<const NaryRValue&>(*handle.Node());
  int count = 0;
  SymScalarListIterator counting(product.Operands());
  for (SymScalar* factor = counting.First(); factor; factor = counting.Next())
    if (factor->Node()->IsEvenRoot()) ++count;
  if (count < 2) return;
  SymScalar inside(1);
  std::vector<SymScalar> others;
  SymScalarListIterator walk(product.Operands());
  for (SymScalar* factor = walk.First(); factor; factor = walk.Next()) {
    const RValue* node = factor->Node();
    if (!node->IsEvenRoot()) {
      others.push_back(*factor);
      continue;
    }
    const SymScalar base = node->Operand1();
    const SymScalar exponent = node->Operand2();
    if (exponent.Node()->IsOneHalf())
      inside = inside * base;
    else if (exponent.Node()->IsMinusOneHalf())
      inside = inside / base;
    else
      inside = inside * pow(base, (SymScalar(2) * exponent).Node()->NormalizeDeep());
  }
  // The expansion rewrites in place: on a tree of its own, not on the factors' shared nodes.
  inside.CopyTree();
  inside.Expand();
  handle = (sqrt(inside) * ProductOf(others)).Node()->NormalizeDeep();
}
