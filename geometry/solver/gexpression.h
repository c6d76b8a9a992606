// The expression vertex: a bound expression of the user's variables in the variable graph.
#pragma once

#include <cstdint>

#include "geometry/solver/gSymScalar.h"
#include "geometry/solver/gobject_kind.h"

class variable_expression_dependency;

// Held, an expression keeps its value as a constraint on its variables; once one of its
// dependencies is consumed it is driven: its value is imposed and its other dependencies may
// only determine the expression, never a variable.
class gexpression : public gSymScalar {
 public:
  explicit gexpression(const SymScalar& value) : gSymScalar(value) {}

  std::int32_t kind() const override { return gk_expression; }
  // The constraint count with the hold released when the expression can then be placed,
  // else -1.
  int hold_release_test() const override;
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;
  void edge_consumed(edge& e, constraint_engine& engine, bool numeric) override;
  void reset() override;
  // The imposed number is the expression's cached number; the tree's nodes are left alone.
  void set_numeric(ZQReal number) override;

  bool is_driven() const { return driven_ != 0; }

 private:
  // Each open incident dependency in list order; stops when f answers false.
  template <class F>
  void each_open_dependency(F&& f) const;

  std::uint8_t driven_ = 0;
};
