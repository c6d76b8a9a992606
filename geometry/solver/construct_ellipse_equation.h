// The step that places a conic from the equation relation that carries it.
#pragma once

#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"

// A conic given by its equation has two choices of its first axis end; the one on the side
// where the target's current conic has it is kept.
class construct_ellipse_equation : public construction {
 public:
  construct_ellipse_equation(gobject* target, edge* equation)
      : relation_(equation), target_(target) {}
  void compute() override;
  gobject_ptr target() const override { return target_; }

 private:
  edge_ptr relation_;
  gobject_ptr target_;
};
