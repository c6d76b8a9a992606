// The rewrite-rule engine of a figure's graph: its rules in their fixed order, tried at every
// enabled relation; the symbolic layer supplies the rules.
#pragma once

#include <memory>
#include <vector>

#include "geometry/solver/edge_replacement_rule.h"
#include "geometry/solver/edge_replacer.h"

class SymbolicEdgeReplacer : public edge_replacer {
 public:
  explicit SymbolicEdgeReplacer(std::vector<std::unique_ptr<edge_replacement_rule>> rules)
      : rules_(std::move(rules)) {}
  // One rewrite at most: the earliest enabled relation of the object list that any rule takes,
  // by the first rule that takes it.
  bool apply_rules(constraint_engine& engine) override;
  // Only unplanned relations are offered to the rules.
  bool rewrites_open_relations_only() const override { return true; }
  const std::vector<std::unique_ptr<edge_replacement_rule>>& rules() const { return rules_; }

 private:
  std::vector<std::unique_ptr<edge_replacement_rule>> rules_;
};
