// What the planner needs of the symbolic variable context that derives a figure's exact values.
#pragma once

#include <memory>

class constraint_engine;
class figure_engine;
class fixed_vertex_finder;

// The engine tells the context at fixed points of each pass and reads its flags to judge a
// fixed-vertex alternative; what the flags mean is the context's business.
class symbolic_context {
 public:
  virtual ~symbolic_context() = default;

  // Starts the symbolic derivation of the figure again.
  virtual void restart() = 0;
  // At the start of every solve, before anything is derived.
  virtual void begin_solve() {}
  virtual void clear_pending() = 0;
  virtual void clear_second_list() = 0;
  // Before a run that starts from numeric values.
  virtual void prepare_values() = 0;
  virtual void set_run_flag() = 0;
  // The four alternative flags (0 to 3) and the two further flags.
  virtual bool alternative_flag(int i) const = 0;
  virtual void clear_alternative_flags() = 0;
  virtual void clear_further_flags() = 0;
  // The combined finder over this context.
  virtual std::unique_ptr<fixed_vertex_finder> make_fixed_vertex_finder() = 0;
  // Makes the context's generator of intermediate-variable names the current one.
  virtual void use_intermediate_naming() {}

  // The facade that owns the context; set when the facade installs it.
  figure_engine* facade() const { return facade_; }
  void set_facade(figure_engine* facade) { facade_ = facade; }

 private:
  figure_engine* facade_ = nullptr;
};
