// The rewrite-rule engine the planner asks when it is stuck.
#pragma once

class constraint_engine;

class edge_replacer {
 public:
  virtual ~edge_replacer() = default;
  // Rewrites the engine's graph; true when a rule fired.
  virtual bool apply_rules(constraint_engine& engine) = 0;
};
