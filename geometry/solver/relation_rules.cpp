// Rules the point, circle and line steps share.
#include "geometry/solver/relation_rules.h"

#include "engine/core/QuirelleAssert.h"
#include "geometry/numeric/line_kernels.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/vertex.h"

namespace relation_rules {

bool is_round(const gobject* o) {
  return HasShape<gcircle>(o) || HasShape<gpoint>(o);
}

bool is_straight(const gobject* o) {
  return HasShape<gline>(o) || HasShape<gsegment>(o);
}

namespace {

ZQReal relation_value(const edge& relation) {
  return relation.target_value();
}

// Neither centre lies strictly inside the other circle.
bool circles_outside_each_other(const gobject& a, const gobject& b) {
  const ZQReal d = distance(a.position(), b.position());
  return !(d < a.radius()) && !(d < b.radius());
}

// A placed point's radius is nought, and no distance is below it.
bool is_point_value(const gobject& o) {
  const gbasic_geomobj* g = o.geometric();
  return g && g->value.kind == geometry_value::point && HasShape<gpoint>(o);
}

}  // namespace

int edge_side(const edge& relation) {
  // Asked of the edge: this runs for every step made and prepared, where a cast cost more.
  if (relation.fixed_side() != 0) return -1;
  const gobject* a = relation.first_end();
  const gobject* b = relation.second_end();
  if (!a || !b) return -1;
  if (is_point_value(*a) && is_point_value(*b)) {
    QUIRELLE_ASSERT(circles_outside_each_other(*a, *b));
    return -1;
  }
  if (is_round(a) && is_straight(b))
    return signed_distance(a->position(), b->as_line()) < ZQReal(0) ? 1 : -1;
  if (is_straight(a) && is_round(b))
    return signed_distance(b->position(), a->as_line()) < ZQReal(0) ? 1 : -1;
  if (is_straight(a) && is_straight(b))
    return distance(b->as_line(), a->as_line()) < ZQReal(0) ? 1 : -1;
  if (is_round(a) && is_round(b)) return circles_outside_each_other(*a, *b) ? -1 : 1;
  return -1;
}

ZQReal centre_distance(const edge& relation, int s) {
  const gobject* a = relation.first_end();
  const gobject* b = relation.second_end();
  if (!a || !b) return ZQReal(0);
  if (is_round(a) && is_round(b)) {
    const ZQReal ra = HasShape<gcircle>(a) ? a->radius() : ZQReal(0);
    const ZQReal rb = HasShape<gcircle>(b) ? b->radius() : ZQReal(0);
    switch (relation.kind()) {
      case gk_incidence: return HasShape<gcircle>(a) ? ra : rb;
      case gk_tangency: return s <= 0 ? abs(ra + rb) : abs(ra - rb);
      case gk_distance:
        return s <= 0 ? abs(ra + rb) + relation_value(relation)
                      : abs(ra - rb) - relation_value(relation);
      default: return ZQReal(0);
    }
  }
  if (is_round(a) != is_round(b) && (is_straight(a) || is_straight(b))) {
    const gobject* c = is_round(a) ? a : b;
    const ZQReal r = HasShape<gcircle>(c) ? c->radius() : ZQReal(0);
    ZQReal v = Is<gdistance>(relation) ? relation_value(relation) : ZQReal(0);
    switch (relation.kind()) {
      case gk_tangency: return s > 0 ? -r : r;
      case gk_distance: return s > 0 ? -(v + r) : v + r;
      default: return v;
    }
  }
  if (is_straight(a) && is_straight(b)) {
    const ZQReal v = relation_value(relation);
    return s != 0 ? -v : v;
  }
  return ZQReal(0);
}

bool radius_matters(const edge& relation, const gobject& x) {
  if (!Is<gcircle>(x)) return false;
  if (!Is<gincidence>(relation)) return true;
  const gobject* other = relation.other_end(&x);
  if (!other) return true;
  return !Is<gcircle>(other) && !InFamily(other, graph_family::straight);
}

namespace {

// Whether another object's own radius enters the relation: a circle of given radius is held
// to its radius as much as one through a point.
bool other_radius_matters(const edge& relation, const gobject& q) {
  if (Is<gbasic_circle>(q)) return !Is<gincidence>(relation);
  return radius_matters(relation, q);
}

}  // namespace

int radius_coefficient(const edge& relation, const gobject& target, int s) {
  const gobject* q = relation.other_end(&target);
  if (HasShape<gcircle>(q)) {
    if (!other_radius_matters(relation, *q)) return 0;
    return s <= 0 ? 1 : -1;
  }
  return radius_matters(relation, target) ? 1 : 0;
}

ZQReal linear_constant(const edge& relation, const gobject& /*target*/, const gobject& other,
                       int s) {
  const ZQReal v = relation_value(relation);
  if (is_round(&other)) {
    if (!other_radius_matters(relation, other)) return v;
    const ZQReal r = HasShape<gcircle>(other) ? other.radius() : ZQReal(0);
    return s >= 0 ? r - v : r + v;
  }
  if (is_straight(&other)) return v;
  return ZQReal(0);
}

bool same_or_concentric_at(const edge& e1, const edge& e2, const gobject& v) {
  const edge* inc = nullptr;
  const edge* tan = nullptr;
  if (Is<gincidence>(e1) && Is<gtangency>(e2)) {
    inc = &e1;
    tan = &e2;
  } else if (Is<gincidence>(e2) && Is<gtangency>(e1)) {
    inc = &e2;
    tan = &e1;
  } else {
    return false;
  }
  return same_or_concentric(inc->other_end(&v), tan->other_end(&v));
}

bool same_or_concentric(const gobject* a, const gobject* b) {
  if (!a || !b) return false;
  if (a == b) return true;
  const vertex* va = as_graph_vertex(a);
  return va && va->find_edge(b, gk_concentric) != nullptr;
}

}  // namespace relation_rules
