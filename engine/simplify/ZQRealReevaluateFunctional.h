// The walk that recomputes the cached values of a tree from the current values of its variables.
#pragma once

#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarFunctional.h"

// Operands first, so every handle is refreshed from freshly refreshed operand handles. Each
// intermediate variable's definition and name variable are entered once; a later arrival at
// the same intermediate variable only recomputes that handle from the refreshed definition.
class ZQRealReevaluateFunctional : public OnceIntoEachIVRecurseFirstSymScalarFunctional {
 public:
  bool EntersIntermediateVariables() override;
  bool UpdatesIntermediateVariables() override;
  void Apply(SymScalar& handle) override;
  void OnRevisit(SymScalar& handle) override;
};

// The same refresh, handle for handle and in the same order, over an explicit stack instead of
// recursion: the same depth limit, the same cancel polls, but no virtual policy calls per
// node and no set lookups for nodes held by one handle only (they cannot be met twice).
// SymScalar::Reevaluate runs this; the functional stays for walks that want its list of
// entered intermediate variables. A root marked as handed out (HandedOutTree.h) is first
// offered to its owner.
void ReevaluateTree(SymScalar& root);
