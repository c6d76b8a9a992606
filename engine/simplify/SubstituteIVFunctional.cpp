// The substitution of intermediate variables by their definitions: all, a list, the small ones,
// those containing a subexpression, or without entering definitions.
#include "engine/simplify/SubstituteIVFunctional.h"

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/simplify/ExpressionMorpher.h"

namespace {

constexpr std::int32_t kFirstKeptKind = 100;

}  // namespace

bool SubstituteIVFunctional::EntersIntermediateVariables() {
  return true;
}

bool SubstituteIVFunctional::UpdatesIntermediateVariables() {
  return true;
}

void SubstituteIVFunctional::Apply(SymScalar& handle) {
  const auto* v = dynamic_cast<const RVIntermediateVariable*>(handle.Node());
  if (!v || !ShouldSubstitute(*v)) return;
  handle = SymScalar(v->Definition());
  ++substitutions;
}

// A second place holding the same variable is substituted too; its definition was already
// worked on at the first visit.
void SubstituteIVFunctional::OnRevisit(SymScalar& handle) {
  Apply(handle);
}

bool SubstituteIVFunctional::ShouldSubstitute(const RVIntermediateVariable& node) {
  return node.Marker() < kFirstKeptKind;
}

bool SubstituteIVListFunctional::ShouldSubstitute(const RVIntermediateVariable& node) {
  SymScalarListIterator walk(*list_);
  for (SymScalar* item = walk.First(); item; item = walk.Next())
    if (item->Node() == &node) return true;
  return false;
}

bool SubstituteSimpleIVFunctional::ShouldSubstitute(const RVIntermediateVariable& node) {
  return ExpressionNodeCount(node.Definition()) <= limit_;
}

bool SubstituteIVContainingFunctional::ShouldSubstitute(const RVIntermediateVariable& node) {
  return node.Definition().Contains(target_, false);
}

bool NonRecursiveSubstituteIVFunctional::EntersIntermediateVariables() {
  return false;
}
