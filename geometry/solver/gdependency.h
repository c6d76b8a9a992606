// Member links: a derived object's relation to its members, a conic's foci, an n-gon's centre
// and vertices, a curve approximation's control points; and the line through two n-gon corners.
#pragma once

#include "geometry/solver/edge.h"
#include "geometry/solver/gobject_kind.h"

class gdependency : public edge {
 public:
  gdependency(gobject* relation, gobject* member) : edge(relation, member) { set_degree_weight(2); }
  std::int32_t kind() const override { return gk_dependency; }
  std::int32_t ce_type() const override { return ce_type_of_kind(gk_dependency); }
  edge_ptr make_like(gobject* first, gobject* second) const override {
    return edge_ptr(new gdependency(first, second));
  }
};

// The links below go only with one of their ends: they set no orphan mark of their own.
class gconic_focus : public edge {
 public:
  gconic_focus(gobject* point, gobject* conic, std::int32_t i) : edge(point, conic), index(i) {
    set_degree_weight(2);
  }
  std::int32_t kind() const override { return gk_conic_focus; }
  std::int32_t ce_type() const override { return ce_type_of_kind(gk_conic_focus); }
  void mark_dependent() override {}
  edge_ptr make_like(gobject* first, gobject* second) const override {
    return edge_ptr(new gconic_focus(first, second, index));
  }

  // 0 on the edge from the conic's first member, 1 from its second.
  std::int32_t index;
};

class gngon_center : public edge {
 public:
  gngon_center(gobject* point, gobject* ngon) : edge(point, ngon) { set_degree_weight(2); }
  std::int32_t kind() const override { return gk_ngon_center; }
  std::int32_t ce_type() const override { return ce_type_of_kind(gk_ngon_center); }
  void mark_dependent() override {}
  edge_ptr make_like(gobject* first, gobject* second) const override {
    return edge_ptr(new gngon_center(first, second));
  }
};

class gngon_point : public edge {
 public:
  gngon_point(gobject* point, gobject* ngon, std::int32_t i) : edge(point, ngon), index(i) {
    set_degree_weight(2);
  }
  std::int32_t kind() const override { return gk_ngon_point; }
  std::int32_t ce_type() const override { return ce_type_of_kind(gk_ngon_point); }
  void mark_dependent() override {}
  edge_ptr make_like(gobject* first, gobject* second) const override {
    return edge_ptr(new gngon_point(first, second, index));
  }

  std::int32_t index;
};

// A line-like object (first end) through corners first_index and second_index of an n-gon
// (second end); a rewrite puts it in place of a corner's incidence with the line.
class gngon_side : public edge {
 public:
  gngon_side(gobject* line, gobject* ngon, std::int32_t first, std::int32_t second)
      : edge(line, ngon), first_index(first), second_index(second) {
    set_degree_weight(2);
  }
  std::int32_t kind() const override { return gk_ngon_side; }
  std::int32_t ce_type() const override { return ce_type_of_kind(gk_ngon_side); }
  edge_ptr make_like(gobject* first, gobject* second) const override {
    return edge_ptr(new gngon_side(first, second, first_index, second_index));
  }

  std::int32_t first_index;
  std::int32_t second_index;
};

class gcurve_approximation_point : public edge {
 public:
  gcurve_approximation_point(gobject* point, gobject* approximation, std::int32_t i)
      : edge(point, approximation), index(i) {}
  std::int32_t kind() const override { return gk_curve_approximation_point; }
  std::int32_t ce_type() const override { return ce_type_of_kind(gk_curve_approximation_point); }
  void mark_dependent() override {}
  edge_ptr make_like(gobject* first, gobject* second) const override {
    return edge_ptr(new gcurve_approximation_point(first, second, index));
  }

  std::int32_t index;
};
