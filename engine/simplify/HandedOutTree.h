// Trees an owner hands out and can bring up to date itself, and how a re-evaluation finds them.
#pragma once

#include "engine/nodes/SymScalar.h"

class RValue;

// An owner that hands a tree out keeps a flat record of what re-evaluating it writes. While the
// owner keeps it, the tree's root carries a mark, and re-evaluating a handle on a marked root
// asks the owner first. The owner refuses a tree it cannot prove to be still the one recorded;
// the generic walk then runs.
class HandedOutTree {
 public:
  // What the generic walk of the root would write, the root's handle included; false when
  // nothing was written because the tree is no longer as recorded.
  virtual bool Reevaluate(SymScalar& root) = 0;

 protected:
  ~HandedOutTree() = default;
};

// Marks the root as the tree's; false when it carries a mark already (another tree of the same
// root) and is left as it was.
bool MarkHandedOut(RValue& root, HandedOutTree& tree);
// Takes the root's mark off when the tree set it.
void UnmarkHandedOut(RValue& root, const HandedOutTree& tree);
// The marked root's tree re-evaluated by its owner; false when the root is unmarked or its owner
// refused.
bool ReevaluateHandedOut(SymScalar& root);
