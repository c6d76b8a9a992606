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

// Rewrites an expression by a common substitution and then by either of two others, visiting each
// distinct node once. Apply reads both results from the node's fork, which Walk builds from the
// forks of its operands; nodes that Walk cannot rebuild from operands go to Separately. The forks
// stay in forks_ under the node's address as long as this object lives, so expressions passed to
// later calls reuse shared parts. The three substitutions must therefore keep the same pairs from
// the first Apply on.
void ForkedSubstitution::Apply(const SymScalar& e, SymScalar& first, SymScalar& second) {
  const Fork& fork = Walk(e);
  first = fork.first;
  second = fork.second;
}

// Moved means that another node came back, not that the value differs: the handles are compared by
// node address. The second and third flags are relative to the common result, so a change made by
// the common substitution alone sets only commonMoved.
void ForkedSubstitution::Separately(const SymScalar& e, Fork& fork) {
  fork.common = common_.Apply(e);
  fork.first = first_.Apply(fork.common);
  fork.second = second_.Apply(fork.common);
  fork.commonMoved = fork.common.Node() != e.Node();
  fork.firstMoved = fork.first.Node() != fork.common.Node();
  fork.secondMoved = fork.second.Node() != fork.common.Node();
}

// Kinds are matched by the address of their type_info. A miss costs only the casts again and leads
// to the same family.
ForkedSubstitution::Family ForkedSubstitution::FamilyOf(const RValue& node) {
  const std::type_info* kind = &typeid(node);
  for (const auto& [known, family] : families_)
    if (known == kind) return family;
  Family family = Family::kOther;
  if (dynamic_cast<const NaryRValue*>(&node))
    family = Family::kNary;
  else if (dynamic_cast<const BinaryRValue*>(&node))
    family = Family::kBinary;
  else if (dynamic_cast<const UnaryRValue*>(&node))
    family = Family::kUnary;
  families_.emplace_back(kind, family);
  return family;
}

const ForkedSubstitution::Fork& ForkedSubstitution::Walk(const SymScalar& e) {
  const RValue* node = e.Node();
  // Filled in place: the map's elements stay where they are while the operands are walked.
  const auto [entry, added] = forks_.try_emplace(node, e);
  Fork& fork = entry->second;
  if (!added) return fork;
  const NaryRValue* nary = nullptr;
  const BinaryRValue* binary = nullptr;
  const UnaryRValue* unary = nullptr;
  const RVIntermediateVariable* named = nullptr;
  switch (node ? FamilyOf(*node) : Family::kOther) {
    case Family::kNary: nary = static_cast<const NaryRValue*>(node); break;
    case Family::kBinary: binary = static_cast<const BinaryRValue*>(node); break;
    case Family::kUnary: unary = static_cast<const UnaryRValue*>(node); break;
    case Family::kOther:
      if (!node) break;
      // A fork starts with all three results equal to e and no flag set, which is already the
      // answer here.
      if (common_.Untouched(e) && first_.Untouched(e) && second_.Untouched(e)) return fork;
      named = dynamic_cast<const RVIntermediateVariable*>(node);
      break;
  }
  const bool walked =
      nary || binary || unary || (named && !named->IsBound() && named->Definition().Node());
  if (!walked || (!named && node->OperandCount() == 0)) {
    Separately(e, fork);
    return fork;
  }
  // parts_ serves as one stack for all levels of the recursion. A nested Walk cuts it back to its
  // own start before returning, so this node's operands lie together from begin on.
  const std::size_t begin = parts_.size();
  if (named) {
    parts_.push_back(&Walk(named->Definition()));
  } else if (nary) {
    SymScalarListIterator walk(nary->Operands());
    for (SymScalar* operand = walk.First(); operand; operand = walk.Next()) {
      const Fork* part = &Walk(*operand);
      parts_.push_back(part);
    }
  } else if (binary) {
    const Fork* a = &Walk(binary->Operand1());
    const Fork* b = &Walk(binary->Operand2());
    parts_.push_back(a);
    parts_.push_back(b);
  } else {
    parts_.push_back(&Walk(unary->Operand1()));
  }
  const std::size_t end = parts_.size();
  // With x moved only by the first substitution and y only by the second, x * y has both flags
  // set, and its common result is not built.
  for (std::size_t k = begin; k < end; ++k) {
    fork.commonMoved = fork.commonMoved || parts_[k]->commonMoved;
    fork.firstMoved = fork.firstMoved || parts_[k]->firstMoved;
    fork.secondMoved = fork.secondMoved || parts_[k]->secondMoved;
  }
  // Rebuilt over the operands' results of one kind.
  const auto rebuilt = [&](SymScalar Fork::*result) {
    for (std::size_t k = begin; k < end; ++k)
      QUIRELLE_ASSERT(result != &Fork::common || parts_[k]->commonHeld);
    if (named) return SharedSubstitution::Renamed(*named, parts_[begin]->*result);
    if (nary) {
      SymScalarList operands;
      for (std::size_t k = begin; k < end; ++k) operands.Append(parts_[k]->*result);
      return nary->MakeSameKind(operands);
    }
    if (binary) return binary->MakeSameKind(parts_[begin]->*result, parts_[begin + 1]->*result);
    return unary->MakeSameKind(parts_[begin]->*result);
  };
  // An operand's common result holds wherever this node's is needed: an operand whose first
  // and second results both moved would move both of this node's too.
  if (!fork.firstMoved || !fork.secondMoved) {
    if (fork.commonMoved) fork.common = rebuilt(&Fork::common);
  } else {
    // An unmoved common result is still the node itself, so it counts as held without being built.
    fork.commonHeld = !fork.commonMoved;
  }
  // The operands' first results already contain the common substitution, so nothing is applied
  // twice. Where the flag is off, the branch above has made fork.common valid to share.
  if (fork.firstMoved)
    fork.first = rebuilt(&Fork::first);
  else
    fork.first = fork.common;
  if (fork.secondMoved)
    fork.second = rebuilt(&Fork::second);
  else
    fork.second = fork.common;
  parts_.resize(begin);
  return fork;
}
