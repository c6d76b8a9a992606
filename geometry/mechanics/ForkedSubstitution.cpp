// A common substitution followed by either of two others, made in one walk of the expressions.
#include "geometry/mechanics/ForkedSubstitution.h"

#include <vector>

#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/BinaryRValue.h"
#include "engine/nodes/NaryRValue.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/UnaryRValue.h"
#include "geometry/mechanics/SharedSubstitution.h"

void ForkedSubstitution::Apply(const SymScalar& e, SymScalar& first, SymScalar& second) {
  const Fork& fork = Walk(e);
  first = fork.first;
  second = fork.second;
}

ForkedSubstitution::Fork ForkedSubstitution::Separately(const SymScalar& e) {
  Fork fork;
  fork.common = common_.Apply(e);
  fork.first = first_.Apply(fork.common);
  fork.second = second_.Apply(fork.common);
  fork.commonMoved = fork.common.Node() != e.Node();
  fork.firstMoved = fork.first.Node() != fork.common.Node();
  fork.secondMoved = fork.second.Node() != fork.common.Node();
  return fork;
}

const ForkedSubstitution::Fork& ForkedSubstitution::Walk(const SymScalar& e) {
  const RValue* node = e.Node();
  if (auto found = forks_.find(node); found != forks_.end()) return found->second;
  // Filled in place: the map's elements stay where they are while the operands are walked.
  Fork& fork = forks_[node];
  const NaryRValue* nary = nullptr;
  const BinaryRValue* binary = nullptr;
  const UnaryRValue* unary = nullptr;
  const RVIntermediateVariable* named = nullptr;
  if (node && !(nary = dynamic_cast<const NaryRValue*>(node)) &&
      !(binary = dynamic_cast<const BinaryRValue*>(node)) &&
      !(unary = dynamic_cast<const UnaryRValue*>(node))) {
    if (common_.Untouched(e) && first_.Untouched(e) && second_.Untouched(e)) {
      fork.common = fork.first = fork.second = e;
      return fork;
    }
    named = dynamic_cast<const RVIntermediateVariable*>(node);
  }
  const bool walked =
      nary || binary || unary || (named && !named->IsBound() && named->Definition().Node());
  if (!walked || (!named && node->OperandCount() == 0)) {
    fork = Separately(e);
    return fork;
  }
  std::vector<const Fork*> parts;
  if (named) {
    parts.push_back(&Walk(named->Definition()));
  } else if (nary) {
    SymScalarListIterator walk(nary->Operands());
    for (SymScalar* operand = walk.First(); operand; operand = walk.Next())
      parts.push_back(&Walk(*operand));
  } else if (binary) {
    parts.push_back(&Walk(binary->Operand1()));
    parts.push_back(&Walk(binary->Operand2()));
  } else {
    parts.push_back(&Walk(unary->Operand1()));
  }
  for (const Fork* part : parts) {
    fork.commonMoved = fork.commonMoved || part->commonMoved;
    fork.firstMoved = fork.firstMoved || part->firstMoved;
    fork.secondMoved = fork.secondMoved || part->secondMoved;
  }
  // Rebuilt over the operands' results of one kind.
  const auto rebuilt = [&](SymScalar Fork::*result) {
    for (const Fork* part : parts) QUIRELLE_ASSERT((part->*result).Node() != nullptr);
    if (named) return SharedSubstitution::Renamed(*named, parts[0]->*result);
    if (nary) {
      SymScalarList operands;
      for (const Fork* part : parts) operands.Append(part->*result);
      return nary->MakeSameKind(operands);
    }
    if (binary) return binary->MakeSameKind(parts[0]->*result, parts[1]->*result);
    return unary->MakeSameKind(parts[0]->*result);
  };
  // An operand's common result exists wherever this node's is needed: an operand whose first
  // and second results both moved would move both of this node's too.
  if (!fork.firstMoved || !fork.secondMoved)
    fork.common = fork.commonMoved ? rebuilt(&Fork::common) : e;
  fork.first = fork.firstMoved ? rebuilt(&Fork::first) : fork.common;
  fork.second = fork.secondMoved ? rebuilt(&Fork::second) : fork.common;
  return fork;
}
