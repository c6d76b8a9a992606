// The symbolic variable context of a figure: the planner's symbolic context with a way back
// to the facade that owns it. The symbolic layer provides the working kind.
#pragma once

#include "geometry/solver/symbolic_context.h"

class figure_engine;

class SymVariableContext : public symbolic_context {
 public:
  figure_engine* facade() const { return facade_; }
  void set_facade(figure_engine* facade) { facade_ = facade; }

 private:
  figure_engine* facade_ = nullptr;
};
