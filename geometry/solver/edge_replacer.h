// The rewrite-rule engine the planner asks when it is stuck.
#pragma once

class constraint_engine;

class edge_replacer {
 public:
  virtual ~edge_replacer() = default;
  // Rewrites the engine's graph; true when a rule fired.
  virtual bool apply_rules(constraint_engine& engine) = 0;
  // True when every rule rewrites around an unplanned relation, so that with the whole graph
  // planned none can fire.
  virtual bool rewrites_open_relations_only() const { return false; }
};
