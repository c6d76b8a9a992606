// A common substitution followed by either of two others, made in one walk of the expressions.
#pragma once

#include <unordered_map>

#include "engine/nodes/SymScalar.h"

class RValue;
class SharedSubstitution;

// The equations and the accelerations are built from the same cells with the time shift
// dropped and then either the state functions or the values put in. Three separate walks
// rebuild each node holding a placeholder three times and rename each intermediate variable
// over one twice; this walk gives the same expressions, nodes and renamed variables that only
// the common substitution changed still shared by both results, and builds the common result
// of a node only where one of the two results is that node.
class ForkedSubstitution {
 public:
  // Each substitution must outlive this object; a node none of the three rebuilds by its
  // operands (a leaf, a bound intermediate variable, a node of another kind) goes through them
  // in turn, as separate walks would take it.
  ForkedSubstitution(SharedSubstitution& common, SharedSubstitution& first,
                     SharedSubstitution& second)
      : common_(common), first_(first), second_(second) {}

  // e with the common substitution and then the first, and then the second one instead.
  void Apply(const SymScalar& e, SymScalar& first, SymScalar& second);

 private:
  struct Fork {
    // Set whenever first or second is this node (it is that node then).
    SymScalar common;
    SymScalar first;
    SymScalar second;
    bool commonMoved = false;
    bool firstMoved = false;
    bool secondMoved = false;
  };
  const Fork& Walk(const SymScalar& e);
  Fork Separately(const SymScalar& e);

  SharedSubstitution& common_;
  SharedSubstitution& first_;
  SharedSubstitution& second_;
  std::unordered_map<const RValue*, Fork> forks_;
};
