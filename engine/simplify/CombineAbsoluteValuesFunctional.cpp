// Merging the absolute values of a product into one.
#include "engine/simplify/CombineAbsoluteValuesFunctional.h"

#include <vector>

#include "engine/nodes/NaryRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"

namespace {

bool IsAbsoluteValue(const SymScalar& handle) {
  return handle.Node()->TypeCode() == CodeOf(NodeKind::Fabs);
}

bool IsReciprocalAbsoluteValue(const SymScalar& handle) {
  const RValue* node = handle.Node();
  return node->TypeCode() == CodeOf(NodeKind::Power) && IsAbsoluteValue(node->Operand1()) &&
         node->Operand2().Node()->IsMinusOne();
}

}  // namespace

void CombineAbsoluteValuesFunctional::Apply(SymScalar& handle) {
  if (handle.Node()->TypeCode() != CodeOf(NodeKind::Product)) return;
  const auto& product = static_cast<const NaryRValue&>(*handle.Node());
  int count = 0;
  SymScalarListIterator counting(product.Operands());
  for (SymScalar* factor = counting.First(); factor; factor = counting.Next())
    if (IsAbsoluteValue(*factor) || IsReciprocalAbsoluteValue(*factor)) ++count;
  if (count < 2) return;
  SymScalar inside(1);
  std::vector<SymScalar> rest;
  SymScalarListIterator walk(product.Operands());
  for (SymScalar* factor = walk.First(); factor; factor = walk.Next()) {
    if (IsAbsoluteValue(*factor))
      inside = inside * factor->Node()->Operand1();
    else if (IsReciprocalAbsoluteValue(*factor))
      inside = inside / factor->Node()->Operand1().Node()->Operand1();
    else
      rest.push_back(*factor);
  }
  handle = (abs(inside) * ProductOf(rest)).Node()->NormalizeDeep();
}
