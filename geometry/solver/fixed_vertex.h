// A fixed vertex: a vertex and the relation that pins it, found for a fixed-vertex set.
#pragma once

#include <cstdint>

#include "geometry/solver/edge.h"

class fixed_vertex {
 public:
  enum Kind : std::int32_t { coordinates = 1, direction = 2, line_equation = 3, unused = 4 };

  fixed_vertex(Kind k, gobject* v, edge* relation) : kind_(k), vertex_(v), relation_(relation) {}
  fixed_vertex(const fixed_vertex&) = delete;
  fixed_vertex& operator=(const fixed_vertex&) = delete;
  virtual ~fixed_vertex() = default;

  virtual Kind kind() const { return kind_; }
  // Consumes the relation: planned, and its weight off both ends' counts. Once only.
  virtual void apply();
  // Undoes apply. Once only.
  virtual void abandon();

  gobject* held_vertex() const { return vertex_.Get(); }
  edge* relation() const { return relation_.Get(); }

 private:
  Kind kind_;
  gobject_ptr vertex_;
  edge_ptr relation_;
};
