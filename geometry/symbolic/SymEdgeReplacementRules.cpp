// The rewrite rules' patterns, checks and exact replacements.
#include "geometry/symbolic/SymEdgeReplacementRules.h"

#include <cmath>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/s_line.h"
#include "geometry/solver/gangle.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gconcentric.h"
#include "geometry/solver/gcongruence4.h"
#include "geometry/solver/gdependency.h"
#include "geometry/solver/gdirection.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gincidence.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gngon.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/relation_index.h"
#include "geometry/solver/vertex.h"
#include "geometry/symbolic/AngleTurns.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/SymAngle.h"
#include "geometry/symbolic/SymDirection.h"
#include "geometry/symbolic/SymDistance.h"
#include "geometry/symbolic/SymIncidence.h"
#include "geometry/symbolic/SymRadius.h"

namespace {

constexpr double kRightAngleTolerance = 1e-8;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kThreeHalvesPi = 4.71238898038469;

gpoint* Point() {
  return new gpoint(s_point(0, 0));
}

gline* Line() {
  return new gline(s_line(0, 1, 0));
}

SymScalar ValueOf(const gobject* relation) {
  return SymEdge::ValueOfRelation(relation);
}

// A sum of two angles in one turn each, above a turn brought back once; exactly a turn stays.
SymScalar OnceBelowTurn(const SymScalar& s) {
  return s.Value().value > 2 * M_PI ? s - SymScalar(2) * Pi() : s;
}

double Dot(const s_vector& a, const s_vector& b) {
  return dot(a, b).value;
}

}  // namespace

bool IsExactRightAngle(gobject* x, gobject* y) {
  auto* v = dynamic_cast<vertex*>(x);
  const edge* e = v ? v->edge_to(y) : nullptr;
  if (!e || e->kind() != gk_angle) return false;
  const SymScalar value = ValueOf(e);
  const double n = value.Value().value;
  SymScalar difference;
  if (std::fabs(n - kHalfPi) < kRightAngleTolerance)
    difference = value - Pi() / SymScalar(2);
  else if (std::fabs(n - kThreeHalvesPi) < kRightAngleTolerance)
    difference = value - (SymScalar(3) * Pi()) / SymScalar(2);
  else
    return false;
  return difference.RationalSimplify().IsZero();
}

std::unique_ptr<SymbolicEdgeReplacer> MakeSymbolicEdgeReplacer() {
  std::vector<std::unique_ptr<edge_replacement_rule>> rules;
  rules.push_back(std::make_unique<sym_replace_dist_between_center_and_circumference_point>());
  rules.push_back(std::make_unique<c_concentric_incidentl_rule>());
  rules.push_back(std::make_unique<p_dp_dp_online_replacement_rule>());
  rules.push_back(std::make_unique<line_angle_angle_replacement_rule>());
  rules.push_back(std::make_unique<rectangle_side_length_replacement_rule>());
  rules.push_back(std::make_unique<l_through_two_ngon_points_rule>());
  rules.push_back(std::make_unique<angle_to_same_line_replacement_rule>());
  rules.push_back(std::make_unique<congruent_distance_replacement_rule>());
  rules.push_back(std::make_unique<l_angle_direction_rule>());
  return std::make_unique<SymbolicEdgeReplacer>(std::move(rules));
}

// ---- 1: the distance from the centre to a point on the circle.

sym_replace_dist_between_center_and_circumference_point::
    sym_replace_dist_between_center_and_circumference_point() {
  circle_ = add(new gbasic_circle(s_circle()));
  gpoint* m = add(Point());
  gpoint* p = add(Point());
  add(new gconcentric(m, circle_));
  add(new gincidence(p, circle_));
  set_key(add(new gdistance(m, p, ZQReal(1))));
  set_apart(circle_, nullptr);
}

bool sym_replace_dist_between_center_and_circumference_point::check() {
  gobject* c = bound(circle_);
  if (!c || c->is_planned()) return false;
  auto* v = dynamic_cast<vertex*>(c);
  return !(v && v->find_edge_by_class(ce_radius));
}

bool sym_replace_dist_between_center_and_circumference_point::make_replacement() {
  gobject* c = bound(circle_);
  if (!c) return false;
  set_replacement(gobject_ptr(new SymRadius(c, ValueOf(figure_key()))));
  return true;
}

// ---- 2: a rigid centre on a line.

c_concentric_incidentl_rule::c_concentric_incidentl_rule() {
  centre_ = add(Point());
  circle_ = add(new gbasic_circle(s_circle()));
  line_ = add(Line());
  set_key(add(new gincidence(centre_, line_)));
  add(new gconcentric(centre_, circle_));
  set_apart(circle_, line_);
}

bool c_concentric_incidentl_rule::check() {
  gobject* m = bound(centre_);
  return edge_replacement_rule::check() && m && m->has_c(gobject::c_rigid);
}

