// The step that recomputes an expression vertex's tree from its variables.
#pragma once

#include "geometry/solver/construction.h"

class gexpression;

class construct_gexpression : public construction {
 public:
  explicit construct_gexpression(gexpression* target);

  // Before the variables solved from it, unless it is a single variable.
  bool is_urgent() const override;
  void compute() override;
  gobject_ptr target() const override;

 private:
  RefCountPtr<gexpression> target_;
};
