// Vertices of the constraint graph and the queries over their incident edges.
#pragma once

#include <cassert>
#include <cstdint>

#include "geometry/solver/gobject.h"

// Every query answers null or false for a vertex without incident edges. The first_/next_
// pairs use the incident-edge list's own cursor.
class vertex : public gobject {
 public:
  bool is_vertex() const override { return true; }

  edge* first_edge();
  edge* next_edge();
  edge* first_open_edge();
  edge* next_open_edge();

  edge* find_edge_by_class(std::int32_t ce) const;
  bool has_equation_edge() const;
  bool has_direction_edge() const;
  // First incident edge of the kind whose other end is the object.
  edge* find_edge(const gobject* other, std::int32_t kind) const;
  bool is_incident(const gobject* other) const;
  bool is_tangent(const gobject* other) const;
  edge* edge_to(const gobject* other) const;
  bool is_neighbour(const gobject* other) const;
  bool is_open_neighbour(const gobject* other) const;
  // The other end, of that kind, of the first incident edge that has one.
  gobject* neighbour_of_kind(std::int32_t kind) const;
  // Some image edge is on the image side: image edges keep their role flag in the edge's word.
  bool has_free_image() const;
  bool lies_on(const gobject* other) const;
  gobject* common_support(const gobject* other) const;
  bool parallel_by_constraint(const gobject* other) const;

  // Whether a conic-focus edge names this conic's own focus as a parabola; conics answer.
  virtual bool has_parabola_focus(const edge&) const { return false; }
};

// The object as a vertex, asked of the object: the step choices ask it on every try, where a
// cast cost more.
inline vertex* as_graph_vertex(gobject* o) {
  vertex* v = o && o->is_vertex() ? static_cast<vertex*>(o) : nullptr;
  assert(v == dynamic_cast<vertex*>(o) && "a vertex answers is_vertex, nothing else does");
  return v;
}

inline const vertex* as_graph_vertex(const gobject* o) {
  return as_graph_vertex(const_cast<gobject*>(o));
}