bool c_concentric_incidentl_rule::make_replacement() {
  gobject* c = bound(circle_);
  gobject* l = bound(line_);
  if (!c || !l) return false;
  set_replacement(gobject_ptr(new SymIncidence(c, l)));
  return true;
}

// ---- 3: three points on a line.

p_dp_dp_online_replacement_rule::p_dp_dp_online_replacement_rule() {
  a_ = add(Point());
  b_ = add(Point());
  c_ = add(Point());
  gline* l = add(Line());
  add(new gincidence(a_, l));
  add(new gincidence(b_, l));
  add(new gincidence(c_, l));
  ab_ = add(new gdistance(a_, b_, ZQReal(1)));
  set_key(add(new gdistance(b_, c_, ZQReal(1))));
  set_apart(a_, c_);
}

bool p_dp_dp_online_replacement_rule::make_replacement() {
  gobject* a = bound(a_);
  gobject* b = bound(b_);
  gobject* c = bound(c_);
  if (!a || !b || !c) return false;
  const SymScalar ab = ValueOf(bound(ab_));
  const SymScalar bc = ValueOf(figure_key());
  const s_vector pa = a->position(), pb = b->position(), pc = c->position();
  SymScalar ac;
  if (Dot(pb - pa, pc - pb) > 0)
    ac = ab + bc;
  else if (Dot(pc - pa, pb - pa) > 0)
    ac = ab - bc;
  else
    ac = bc - ab;
  set_replacement(gobject_ptr(new SymDistance(a, c, ac, true)));
  return true;
}

// ---- 4: two angles from one line.

line_angle_angle_replacement_rule::line_angle_angle_replacement_rule() {
  l1_ = add(Line());
  l2_ = add(Line());
  l3_ = add(Line());
  l1l2_ = add(new gangle(l1_, l2_, ZQReal(1), 0, 0));
  set_key(add(new gangle(l1_, l3_, ZQReal(1), 0, 0)));
  set_apart(l2_, l3_);
}

bool line_angle_angle_replacement_rule::check() {
  if (!edge_replacement_rule::check()) return false;
  const gobject* first = bound(l1l2_);
  const gobject* key = figure_key();
  // The key was not switched off yet.
  return first && key && !first->is_planned() && !key->is_planned();
}

bool line_angle_angle_replacement_rule::make_replacement() {
  const auto* first = dynamic_cast<const SymAngle*>(bound(l1l2_));
  const auto* key = dynamic_cast<const SymAngle*>(figure_key());
  if (!first || !key) return false;
  const SymScalar s =
      OnceBelowTurn(first->SignedAngleFrom(bound(l2_)) + key->SignedAngleFrom(bound(l1_)));
  set_replacement(gobject_ptr(new SymAngle(bound(l2_), bound(l3_), AngleValue(s, 0), 0, 0)));
  return true;
}

// ---- 5: the opposite side of a rectangle.

rectangle_side_length_replacement_rule::rectangle_side_length_replacement_rule() {
  gpoint* p[4];
  for (int i = 0; i < 4; ++i) p[i] = add(Point());
  for (int i = 0; i < 4; ++i) lines_[i] = add(Line());
  // Line i runs from corner i to corner i + 1.
  add(new gincidence(p[0], lines_[3]));
  for (int i = 0; i < 4; ++i) {
    add(new gincidence(p[i], lines_[i]));
    if (i > 0) add(new gincidence(p[i], lines_[i - 1]));
  }
  set_key(add(new gdistance(p[0], p[1], ZQReal(1))));
  p3_ = p[2];
  p4_ = p[3];
  set_apart(p3_, p4_);
}

bool rectangle_side_length_replacement_rule::check() {
  if (!edge_replacement_rule::check()) return false;
  int right = 0;
  for (int i = 0; i < 4; ++i) {
    if (IsExactRightAngle(bound(lines_[i]), bound(lines_[(i + 1) % 4]))) ++right;
    if (right + (3 - i) < 3) return false;
  }
  return right >= 3;
}

bool rectangle_side_length_replacement_rule::make_replacement() {
  gobject* a = bound(p3_);
  gobject* b = bound(p4_);
  if (!a || !b) return false;
  set_replacement(gobject_ptr(new SymDistance(a, b, ValueOf(figure_key()), true)));
  return true;
}

// ---- 6: a line through two neighbouring corners of an n-gon.

l_through_two_ngon_points_rule::l_through_two_ngon_points_rule() {
  gpoint* p = add(Point());
  gpoint* q = add(Point());
  line_ = add(Line());
  // Only the class matters: the pattern's n-gon has no centre or corners of its own.
  ngon_ = add(new gngon(nullptr, nullptr, 4));
  set_key(add(new gincidence(p, line_)));
  add(new gincidence(q, line_));
  p_corner_ = add(new gngon_point(p, ngon_, 0));
  q_corner_ = add(new gngon_point(q, ngon_, 1));
  set_apart(line_, ngon_);
}

