// A common substitution followed by either of two others, made in one walk of the expressions.
#pragma once

#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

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
    // Every result starts as the node itself (a default handle would make a node of its own).
    explicit Fork(const SymScalar& e) : common(e), first(e), second(e) {}
    SymScalar common;
    SymScalar first;
    SymScalar second;
    bool commonMoved = false;
    bool firstMoved = false;
    bool secondMoved = false;
    // Whether common holds the common result; left unbuilt where nothing needs it.
    bool commonHeld = true;
  };
  // How a node is rebuilt from its operands.
  enum class Family { kNary, kBinary, kUnary, kOther };
  const Fork& Walk(const SymScalar& e);
  void Separately(const SymScalar& e, Fork& fork);
  // A cast compares type names; the walk meets a handful of kinds thousands of times, so each
  // kind's family is found once.
  Family FamilyOf(const RValue& node);

  SharedSubstitution& common_;
  SharedSubstitution& first_;
  SharedSubstitution& second_;
  std::unordered_map<const RValue*, Fork> forks_;
  // The operands' forks of the nodes being rebuilt, innermost last.
  std::vector<const Fork*> parts_;
  std::vector<std::pair<const std::type_info*, Family>> families_;
};
