// Substitution of several symbols at once that keeps shared subtrees shared: each node is
// rebuilt once however many expressions or paths reach it.
#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/nodes/SymScalar.h"

class RValue;
class RVIntermediateVariable;

// The equations of motion are sums of products of shared minors; a plain substitution walks
// them as trees, which costs n! for n coordinates. Sums, products, powers and function nodes
// are rebuilt from their substituted operands only when one changed; variables and
// intermediate variables take the expression core's own substitution, pair by pair.
class SharedSubstitution {
 public:
  void Add(const SymScalar& what, const SymScalar& with) { pairs_.emplace_back(what, with); }
  // Remembers what it rebuilt for the later calls, so expressions that share nodes are best
  // given to one object.
  SymScalar Apply(const SymScalar& e);
  // The expression is its own result: a walk that reaches it goes no further.
  void Keep(const SymScalar& e) {
    if (e.Node()) done_.emplace(e.Node(), e);
  }
  // Whether the expression is a number, or a free variable none of the pairs names: the
  // substitution gives it back as it is.
  bool Untouched(const SymScalar& e) const;
  // A copy of the intermediate variable under a new name over the substituted definition, as
  // the core's substitution makes one.
  static SymScalar Renamed(const RVIntermediateVariable& named, const SymScalar& definition);

 private:
  SymScalar Leaf(const SymScalar& e) const;

  std::vector<std::pair<SymScalar, SymScalar>> pairs_;
  std::unordered_map<const RValue*, SymScalar> done_;
};
