// The step that solves an expression for one of its variables, so that the expression takes
// the value the figure imposes on it.
#pragma once

#include "geometry/solver/construction.h"

class gexpression;
class gvariable;

// Linear in the variable: the root of the line through (0, f(0)) and (1, f(1)); otherwise a
// root search from the current value. A variable that cannot be solved keeps its value.
class construct_gvariable_from_expression : public construction {
 public:
  construct_gvariable_from_expression(gvariable* target, gexpression* expression, bool linear);

  void compute() override;
  gobject_ptr target() const override;

 private:
  RefCountPtr<gvariable> target_;
  RefCountPtr<gexpression> expression_;
  bool linear_;
};
