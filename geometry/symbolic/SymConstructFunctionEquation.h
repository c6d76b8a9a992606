// The step that gives a typed curve the definition its equation relation holds.
#pragma once

#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"

// No numeric step: the function, polar or parametric curve takes the relation's bodies, so a
// change of their parameters' values is followed at every run.
class SymConstructFunctionEquation : public construction {
 public:
  SymConstructFunctionEquation(gobject* target, edge* relation)
      : relation_(relation), target_(target) {}
  void compute() override;
  gobject_ptr target() const override { return target_; }

 private:
  edge_ptr relation_;
  gobject_ptr target_;
};

// The step of a curve whose only open relation is its equation; false for any other pattern.
bool ChooseFunctionEquationStep(gobject& curve, edge* first, edge* second,
                                std::unique_ptr<construction>& step, bool create);
