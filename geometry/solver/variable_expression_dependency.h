// The edge that joins an expression vertex to each variable its expression contains.
#pragma once

#include <cstdint>

#include "geometry/solver/edge.h"

// First end the variable, second end the expression. The orientation says which end the edge
// may still determine: once an expression's value is imposed on its variables, the edges of
// its other variables may only determine the expression.
class variable_expression_dependency : public edge {
 public:
  enum orientation_code : std::int32_t { undecided = 0, to_expression = 1, to_variable = -1 };

  variable_expression_dependency(gobject* variable, gobject* expression, bool linear)
      : edge(variable, expression), linear_(linear ? 1 : 0) {}

  std::int32_t orientation() const { return orientation_; }
  void set_orientation(std::int32_t o) { orientation_ = o; }
  void restore_orientation() { orientation_ = initial_orientation_; }
  // The expression is linear in the variable.
  bool linear() const { return linear_ != 0; }

  // Whether the edge may determine the vertex (one of its ends).
  bool may_determine(const gobject* v) const;
  // Whether the edge may be determined by the vertex: the same with the ends exchanged.
  bool may_be_determined_by(const gobject* v) const;

 private:
  std::int32_t orientation_ = undecided;
  std::int32_t initial_orientation_ = undecided;
  std::uint8_t linear_;
};
