// The expression functional framework: visitor-rewriters over expression trees and their walk
// policies.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/nodes/HeldNodeSet.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarList.h"

// A functional is built on the caller's stack with its parameters, run by calling Visit on one
// handle, read from its members and destroyed. It never walks a node's operands itself: it asks
// the node (RValue::ForEachOperand), which calls Visit back on each operand handle and polls the
// cancel hook before each. The node decides what counts as an operand, the policy the order and
// depth, the concrete functional the action (Apply), which rewrites by assigning to the handle
// it is given. Rewrites are in place, without copy-on-write: callers that must keep a tree
// unchanged work on a copy.
class SymScalarFunctional {
 public:
  SymScalarFunctional() = default;
  SymScalarFunctional(const SymScalarFunctional&) = delete;
  SymScalarFunctional& operator=(const SymScalarFunctional&) = delete;

  // Whether walks also visit the definitions of intermediate variables.
  virtual bool EntersIntermediateVariables();
  // Whether walks that enter an intermediate variable also visit its name variable.
  virtual bool UpdatesIntermediateVariables();
  // The policy: here Apply on the handle and nothing else.
  virtual void Visit(SymScalar& handle);
  virtual void Apply(SymScalar& handle) = 0;
  virtual ~SymScalarFunctional();

 protected:
  // Hands this functional every operand handle of the handle's node.
  void WalkOperands(SymScalar& handle);
};

// Operands first, then the node. A node whose ShouldDescend is false is skipped entirely. An
// intermediate variable entered this way is visited in place by its own operand walk and once
// more through a copy of its definition handle (and of its name handle when the functional
// updates intermediate variables), which is assigned back.
class RecurseFirstSymScalarFunctional : public SymScalarFunctional {
 public:
  void Visit(SymScalar& handle) override;
  virtual bool ShouldDescend(SymScalar& handle);

 protected:
  // The recurse-first step itself, for the policies that wrap it.
  void RecurseFirst(SymScalar& handle);
};

// Once per node per pass: the constructor starts a new pass of the evaluation stamp, and a node
// reached again in the pass (a shared subtree, an intermediate variable used twice) gets only
// OnRevisit. Visited nodes carry the pass's stamp, so they read as current until the stamp
// advances again; a node created during the pass is visited when reached. One object serves one
// pass.
class ConservativeRecurseFirstSymScalarFunctional : public RecurseFirstSymScalarFunctional {
 public:
  ConservativeRecurseFirstSymScalarFunctional();
  void Visit(SymScalar& handle) override;
  virtual void OnRevisit(SymScalar& handle);

 protected:
  // Marks the node visited in this pass; false when it already was.
  bool MarkVisited(SymScalar& handle);

  const std::int32_t pass_;
};

// Recurse-first, but each intermediate variable is entered once per run: later arrivals at
// the same node get OnRevisit. The operands of any other shared node are walked once per run
// too (a tree of shared subtrees would cost its unfolded size): a later arrival at the node
// applies to that arrival's handle alone, its operands being done already.
class OnceIntoEachIVRecurseFirstSymScalarFunctional : public RecurseFirstSymScalarFunctional {
 public:
  void Visit(SymScalar& handle) override;
  virtual void OnRevisit(SymScalar& handle);

  // The intermediate variables entered so far, in order.
  SymScalarList entered;

 private:
  // By node identity; the handles keep the nodes alive, so no address is reused in the run.
  HeldNodeSet seen_;
};

// A once-per-node search that stops descending once found; its Apply records Matches.
class RecursiveOrSymScalarFunctional : public ConservativeRecurseFirstSymScalarFunctional {
 public:
  void Visit(SymScalar& handle) override;
  void Apply(SymScalar& handle) override;
  virtual bool Matches(SymScalar& handle) = 0;

  bool found = false;
};

// Descends only through sums, products and positive integer powers (HasPositiveIntegerExponent)
// and applies to every handle it reaches; every other node is an atom. Definitions of
// intermediate variables are never entered.
class PolyRecurseFirstSymScalarFunctional : public SymScalarFunctional {
 public:
  void Visit(SymScalar& handle) override;
};

// Applies to each operand of every node that is not a sum, product or positive integer power,
// bottom-up, and never to the handle it was given: the caller applies to the root itself.
class NonPolyRecurseFirstSymScalarFunctional : public SymScalarFunctional {
 public:
  void Visit(SymScalar& handle) override;
};

// The node first (its Apply may replace it), then the operands of the node it holds then. An
// entered intermediate variable's definition and name handles are visited through copies that
// are not assigned back.
class RecurseLastSymScalarFunctional : public SymScalarFunctional {
 public:
  void Visit(SymScalar& handle) override;
};

// A pre-order search that stops descending as soon as one match is known; its Apply records
// Matches.
class OrSymScalarFunctional : public SymScalarFunctional {
 public:
  void Visit(SymScalar& handle) override;
  void Apply(SymScalar& handle) override;
  virtual bool Matches(SymScalar& handle) = 0;

  bool found = false;
};

// The same search, descending only through sums, products and positive integer powers.
class PolyOrSymScalarFunctional : public SymScalarFunctional {
 public:
  void Visit(SymScalar& handle) override;
  void Apply(SymScalar& handle) override;
  virtual bool Matches(SymScalar& handle) = 0;

  bool found = false;
};

// Applies a wrapped functional's action to each handle it is given, without descending.
class NonRecursiveHelperFunctional : public SymScalarFunctional {
 public:
  explicit NonRecursiveHelperFunctional(SymScalarFunctional* wrapped) : wrapped_(wrapped) {}

  void Visit(SymScalar& handle) override;
  void Apply(SymScalar& handle) override;

 private:
  SymScalarFunctional* wrapped_;
};
