// Test figures for the derived-object steps: placed points, relations with their integer, scales.
#pragma once

#include <cmath>
#include <vector>

#include "geometry/numeric/s_vector.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gpoint.h"

namespace figpts {

// A relation between a point and the object it places, carrying an index or code.
class relation : public edge {
 public:
  relation(gobject* point, gobject* object, std::int32_t integer = 0) : edge(point, object) {
    set_word(integer);
    set_a(a_defined, true);
  }
};

// A relation of one kind code, joined into its ends' edge lists so that vertices find it.
template <std::int32_t Kind>
class kind_relation : public relation {
 public:
  kind_relation(gobject* point, gobject* object, std::int32_t integer = 0)
      : relation(point, object, integer) {
    attach_to_ends();
  }
  std::int32_t kind() const override { return Kind; }
  std::int32_t ce_type() const override { return ce_type_of_kind(Kind); }
};

// Keeps the relations of a test figure and takes them out of their ends' edge lists at the
// end, which the lists' handles would otherwise keep alive.
class relations {
 public:
  relations() = default;
  relations(const relations&) = delete;
  relations& operator=(const relations&) = delete;
  ~relations() {
    for (auto& e : kept_) e->detach();
  }
  template <std::int32_t Kind>
  edge* add(gobject* point, gobject* object, std::int32_t integer = 0) {
    kept_.emplace_back(new kind_relation<Kind>(point, object, integer));
    return kept_.back().Get();
  }

 private:
  std::vector<edge_ptr> kept_;
};

// A defined point at p.
inline RefCountPtr<gpoint> at(const s_point& p) {
  RefCountPtr<gpoint> q(new gpoint(p));
  q->set_point_value(p);
  return q;
}

// The scales every figure is checked at, and a placement of the unit figure at that scale:
// turned and moved off the origin so that no axis is special.
inline const std::vector<double>& scales() {
  static const std::vector<double> s{1e-4, 1e-2, 1, 1e2, 1e4};
  return s;
}

inline s_point place(double scale, double x, double y) {
  const double c = std::cos(0.3), s = std::sin(0.3);
  return s_point(scale * (c * x - s * y + 0.7), scale * (s * x + c * y - 0.4));
}

inline double length(const s_vector& v) {
  return std::hypot(v.x.value, v.y.value);
}

}  // namespace figpts
