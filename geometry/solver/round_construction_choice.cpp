// Which step places a point or circle from its open edges.
#include "geometry/solver/round_construction_choice.h"

#include <vector>

#include "geometry/solver/construct_c_concentric.h"
#include "geometry/solver/construct_c_d.h"
#include "geometry/solver/construct_c_d_d.h"
#include "geometry/solver/construct_c_d_d_d.h"
#include "geometry/solver/construct_c_radius.h"
#include "geometry/solver/construct_curve_approximation.h"
#include "geometry/solver/construct_ngon.h"
#include "geometry/solver/construct_p_on_curve.h"
#include "geometry/solver/construct_transformation_image.h"
#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcongruence.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gtransform.h"
#include "geometry/solver/image_construction_choice.h"
#include "geometry/solver/relation_rules.h"
#include "geometry/solver/vertex.h"

namespace {

// The first three open edges, in the order of the incident-edge list.
std::vector<edge*> open_edges(vertex& v) {
  std::vector<edge*> out;
  for (edge* e = v.first_open_edge(); e && out.size() < 3; e = v.next_open_edge()) out.push_back(e);
  out.resize(3, nullptr);
  return out;
}

std::int32_t class_of(const edge* e) {
  return e ? e->ce_type() : ce_none;
}

// A congruence seen from v, unless it is a three-point one whose point value was last placed at
// v: that congruence stands for no place of its own.
const gcongruence* congruence_seen_from(const gobject* x, const vertex& v) {
  if (!x || x->step_class() != ce_congruence) return nullptr;
  const gcongruence* c = as_gcongruence(x);
  if (!c || (Is<gcongruence3>(c) && c->anchor_member() == &v)) return nullptr;
  return c;
}

// Whether X, as a congruence, puts v's relation to it at the same place as the relation to Y:
// both would then be circles about one centre.
bool congruence_test(const gobject* x, const gobject* y, const vertex& v) {
  const gcongruence* c = congruence_seen_from(x, v);
  if (!c || !y) return false;
  const gobject* partner = c->partner_point(&v);
  if (!partner) return false;
  if (partner == y && c->is_open_neighbour(y)) return true;
  if (const auto* circle = dynamic_cast<const gcircle*>(y);
      circle && circle->centre.Get() == partner)
    return true;
  const gcongruence* d = congruence_seen_from(y, v);
  return d && d->partner_point(&v) == partner;
}

}  // namespace

bool two_distance_test(vertex& v, const edge& e1, const edge& e2) {
  const gobject* p = e1.other_end(&v);
  const gobject* q = e2.other_end(&v);
  if (!p || !q) return false;
  if (congruence_test(p, q, v) || congruence_test(q, p, v)) return false;
  const vertex* vp = as_graph_vertex(p);
  if (vp && vp->find_edge(q, gk_concentric))
    return relation_rules::same_or_concentric_at(e1, e2, v);
  return !(vp && vp->parallel_by_constraint(q));
}

bool choose_round_construction(vertex& v, std::unique_ptr<construction>& step, bool create) {
  const std::int32_t n = v.constraint_count();
  const bool held_or_fixed = v.is_held() || v.has_fixed_bit();
  const bool rigid = v.has_c(gobject::c_rigid);
  const std::vector<edge*> open = open_edges(v);
  edge* e1 = open[0];
  edge* e2 = open[1];
  edge* e3 = open[2];
  const std::int32_t c1 = class_of(e1);
  const std::int32_t c2 = class_of(e2);
  const std::int32_t c3 = class_of(e3);
  gobject* self = &v;
  if (n == 0) return offer_step<null_construction>(step, create, self);
  // The steps from curves, corners, control points, centres and vector differences store a
  // point value: a circle given one would lose its radius, so only points take them.
  const bool is_point = Is<gpoint>(v);
  if (n == 1) {
    if (c1 == ce_distance) return offer_step<construct_c_d>(step, create, &v, e1);
    if (c1 == ce_radius) return offer_step<construct_c_radius>(step, create, &v, e1);
    if (!is_point) return false;
    if (c1 == ce_on_curve) return offer_step<construct_p_on_curve>(step, create, &v, e1);
    if (c1 == ce_animation) return offer_step<construct_p_animation>(step, create, &v, e1);
    if (c1 == ce_curve_approximation_point)
      return offer_step<construct_c_curve_approximation_point>(step, create, &v, e1);
    return false;
  }
  if (n == 2) {
    if (held_or_fixed) return offer_step<null_construction>(step, create, self);
    if (c1 == ce_concentric && !e2) return offer_step<construct_c_concentric>(step, create, &v, e1);
    if (c1 == ce_distance && c2 == ce_distance) {
      if (!two_distance_test(v, *e1, *e2)) return false;
      if (rigid) return offer_step<construct_c_d_d>(step, create, &v, e1, e2, e3);
      return offer_step<construct_c_d_d_free_radius>(step, create, &v, e1, e2);
    }
    if (c1 == ce_distance && c2 == ce_radius)
      return offer_step<construct_c_d_radius>(step, create, &v, e1, e2);
    if (c1 == ce_dependency && !e2 && e1->second_end() == &v)
      return offer_step<null_construction>(step, create, self);
    if (c1 == ce_image && !e2) return choose_image_construction(v, *e1, step, create);
    if (c1 == ce_ngon_center && !e2) return offer_step<null_construction>(step, create, self);
    if (c1 == ce_coordinates && !e2)
      return offer_step<construct_c_coordinates>(step, create, &v, e1);
    if (!is_point) return false;
    if (c1 == ce_transform_definition && !e2) {
      // Only a rotation or dilatation is defined by a point: its centre.
      gobject* transform_vertex = e1->first_end();
      if (e1->second_end() != &v || !dynamic_cast<gcentral_transform*>(transform_vertex))
        return false;
      return offer_step<construct_p_central_transform>(step, create, transform_vertex, self);
    }
    if (c1 == ce_vector_difference && !e2)
      return offer_step<construct_p_vector_difference>(step, create, self, e1);
    if (c1 == ce_on_curve && c2 == ce_animation)
      return offer_step<construct_p_animation>(step, create, self, e2);
    if (c1 == ce_on_curve && c2 == ce_curve_approximation_point)
      return offer_step<construct_c_curve_approximation_point>(step, create, self, e2);
    if (c1 == ce_ngon_point && !e2)
      return offer_step<construct_c_ngon_special_point>(step, create, self, e1, false);
    return false;
  }
  if (n == 3) {
    if (held_or_fixed || rigid) return false;
    if (c1 == ce_concentric && c2 == ce_distance) {
      if (e1->other_end(&v) == e2->other_end(&v)) return false;
      return offer_step<construct_c_concentric_d>(step, create, &v, e1, e2);
    }
    if (c1 == ce_concentric && c2 == ce_radius)
      return offer_step<construct_c_concentric_radius>(step, create, &v, e1, e2);
    if (c1 == ce_distance && c2 == ce_distance && c3 == ce_distance)
      return offer_step<construct_c_d_d_d>(step, create, &v, e1, e2, e3);
    // A radius has no far end for a third condition: two relations and the radius place the
    // circle.
    if (c1 == ce_distance && c2 == ce_distance && c3 == ce_radius) {
      if (!two_distance_test(v, *e1, *e2)) return false;
      return offer_step<construct_c_d_d_radius>(step, create, &v, e1, e2, e3);
    }
    if (c1 == ce_equation && !e2) return offer_step<construct_c_equation>(step, create, &v, e1);
    return false;
  }
  return false;
}
