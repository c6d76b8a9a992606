// Substitution of several symbols at once that keeps shared subtrees shared.
#include "geometry/mechanics/SharedSubstitution.h"

#include "engine/nodes/BinaryRValue.h"
#include "engine/nodes/NaryRValue.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/UnaryRValue.h"

SymScalar SharedSubstitution::Leaf(const SymScalar& e) const {
  SymScalar result = e;
  for (const auto& [what, with] : pairs_) result = result.Substitute(what, with, true);
  return result;
}

SymScalar SharedSubstitution::Apply(const SymScalar& e) {
  const RValue* node = e.Node();
  if (!node) return e;
  if (auto found = done_.find(node); found != done_.end()) return found->second;
  SymScalar result = e;
  if (dynamic_cast<const RVIntermediateVariable*>(node) || node->OperandCount() == 0) {
    result = Leaf(e);
  } else if (const auto* nary = dynamic_cast<const NaryRValue*>(node)) {
    SymScalarList operands;
    bool changed = false;
    SymScalarListIterator walk(nary->Operands());
    for (SymScalar* operand = walk.First(); operand; operand = walk.Next()) {
      const SymScalar s = Apply(*operand);
      changed = changed || s.Node() != operand->Node();
      operands.Append(s);
    }
    if (changed) result = nary->MakeSameKind(operands);
  } else if (const auto* binary = dynamic_cast<const BinaryRValue*>(node)) {
    const SymScalar a = binary->Operand1(), b = binary->Operand2();
    const SymScalar sa = Apply(a), sb = Apply(b);
    if (sa.Node() != a.Node() || sb.Node() != b.Node()) result = binary->MakeSameKind(sa, sb);
  } else if (const auto* unary = dynamic_cast<const UnaryRValue*>(node)) {
    const SymScalar a = unary->Operand1();
    const SymScalar sa = Apply(a);
    if (sa.Node() != a.Node()) result = unary->MakeSameKind(sa);
  } else {
    result = Leaf(e);
  }
  done_.emplace(node, result);
  return result;
}
