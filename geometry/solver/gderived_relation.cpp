// Relation vertices of derived objects: their edges, removal, cloning and choice of step.
#include "geometry/solver/gderived_relation.h"

#include "geometry/numeric/line_kernels.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/construct_mid_point.h"
#include "geometry/solver/construct_p_on_curve.h"
#include "geometry/solver/construct_reflection.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_kind.h"

// Ties three members together through a relation vertex with one dependency edge to each, so that
// any one member can be worked out from the others. On attach a missing third member is created
// where the class supports it, then the edges are added to the engine. Later choose_construction
// sees which edge is planned and asks the class's make_step for the matching construction. The
// curve tangent differs: two of its edges run the other way, and its step is the same whichever
// edge is planned.
gderived_relation::~gderived_relation() = default;

std::int32_t gderived_relation::step_class() const {
  return sc_derived_point;
}

void gderived_relation::detach() {
  dependency1.Release();
  dependency2.Release();
  dependency3.Release();
}

void gderived_relation::attach_dependencies(constraint_engine& engine) {
  dependency1 = edge_ptr(new gdependency(this, member1.Get()));
  engine.add_object(dependency1.Get());
  dependency2 = edge_ptr(new gdependency(this, member2.Get()));
  engine.add_object(dependency2.Get());
  dependency3 = edge_ptr(new gdependency(this, member3.Get()));
  engine.add_object(dependency3.Get());
}

// The order matters: attach_dependencies uses member3 as an end of the third edge, so
// complete_members must have filled it in before.
void gderived_relation::attach(constraint_engine& engine) {
  complete_members(engine);
  attach_dependencies(engine);
}

bool gderived_relation::choose_construction(std::unique_ptr<construction>& step, bool create) {
  if (constraint_count() != 4) return false;
  // The number of the member to solve for. A planned third edge wins over a planned second; the
  // first member is the fallback, taken without looking at its edge.
  const int which = dependency3 && dependency3->is_planned()   ? 3
                    : dependency2 && dependency2->is_planned() ? 2
                                                               : 1;
  if (create) step = make_step(which);
  return true;
}

std::int32_t gmidpoint::kind() const {
  return gk_midpoint;
}

// Answers only when p or q is member3, so the pair of both ends gets null here. The line itself
// comes from the search on member1, which receives seen so that it can carry on the same record.
gobject* gmidpoint::line_of_ends(const gobject* p, const gobject* q,
                                 std::vector<const gobject*>& seen) const {
  if (!member3 || (p != member3.Get() && q != member3.Get())) return nullptr;
  const gbasic_geomobj* end = as_geomobj(member1.Get());
  gobject* line = end ? end->line_through_points(member2.Get(), seen) : nullptr;
  // The line of the ends passes through the other point only when it is a member or lies on
  // that line; any other point would get a line that misses it.
  const gobject* other = p == member3.Get() ? q : p;
  const gbasic_geomobj* o = as_geomobj(other);
  const bool member = other == member1.Get() || other == member2.Get() || other == member3.Get();
  return line && (member || (o && o->is_incident_to(line))) ? line : nullptr;
}

// The target is the third argument each time. The midpoint comes from both ends; an end comes from
// the midpoint and the other end, which is why m moves to the front. With a at 0 and m at 2, b
// lies at 4.
std::unique_ptr<construction> gmidpoint::make_step(int which) {
  gobject* a = member1.Get();
  gobject* b = member2.Get();
  gobject* m = member3.Get();
  if (which == 3) return std::make_unique<construct_mid_point>(a, b, m, 1);
  if (which == 2) return std::make_unique<construct_mid_point>(m, a, b, 0);
  return std::make_unique<construct_mid_point>(m, b, a, 0);
}

std::int32_t gproportionalpoint::kind() const {
  return gk_proportional_point;
}

// The last argument is the zero-based place of the member being solved for: 2 for member3, 1 for
// member2, 0 for member1. A known member3 is passed first, as for the midpoint.
std::unique_ptr<construction> gproportionalpoint::make_step(int which) {
  gobject* a = member1.Get();
  gobject* b = member2.Get();
  gobject* x = member3.Get();
  if (which == 3) return std::make_unique<construct_proportional_point>(a, b, x, this, 2);
  if (which == 2) return std::make_unique<construct_proportional_point>(x, a, b, this, 1);
  return std::make_unique<construct_proportional_point>(x, b, a, this, 0);
}

