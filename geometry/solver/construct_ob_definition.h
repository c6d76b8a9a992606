// The step that copies an object's value from the definition relation that carries it.
#pragma once

#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"

// Always ready: the relation holds the whole value. A relation that carries no value, or one of
// another kind than the target's, leaves the target undetermined instead of changing its kind.
class construct_ob_definition : public construction {
 public:
  construct_ob_definition(edge* definition, gobject* target)
      : relation_(definition), target_(target) {}
  void compute() override;
  gobject_ptr target() const override { return target_; }

 private:
  edge_ptr relation_;
  gobject_ptr target_;
};
