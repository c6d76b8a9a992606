// Substitution of several symbols at once that keeps shared subtrees shared.
#include "geometry/mechanics/SharedSubstitution.h"

#include <algorithm>

#include "engine/nodes/BinaryRValue.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NameGenerator.h"
#include "engine/nodes/NaryRValue.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/UnaryRValue.h"

// The expression must have a node. Bound variables and nodes with operands other than plain
// variables are reported as touched, which sends them to the core's substitution.
bool SharedSubstitution::Untouched(const SymScalar& e) const {
  const RValue* node = e.Node();
  // Numbers and variables count one operand (their own), like most leaves: the core's
  // substitution would walk them and give them back.
  if (node->IsNumber()) return true;
  const auto* variable = dynamic_cast<const RVVariable*>(node);
  if (!variable && (node->OperandCount() != 0 || !node->IsConstantExpression())) return false;
  if (variable && variable->IsBound()) return false;
  return std::none_of(pairs_.begin(), pairs_.end(), [&](const auto& pair) {
    return e.Compare(pair.first, CanonicalComparison()) == CompareResult::Equal;
  });
}

SymScalar SharedSubstitution::Leaf(const SymScalar& e) const {
  if (Untouched(e)) return e;
  SymScalar result = e;
  // The pairs act one after another, so their order matters: with a to b added before b to c, a
  // leaf a ends as c. Only what reaches this method is searched, so a pair whose left side is a
  // sum is not matched against the sums Apply rebuilds.
  for (const auto& [what, with] : pairs_) result = result.Substitute(what, with, true);
  return result;
}

// The new name carries the definition's number, and the marker is taken over from the old
// variable. Without a name generator the fixed name iv is used.
SymScalar SharedSubstitution::Renamed(const RVIntermediateVariable& named,
                                      const SymScalar& definition) {
  NameGenerator* names = RVIntermediateVariable::DefaultNameGenerator();
  const ZQName name = names ? names->NewName() : ZQName(CEString(L"iv"));
  const SymScalar nameVariable(new RVVariable(name, definition.Value()), definition.Value());
  return SymScalar(new RVIntermediateVariable(nameVariable, definition, named.Marker()));
}

// Results are remembered by node address, unchanged ones included. All pairs must be added before
// the first call, since a later pair does not reach nodes already done. The expressions given must
// also stay alive while the object is in use, because a rebuilt result does not hold the node it
// replaced.
SymScalar SharedSubstitution::Apply(const SymScalar& e) {
  const RValue* node = e.Node();
  if (!node) return e;
  if (auto found = done_.find(node); found != done_.end()) return found->second;
  SymScalar result = e;
  if (const auto* named = dynamic_cast<const RVIntermediateVariable*>(node)) {
    // A renamed copy over the substituted definition, each definition walked once for all the
    // expressions given here.
    const SymScalar definition = named->Definition();
    // The definition of a bound variable is not walked; the variable goes to the core as a whole.
    // One whose definition comes back as the same node keeps its name, so no needless copies
    // appear.
    const SymScalar substituted =
        named->IsBound() || !definition.Node() ? definition : Apply(definition);
    if (named->IsBound()) {
      result = Leaf(e);
    } else if (substituted.Node() != definition.Node()) {
      result = Renamed(*named, substituted);
    }
  } else if (node->OperandCount() == 0) {
    result = Leaf(e);
  } else if (const auto* nary = dynamic_cast<const NaryRValue*>(node)) {
    SymScalarList operands;
    bool changed = false;
    SymScalarListIterator walk(nary->Operands());
    for (SymScalar* operand = walk.First(); operand; operand = walk.Next()) {
      const SymScalar s = Apply(*operand);
      // Change is judged by node identity, not by value. Handing back the very same node for an
      // untouched operand is what lets the parent stay shared as well.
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
    // A node of any other kind with operands is not taken apart but substituted by the core as a
    // whole, so sharing inside it is not tracked here.
    result = Leaf(e);
  }
  done_.emplace(node, result);
  return result;
}
