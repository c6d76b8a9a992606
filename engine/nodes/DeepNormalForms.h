// The deep normal forms of the shared nodes met during one outermost deep normalisation.
#pragma once

#include "engine/nodes/SymScalar.h"

class RValue;

// A derivative or a substitution shares its subtrees many times over (the product rule alone
// repeats every factor), and a deep normalisation walked each arrival anew. While an outermost
// deep normalisation runs, each node held by more than one handle is normalised once and its
// form handed to every later arrival; the forms are dropped when that outermost call returns.
//
// A node's deep normal form depends only on the node: nothing the walk reaches changes while
// it runs (an intermediate variable's definition is not entered, and bindings stay as they
// are). The forms hold their nodes, so no address is reused during the run.
class DeepNormalForms {
 public:
  using Compute = SymScalar (*)(const RValue& node);

  // compute(node), or the form it gave for node earlier in this outermost run.
  static SymScalar Of(const RValue& node, Compute compute);
};
