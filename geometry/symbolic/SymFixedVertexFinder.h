// The finders of fixed vertices over a figure's symbolic relations, and the probes the planner's
// choice of a set asks.
#pragma once

#include <memory>

#include "geometry/solver/fixed_vertex_finder.h"

class SymVariableContext;

// Each walks the vertex's relations in their order; the last relation of its kind wins, and a
// relation that conflicts with it (an animation of an anchored point, an equation beside a
// direction) gives none.
class coordinates_fixed_vertex_finder {
 public:
  fixed_vertex_ptr find(gobject& v) const;
};

class direction_fixed_vertex_finder {
 public:
  fixed_vertex_ptr find(gobject& v) const;
};

class line_equation_fixed_vertex_finder {
 public:
  fixed_vertex_ptr find(gobject& v) const;
};

// A vertex anchored to the page by a relation no set uses: the first that pins the frame.
class unused_fixed_vertex_finder {
 public:
  fixed_vertex_ptr find(gobject& v) const;
};

// The four finders in order, the first answer wins. The probes try a temporary relation between
// the two vertices, which the engine must be able to add.
class combined_fixed_vertex_finder : public fixed_vertex_finder {
 public:
  fixed_vertex_ptr find(gobject& v) override;
  bool two_coordinates_compatible(const fixed_vertex& a, const fixed_vertex& b,
                                  constraint_engine& engine) override;
  bool coordinates_line_equation_compatible(const fixed_vertex& coordinates,
                                            const fixed_vertex& line,
                                            constraint_engine& engine) override;
  bool line_equation_direction_compatible(const fixed_vertex& line, const fixed_vertex& direction,
                                          constraint_engine& engine) override;
  bool two_line_equations_compatible(const fixed_vertex& a, const fixed_vertex& b,
                                     constraint_engine& engine) override;
  std::unique_ptr<fixed_vertex_set> make_set(fixed_vertex_set_kind kind, fixed_vertex_ptr a,
                                             fixed_vertex_ptr b, fixed_vertex_ptr c) override;

  // Whether the relation pins the figure to the page (what the unused finder looks for).
  static bool AnchorsFrame(const gobject& relation);

 private:
  coordinates_fixed_vertex_finder coordinates_;
  direction_fixed_vertex_finder direction_;
  line_equation_fixed_vertex_finder line_equation_;
  unused_fixed_vertex_finder unused_;
};