bool l_through_two_ngon_points_rule::check() {
  if (!edge_replacement_rule::check()) return false;
  const auto* p = static_cast<const edge*>(bound(p_corner_));
  const auto* q = static_cast<const edge*>(bound(q_corner_));
  if (!p || !q) return false;
  // Neighbours in the stored order only: corners 0 and n - 1 are no side here.
  const std::int32_t step = relation_index(*q) - relation_index(*p);
  return step == 1 || step == -1;
}

bool l_through_two_ngon_points_rule::make_replacement() {
  const auto* p = static_cast<const edge*>(bound(p_corner_));
  const auto* q = static_cast<const edge*>(bound(q_corner_));
  gobject* l = bound(line_);
  gobject* n = bound(ngon_);
  if (!p || !q || !l || !n) return false;
  set_replacement(gobject_ptr(new gngon_side(l, n, relation_index(*p), relation_index(*q))));
  return true;
}

// ---- 7: an angle to a line that meets another twice.

angle_to_same_line_replacement_rule::angle_to_same_line_replacement_rule() {
  gpoint* a = add(Point());
  gpoint* b = add(Point());
  l1_ = add(Line());
  l2_ = add(Line());
  l3_ = add(Line());
  add(new gincidence(a, l1_));
  add(new gincidence(a, l2_));
  add(new gincidence(b, l1_));
  add(new gincidence(b, l2_));
  set_key(add(new gangle(l1_, l3_, ZQReal(1), 0, 0)));
  set_apart(l2_, l3_);
}

bool angle_to_same_line_replacement_rule::make_replacement() {
  const auto* key = dynamic_cast<const SymAngle*>(figure_key());
  gobject* l1 = bound(l1_);
  gobject* l2 = bound(l2_);
  if (!key || !l1 || !l2) return false;
  auto* angle = new SymAngle(l2, bound(l3_), AngleValue(key->SignedAngleFrom(l1), 0), 0, 0);
  angle->set_orientation(Dot(l1->as_line().normal, l2->as_line().normal) < 0 ? 1 : 0, 1);
  set_replacement(gobject_ptr(angle));
  return true;
}

// ---- 8: a length carried over a congruence.

congruent_distance_replacement_rule::congruent_distance_replacement_rule() {
  gpoint* a = add(Point());
  gpoint* b = add(Point());
  c_ = add(Point());
  d_ = add(Point());
  segments_[0] = gobject_ptr(new gsegment(a, b));
  segments_[1] = gobject_ptr(new gsegment(c_, d_));
  // Inserted, the congruence joins the four points by its links.
  congruence_ = add(new gcongruence4(segments_[0].Get(), segments_[1].Get()));
  set_key(add(new gdistance(a, b, ZQReal(1))));
  set_apart(c_, d_);
}

bool congruent_distance_replacement_rule::check() {
  if (!edge_replacement_rule::check()) return false;
  const auto* k = dynamic_cast<const gcongruence*>(bound(congruence_));
  const gobject* c = bound(c_);
  const gobject* d = bound(d_);
  if (!k || !c || !d) return false;
  for (const gobject* s : {k->first_segment(), k->second_segment()}) {
    const auto* two_ends = dynamic_cast<const gsegment*>(s);
    if (!two_ends) continue;
    const gobject* p = two_ends->end1.Get();
    const gobject* q = two_ends->end2.Get();
    if ((p == c && q == d) || (p == d && q == c)) return true;
  }
  return false;
}

bool congruent_distance_replacement_rule::make_replacement() {
  gobject* c = bound(c_);
  gobject* d = bound(d_);
  if (!c || !d) return false;
  set_replacement(gobject_ptr(new SymDistance(c, d, ValueOf(figure_key()), true)));
  return true;
}

// ---- 9: a direction carried over an angle.

l_angle_direction_rule::l_angle_direction_rule() {
  l1_ = add(Line());
  l2_ = add(Line());
  angle_ = add(new gangle(l1_, l2_, ZQReal(1), 0, 0));
  set_key(add(new gdirection(l1_, s_vector(1, 0), 0)));
  set_apart(l2_, nullptr);
}

bool l_angle_direction_rule::check() {
  const gobject* a = bound(angle_);
  const gobject* key = figure_key();
  return edge_replacement_rule::check() && a && key && !a->is_planned() && !key->is_planned();
}

bool l_angle_direction_rule::make_replacement() {
  const auto* angle = dynamic_cast<const SymAngle*>(bound(angle_));
  const auto* key = dynamic_cast<const SymDirection*>(figure_key());
  gobject* l2 = bound(l2_);
  if (!angle || !key || !l2) return false;
  const SymScalar s = OnceBelowTurn(angle->SignedAngleFrom(bound(l1_)) + key->NormalizedAngle());
  set_replacement(gobject_ptr(new SymDirection(l2, AngleValue(s, 0))));
  return true;
}