std::int32_t gperpendicular_bisector::kind() const {
  return gk_perpendicular_bisector;
}

void gperpendicular_bisector::complete_members(constraint_engine& engine) {
  // A third member given beforehand is kept. Otherwise the line is computed from the current
  // positions of the first two, so both must be set and placed.
  if (member3) return;
  const s_line l =
      perpendicular_bisector(member1->position(), member2->position(), s_line(1, 0, 0));
  member3 = gobject_ptr(new gline(l));
  engine.add_object(member3.Get());
}

std::unique_ptr<construction> gperpendicular_bisector::make_step(int which) {
  gobject* a = member1.Get();
  gobject* b = member2.Get();
  gobject* l = member3.Get();
  if (which == 3) return std::make_unique<construct_perpendicular_bisector>(a, b, l);
  // Each end is the mirror image of the other in the bisector: with a at (0, 0) and the line x =
  // 1, b is (2, 0).
  if (which == 2) return std::make_unique<construct_reflection>(a, l, b);
  return std::make_unique<construct_reflection>(b, l, a);
}

std::int32_t gangle_bisector::kind() const {
  return gk_angle_bisector;
}

void gangle_bisector::complete_members(constraint_engine& engine) {
  if (member3) return;
  // Two crossing lines have two bisectors. The sides passed here are the same ones make_step
  // passes when it solves for the line, so the initial line and the later construction must keep
  // agreeing on them.
  const s_line l = angle_bisector_line(member1->as_line(), side1, member2->as_line(), side2);
  member3 = gobject_ptr(new gline(l));
  engine.add_object(member3.Get());
}

std::unique_ptr<construction> gangle_bisector::make_step(int which) {
  gobject* a = member1.Get();
  gobject* b = member2.Get();
  gobject* l = member3.Get();
  if (which == 3) return std::make_unique<construct_angle_bisector_mid_line>(a, b, side1, side2, l);
  // The sides are not needed here, because reflecting one line in either of the two bisectors
  // gives the other line.
  if (which == 2) return std::make_unique<construct_reflection>(a, l, b);
  return std::make_unique<construct_reflection>(b, l, a);
}

std::int32_t gcurve_tangent::kind() const {
  return gk_curve_tangent;
}

// For member1 and member2 the relation is the second end of the edge, not the first as in the base
// class; only the edge to member3 keeps the usual direction.
void gcurve_tangent::attach_dependencies(constraint_engine& engine) {
  dependency1 = edge_ptr(new gdependency(member1.Get(), this));
  engine.add_object(dependency1.Get());
  dependency2 = edge_ptr(new gdependency(member2.Get(), this));
  engine.add_object(dependency2.Get());
  dependency3 = edge_ptr(new gdependency(this, member3.Get()));
  engine.add_object(dependency3.Get());
}

// Extends the mark only when the base class has just set it. The edges and member3 are marked,
// while member1 and member2 are left alone.
bool gcurve_tangent::propagate_removal() {
  if (!gderived_relation::propagate_removal()) return false;
  // The tangent line goes with its relation.
  for (const edge_ptr& d : {dependency1, dependency2, dependency3})
    if (d) d->set_a(a_removal_mark, true);
  if (member3) member3->set_a(a_removal_mark, true);
  return true;
}

// When member1 and member3 are both flagged or derived from flagged objects, the relation and
// member2 become derived as well. If either is not, nothing changes.
void gcurve_tangent::propagate_flag_derived() {
  auto marked = [](const gobject_ptr& m) {
    return m && (m->is_flagged() || m->has_c(c_flag_derived));
  };
  if (!marked(member1) || !marked(member3)) return;
  set_c(c_flag_derived, true);
  if (member2) member2->set_c(c_flag_derived, true);
}

// The requested member number is ignored: member3 is constructed from the other two in every case.
std::unique_ptr<construction> gcurve_tangent::make_step(int) {
  return std::make_unique<construct_curve_tangent>(member1.Get(), member2.Get(), member3.Get());
}
