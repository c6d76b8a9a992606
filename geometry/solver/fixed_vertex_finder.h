// The finder of fixed vertices and the compatibility checks the planner's set choice asks.
#pragma once

#include <memory>

#include "geometry/solver/fixed_vertex_set.h"

class constraint_engine;

class fixed_vertex_finder {
 public:
  virtual ~fixed_vertex_finder() = default;
  // The fixed vertex that pins v, or null.
  virtual fixed_vertex_ptr find(gobject& v) = 0;
  // Whether a relation between the two fixed vertices' objects could be added to the engine.
  virtual bool two_coordinates_compatible(const fixed_vertex& a, const fixed_vertex& b,
                                          constraint_engine& engine) = 0;
  virtual bool coordinates_line_equation_compatible(const fixed_vertex& coordinates,
                                                    const fixed_vertex& line,
                                                    constraint_engine& engine) = 0;
  virtual bool line_equation_direction_compatible(const fixed_vertex& line,
                                                  const fixed_vertex& direction,
                                                  constraint_engine& engine) = 0;
  virtual bool two_line_equations_compatible(const fixed_vertex& a, const fixed_vertex& b,
                                             constraint_engine& engine) = 0;
  // The set of the chosen kind; the symbolic layer answers its own kinds.
  virtual std::unique_ptr<fixed_vertex_set> make_set(fixed_vertex_set_kind kind, fixed_vertex_ptr a,
                                                     fixed_vertex_ptr b, fixed_vertex_ptr c) {
    return make_fixed_vertex_set(kind, std::move(a), std::move(b), std::move(c));
  }
};
