// Rules the point, circle and line steps share.
#include "geometry/solver/relation_rules.h"

#include "geometry/numeric/line_kernels.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/vertex.h"

namespace relation_rules {

bool is_round(const gobject* o) {
  if (!o) return false;
  const std::int32_t s = o->shape_kind();
  return s == 5 || s == 6;
}

bool is_straight(const gobject* o) {
  if (!o) return false;
  const std::int32_t s = o->shape_kind();
  return s == 7 || s == 11;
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

}  // namespace

int edge_side(const edge& relation) {
  if (const auto* d = dynamic_cast<const gdistance*>(&relation); d && d->side != 0) return -1;
  const gobject* a = relation.first_end();
  const gobject* b = relation.second_end();
  if (!a || !b) return -1;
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
    const ZQReal ra = a->shape_kind() == 5 ? a->radius() : ZQReal(0);
    const ZQReal rb = b->shape_kind() == 5 ? b->radius() : ZQReal(0);
    switch (relation.kind()) {
      case gk_incidence: return a->shape_kind() == 5 ? ra : rb;
      case gk_tangency: return s <= 0 ? abs(ra + rb) : abs(ra - rb);
      case gk_distance:
        return s <= 0 ? abs(ra + rb) + relation_value(relation)
                      : abs(ra - rb) - relation_value(relation);
      default: return ZQReal(0);
    }
  }
  if (is_round(a) != is_round(b) && (is_straight(a) || is_straight(b))) {
    const gobject* c = is_round(a) ? a : b;
    const ZQReal r = c->shape_kind() == 5 ? c->radius() : ZQReal(0);
    ZQReal v = relation.kind() == gk_distance ? relation_value(relation) : ZQReal(0);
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
  if (x.kind() != gk_circle) return false;
  if (relation.kind() != gk_incidence) return true;
  const gobject* other = relation.other_end(&x);
  if (!other) return true;
  switch (other->kind()) {
    case gk_circle:
    case gk_line:
    case gk_segment:
    case gk_vector: return false;
    default: return true;
  }
}

namespace {

// Whether another object's own radius enters the relation: a circle of given radius is held
// to its radius as much as one through a point.
bool other_radius_matters(const edge& relation, const gobject& q) {
  if (q.kind() == gk_basic_circle) return relation.kind() != gk_incidence;
  return radius_matters(relation, q);
}

}  // namespace

int radius_coefficient(const edge& relation, const gobject& target, int s) {
  const gobject* q = relation.other_end(&target);
  if (q && q->shape_kind() == 5) {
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
    const ZQReal r = other.shape_kind() == 5 ? other.radius() : ZQReal(0);
    return s >= 0 ? r - v : r + v;
  }
  if (is_straight(&other)) return v;
  return ZQReal(0);
}

bool same_or_concentric_at(const edge& e1, const edge& e2, const gobject& v) {
  const edge* inc = nullptr;
  const edge* tan = nullptr;
  if (e1.kind() == gk_incidence && e2.kind() == gk_tangency) {
    inc = &e1;
    tan = &e2;
  } else if (e2.kind() == gk_incidence && e1.kind() == gk_tangency) {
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
  const auto* va = dynamic_cast<const vertex*>(a);
  return va && va->find_edge(b, gk_concentric) != nullptr;
}

}  // namespace relation_rules
