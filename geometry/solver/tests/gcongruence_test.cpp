// Tests of congruence vertices: the step each link calls for, the values the links expect, whole
// figures solved with them, cloning and removal.
#include "geometry/solver/gcongruence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "geometry/numeric/line_kernels.h"
#include "geometry/solver/construct_congruence_endpoint.h"
#include "geometry/solver/construct_congruence_midpoint.h"
#include "geometry/solver/gcongruence3.h"
#include "geometry/solver/gcongruence4.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gincidence.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gsegment.h"
#include "support/figure.h"
#include "support/figure_points.h"

namespace {

using figpts::length;
using figpts::place;
using figpts::scales;
using testfigure::figure;

// Two segments AB and CD under a four-point congruence; A, B, C held, D free unless asked.
struct quad {
  // AB is 3 units long and CD about 2.24, so the congruence does not hold at the start and solving
  // has to move something. The segments come before the vertex that links their ends. The third
  // argument of point() holds the point, hence the negated flag for D.
  explicit quad(double s = 1, bool d_free = true) {
    a = f.point(place(s, 0, 0));
    b = f.point(place(s, 3, 0));
    c = f.point(place(s, 1, 2));
    d = f.point(place(s, 2, 4), !d_free);
    ab = f.add(new gsegment(a, b));
    cd = f.add(new gsegment(c, d));
    k = f.add(new gcongruence4(ab, cd));
  }
  figure f;
  gpoint *a, *b, *c, *d;
  gsegment *ab, *cd;
  gcongruence4* k;
};

// Segments AB and AC from the apex A under a three-point congruence; B and C held.
struct triangle {
  // AB is about 2.06 units and AC 2.5, so the apex starts off the bisector of BC, which is the
  // line x = 1. The congruence receives the shared apex explicitly along with both segments.
  explicit triangle(double s = 1, bool apex_free = true) {
    a = f.point(place(s, 0.5, 2), !apex_free);
    b = f.point(place(s, 0, 0));
    c = f.point(place(s, 2, 0));
    ab = f.add(new gsegment(a, b));
    ac = f.add(new gsegment(a, c));
    k = f.add(new gcongruence3(ab, ac, a));
  }
  figure f;
  gpoint *a, *b, *c;
  gsegment *ab, *ac;
  gcongruence3* k;
};

// The step the congruence gives once the link at index i is consumed, as the planner does.
std::unique_ptr<construction> step_after(gcongruence& k, std::int32_t i) {
  k.recount();
  std::unique_ptr<construction> none;
  EXPECT_FALSE(k.choose_construction(none, true)) << "no step before a link is consumed";
  k.link(i)->set_a(gobject::a_planned, true);
  // Marking the link is not enough; the vertex's count must also drop by the link's weight, or the
  // choice would still see the link as open.
  k.adjust_constraint_count(-k.link(i)->degree_weight());
  std::unique_ptr<construction> step;
  EXPECT_TRUE(k.choose_construction(step, true));
  return step;
}

TEST(Congruence4, EachConsumedLinkGetsTheOtherSegmentsLengthFromItsPartner) {
  // Each row names the consumed link, the two ends of the other segment, whose distance is taken
  // over, and the partner the moved point is placed around.
  struct Case {
    std::int32_t link;
    std::int32_t a, b, anchor;  // points: 0 A, 1 B, 2 C, 3 D
  };
  // First row: link 0 belongs to A, so the length comes from C and D and A is placed around B.
  // Rows 2 and 3 mirror this, with the length of AB going to C or D.
  const Case kCases[] = {{0, 2, 3, 1}, {1, 2, 3, 0}, {2, 0, 1, 3}, {3, 0, 1, 2}};
  for (const Case& c : kCases) {
    quad q;
    gpoint* pts[] = {q.a, q.b, q.c, q.d};
    std::unique_ptr<construction> step = step_after(*q.k, c.link);
    // dynamic_cast of a null step gives null too, so the assertion below catches both a refused
    // choice and a step of another class.
    auto* e = dynamic_cast<construct_congruence_endpoint*>(step.get());
    ASSERT_NE(e, nullptr) << c.link;
    EXPECT_EQ(e->end1(), pts[c.a]) << c.link;
    EXPECT_EQ(e->end2(), pts[c.b]) << c.link;
    EXPECT_EQ(e->anchor(), pts[c.anchor]) << c.link;
    EXPECT_EQ(e->relation(), q.k->link(c.link)) << c.link;
    EXPECT_EQ(e->target().Get(), q.k->link(c.link)) << "the link is the step's target";
    EXPECT_EQ(q.k->partner_point(pts[c.link]), pts[c.anchor]);
  }
}

TEST(Congruence3, TheApexGoesOnTheBisectorAndAnEndAroundTheApex) {
  triangle t;
  ASSERT_EQ(t.k->first_end.Get(), t.b);
  ASSERT_EQ(t.k->second_end.Get(), t.c);
  {
    std::unique_ptr<construction> step = step_after(*t.k, 0);
    auto* m = dynamic_cast<construct_congruence_midpoint*>(step.get());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->end1(), t.b);
    EXPECT_EQ(m->end2(), t.c);
    // For the apex the target is the congruence itself, whereas an endpoint step targets the
    // consumed link.
    EXPECT_EQ(m->target().Get(), t.k);
  }
  struct Case {
    std::int32_t link;
    gobject* length_end;
  };
  // Link 1 is B's and link 2 is C's; each takes the length from the apex to the opposite end.
  for (const Case& c : {Case{1, t.c}, Case{2, t.b}}) {
    triangle u;
    std::unique_ptr<construction> step = step_after(*u.k, c.link);
    auto* e = dynamic_cast<construct_congruence_endpoint*>(step.get());
    ASSERT_NE(e, nullptr) << c.link;
    EXPECT_EQ(e->end1(), u.a);
    // length_end points into figure t while the step was made in u, so it is used just to tell
    // which of the two ends is meant and is mapped onto u's own points.
    EXPECT_EQ(e->end2(), c.length_end == t.c ? u.c : u.b) << c.link;
    EXPECT_EQ(e->anchor(), u.a);
    EXPECT_EQ(e->relation(), u.k->link(c.link));
  }
  EXPECT_EQ(t.k->partner_point(t.b), t.a);
  EXPECT_EQ(t.k->partner_point(t.c), t.a);
  // The apex has two possible partners; the first segment's far end is the one returned.
  EXPECT_EQ(t.k->partner_point(t.a), t.b);
}

TEST(Congruence, LinksMadeOnAttachWithTheirKindsAndWeights) {
  quad q;
  for (std::int32_t i = 0; i < 4; ++i) {
    ASSERT_NE(q.k->link(i), nullptr);
    EXPECT_EQ(q.k->link(i)->kind(), gk_distance);
    EXPECT_EQ(q.k->link(i)->degree_weight(), 1);
    // Before any step is computed a link's distance is 0, whatever the current lengths are.
    EXPECT_EQ(q.k->link(i)->target_value().value, 0);
    // A link runs from the point to the congruence vertex, not from point to point, so the vertex
    // has to stand in for the partner when a link is evaluated.
    EXPECT_EQ(q.k->link(i)->second_end(), q.k);
  }
  EXPECT_EQ(q.k->link(0)->first_end(), q.a);
  EXPECT_EQ(q.k->link(3)->first_end(), q.d);
  // Each link goes to the front: the last made comes first.
  EXPECT_EQ(q.f.engine.objects().first(), q.k->link(3));
  triangle t;
  // The apex link is an incidence because the apex lies on a line, the bisector; the end links are
  // distances.
  EXPECT_EQ(t.k->apex_link->kind(), gk_incidence);
  EXPECT_EQ(t.k->first_link->kind(), gk_distance);
  EXPECT_EQ(t.k->second_link->first_end(), t.c);
  EXPECT_EQ(t.k->ce_type(), ce_congruence);
  EXPECT_EQ(t.k->step_class(), ce_congruence);
}

TEST(Congruence, TheValueEachLinkExpects) {
  quad q;
  gpoint* pts[] = {q.a, q.b, q.c, q.d};
  // Partners by index: A with B, and C with D.
  const int partner[] = {1, 0, 3, 2};
  for (int i = 0; i < 4; ++i) {
    // The answer is stored in the vertex itself, and the next query overwrites it. It has to be
    // read before another link asks.
    q.k->member_query(*q.k->link(i));
    EXPECT_EQ(q.k->shape_kind(), gk_point);
    EXPECT_EQ(q.k->position(), pts[partner[i]]->position()) << i;
    EXPECT_EQ(q.k->anchor_member(), pts[partner[i]]);
  }
  const s_point before = q.k->position();
  // This incidence belongs to segment AB, not to the congruence, so the vertex still shows the
  // answer to link 3, which is C's position.
  q.k->member_query(*q.ab->incidence1);
  EXPECT_EQ(q.k->position(), before) << "other relations leave it alone";

  triangle t;
  t.k->member_query(*t.k->second_link);
  EXPECT_EQ(t.k->position(), t.a->position());
  EXPECT_EQ(t.k->anchor_member(), t.a);
  // The same vertex now changes shape from a point to a line, and a line has no anchor point.
  t.k->member_query(*t.k->apex_link);
  EXPECT_EQ(t.k->shape_kind(), gk_line);
  EXPECT_EQ(t.k->anchor_member(), nullptr);
  const s_line l = t.k->as_line();
  // Equal and opposite distances put the midpoint of BC on the line. Together with the normal's
  // direction, checked below, that makes it the perpendicular bisector; here B and C are each 1
  // away.
  EXPECT_NEAR(signed_distance(t.b->position(), l).value, -signed_distance(t.c->position(), l).value,
              1e-12);
  const s_vector bc = t.c->position() - t.b->position();
  // The dot product equals |BC| = 2 just when the unit normal points from B to C; the reverse
  // direction would give -2.
  EXPECT_NEAR(dot(l.normal, bc).value, length(bc), 1e-12) << "the unit normal runs along BC";
}

TEST(CongruenceSteps, EndpointAndMidpointValues) {
  quad q;
  // Link 3 is D's, so the step reads the length of AB and places D around C.
  std::unique_ptr<construction> step = step_after(*q.k, 3);
  step->prepare();
  EXPECT_FALSE(step->ambiguous());
  EXPECT_NEAR(q.k->link(3)->target_value().value, 3, 1e-12) << "|AB|";
  EXPECT_EQ(q.k->position(), q.c->position());
  // A segment of length 0 gives the distance 0.
  q.b->set_point_value(q.a->position());
  step->compute();
  EXPECT_EQ(q.k->link(3)->target_value().value, 0);
  EXPECT_TRUE(step->valid());
  // An undefined end leaves the link undefined and the vertex unknown.
  q.a->set_a(gobject::a_defined, false);
  // The caller is expected to ask inputs_ready() and take skip() when it fails; skip() then clears
  // the defined mark of the link and the known mark of the vertex instead of leaving old values in
  // force.
  EXPECT_FALSE(step->inputs_ready());
  step->skip();
  EXPECT_FALSE(q.k->link(3)->is_defined());
  EXPECT_FALSE(q.k->has_c(gobject::c_known));

  triangle t;
  std::unique_ptr<construction> mid = step_after(*t.k, 0);
  mid->prepare();
  const s_line l = t.k->as_line();
  EXPECT_NEAR(signed_distance(t.b->position(), l).value + signed_distance(t.c->position(), l).value,
              0, 1e-12);
  // Coincident ends keep the line's normal through their place.
  t.c->set_point_value(t.b->position());
  mid->compute();
  EXPECT_NEAR(dot(t.k->as_line().normal, l.normal).value, 1, 1e-12);
  EXPECT_NEAR(signed_distance(t.b->position(), t.k->as_line()).value, 0, 1e-12);
}

TEST(CongruenceSolve, TheFreeEndOfTheSecondSegmentTakesTheFirstLength) {
  for (double s : scales()) {
    quad q(s);
    // Taken before solving, since solve() moves D. It runs along (1, 2).
    const s_vector along = q.d->position() - q.c->position();
    ASSERT_EQ(q.f.solve(), constraint_engine::solved) << s;
    const s_vector cd = q.d->position() - q.c->position();
    // D should end near (2.34, 4.68): C at (1, 2) plus 3 / 2.236 times (1, 2).
    EXPECT_NEAR(length(cd) / s, 3, 1e-9) << s;
    // D stays on its segment's line through C, on the side where it was.
    EXPECT_NEAR(std::fabs(cross(cd, along).value) / (length(cd) * length(along)), 0, 1e-9) << s;
    // The cross product is also zero for a D on the far side of C, so the sign of the dot product
    // is needed to rule that out.
    EXPECT_GT(dot(cd, along).value, 0) << s;
    EXPECT_EQ(q.a->position(), place(s, 0, 0));
    // Dragging B changes the length D follows.
    q.b->drag_to(place(s, 5, 0) - place(s, 3, 0));
    ASSERT_EQ(q.f.solve(), constraint_engine::solved) << s;
    EXPECT_NEAR(length(q.d->position() - q.c->position()) / s, 5, 1e-9) << s;
  }
}

TEST(CongruenceSolve, TheFreeApexGoesOntoThePerpendicularBisector) {
  for (double s : scales()) {
    triangle t(s);
    const s_point before = t.a->position();
    ASSERT_EQ(t.f.solve(), constraint_engine::solved) << s;
    const double ab = length(t.a->position() - t.b->position());
    const double ac = length(t.a->position() - t.c->position());
    EXPECT_NEAR((ab - ac) / s, 0, 1e-9) << s;
    // It moves as little as it can: straight across to the bisector.
    const s_vector moved = t.a->position() - before;
    // The product of two lengths is divided by s * s. Zero means the move runs parallel to BC,
    // hence at right angles to the bisector.
    EXPECT_NEAR(std::fabs(cross(moved, t.c->position() - t.b->position()).value) / (s * s), 0, 1e-9)
        << s;
    // The apex goes from (0.5, 2) to (1, 2), so it moves 0.5 and both sides become about 2.24.
    EXPECT_NEAR(length(moved) / s, 0.5, 1e-9) << s;
  }
}

TEST(CongruenceSolve, AFreeEndOfAThreePointCongruenceGoesAroundTheApex) {
  for (double s : scales()) {
    figure f;
    gpoint* a = f.point(place(s, 0.5, 2));
    gpoint* b = f.point(place(s, 0, 0));
    // Here C is free and the apex held, the reverse of the triangle fixture. The link solved is
    // then an end's distance and not the apex's incidence.
    gpoint* c = f.point(place(s, 2, 0), false);
    gsegment* ab = f.add(new gsegment(a, b));
    gsegment* ac = f.add(new gsegment(a, c));
    f.add(new gcongruence3(ab, ac, a));
    const s_vector along = c->position() - a->position();
    ASSERT_EQ(f.solve(), constraint_engine::solved) << s;
    const s_vector now = c->position() - a->position();
    // |AC| shrinks from 2.5 to |AB|, about 2.06, along the old ray from A, which brings C to about
    // (1.74, 0.35).
    EXPECT_NEAR(length(now) / s, std::hypot(0.5, 2), 1e-9) << s;
    EXPECT_NEAR(std::fabs(cross(now, along).value) / (length(now) * length(along)), 0, 1e-9) << s;
    EXPECT_GT(dot(now, along).value, 0) << s;
  }
}

TEST(CongruenceClone, ATrialCopyHoldsEachCongruenceOnce) {
  quad q;
  triangle t;
  for (figure* f : {&q.f, &t.f}) {
    gob_list target;
    // Every object is cloned in list order, so links are reached as well as the vertex, and each
    // can ask for a copy of the congruence.
    f->engine.objects().for_each([&](gobject& o) { o.clone_into(target); });
    int congruences = 0;
    gcongruence* copy = nullptr;
    target.for_each([&](gobject& o) {
      if (InFamily(o, graph_family::congruence)) {
        ++congruences;
        copy = as_gcongruence(&o);
      }
    });
    EXPECT_EQ(congruences, 1) << "each link asked for it, one copy made";
    ASSERT_NE(copy, nullptr);
    // The cast gives both branches of the conditional the common base type, as the two vertex
    // classes are otherwise unrelated pointers.
    const gcongruence* original = f == &q.f ? static_cast<gcongruence*>(q.k) : t.k;
    EXPECT_EQ(copy, original->clone());
    EXPECT_EQ(copy->first_segment(), original->first_segment()->clone());
    EXPECT_EQ(copy->second_segment(), original->second_segment()->clone());
    // Checks both directions: the copied vertex points to the copied links, and those links point
    // back to the copy, not to the original.
    for (std::int32_t i = 0; i < copy->link_count(); ++i) {
      ASSERT_NE(copy->link(i), nullptr) << i;
      EXPECT_EQ(copy->link(i), original->link(i)->clone()) << "the list's own copy of the link";
      EXPECT_EQ(copy->link(i)->second_end(), copy);
    }
    EXPECT_EQ(copy->word_c(), original->word_c());
    // The originals remember their copies until told otherwise, so this is needed before they are
    // cloned into another list.
    f->engine.objects().for_each([](gobject& o) { o.forget_clone(); });
  }
  auto* apex_copy = dynamic_cast<gcongruence3*>(t.k->clone());
  EXPECT_EQ(apex_copy, nullptr) << "forgotten";
  gob_list again;
  // One call on the vertex is enough to bring along its apex and ends, as the clone() checks below
  // show.
  apex_copy = dynamic_cast<gcongruence3*>(t.k->clone_into(again));
  ASSERT_NE(apex_copy, nullptr);
  EXPECT_EQ(apex_copy->apex.Get(), t.a->clone());
  EXPECT_EQ(apex_copy->first_end.Get(), t.b->clone());
  t.f.engine.objects().for_each([](gobject& o) { o.forget_clone(); });
}

TEST(CongruenceRemoval, GoesWithASegmentEndAndRefusesBadShapes) {
  {
    quad q;
    // The call names a point but returns the kind of the congruence that goes with it. AB does not
    // touch D and stays.
    EXPECT_EQ(q.f.engine.remove_object(q.d), gk_congruence4);
    EXPECT_TRUE(q.k->is_removed());
    for (std::int32_t i = 0; i < 4; ++i) EXPECT_TRUE(q.k->link(i)->is_removed()) << i;
    EXPECT_FALSE(q.ab->is_removed());
  }
  {
    triangle t;
    EXPECT_EQ(t.f.engine.remove_object(t.c), gk_congruence3);
    EXPECT_TRUE(t.k->is_removed());
    EXPECT_FALSE(t.ab->is_removed());
  }
  figure f;
  gpoint* a = f.point(s_point(0, 0));
  gpoint* b = f.point(s_point(1, 0));
  gpoint* c = f.point(s_point(0, 1));
  gsegment* ab = f.add(new gsegment(a, b));
  gsegment* ac = f.add(new gsegment(a, c));
  // The RefCountPtr holds a reference of its own, so a vertex the engine refuses is still released
  // when the test ends.
  RefCountPtr<gcongruence3> not_shared(new gcongruence3(ab, ac, b));
  EXPECT_FALSE(f.engine.add_object(not_shared.Get())) << "B is no end of AC";
  RefCountPtr<gcongruence3> same(new gcongruence3(ab, ab, a));
  EXPECT_FALSE(f.engine.add_object(same.Get())) << "one segment twice";
  RefCountPtr<gcongruence4> over_points(new gcongruence4(a, ab));
  EXPECT_FALSE(f.engine.add_object(over_points.Get())) << "a point is no segment";
  RefCountPtr<gcongruence4> sharing(new gcongruence4(ab, ac));
  EXPECT_FALSE(f.engine.add_object(sharing.Get())) << "a common end needs three points";
  // The same two segments are accepted with their true common end, so the refusals above come from
  // the shapes and not from the segments. The temporary pointer lives until the statement ends,
  // keeping the vertex alive throughout the call.
  EXPECT_TRUE(f.engine.add_object(RefCountPtr<gcongruence3>(new gcongruence3(ab, ac, a)).Get()));
}

TEST(CongruenceMarks, ChosenWithBothSegmentsAndDependentWithItsLinks) {
  quad q;
  q.ab->set_c(gobject::c_flagged, true);
  q.k->propagate_flag_derived();
  EXPECT_FALSE(q.k->has_c(gobject::c_flag_derived)) << "one segment chosen";
  // A derived mark on CD counts as much as a direct one on AB; what matters is that both segments
  // carry one or the other.
  q.cd->set_c(gobject::c_flag_derived, true);
  q.k->propagate_flag_derived();
  EXPECT_TRUE(q.k->has_c(gobject::c_flag_derived)) << "one chosen, one derived";
  // The vertex gets the removal mark, while its links get the weaker orphan mark as parts that
  // would go with it.
  q.k->mark_dependent();
  EXPECT_TRUE(q.k->has_a(gobject::a_removal_mark));
  for (std::int32_t i = 0; i < 4; ++i) EXPECT_TRUE(q.k->link(i)->has_a(gobject::a_orphan_mark));
}

TEST(CongruenceGroups, SegmentsJoinedThroughCongruencesShareADenseNumber) {
  figure f;
  gpoint* p[8];
  for (int i = 0; i < 8; ++i) p[i] = f.point(s_point(i, i * i));
  gsegment* s[6];
  // s[i] joins p[i] to p[i + 2], so neighbouring segments share no end, as a four-point congruence
  // requires.
  for (int i = 0; i < 6; ++i) s[i] = f.add(new gsegment(p[i], p[i + 1 < 8 ? i + 2 : 0]));
  gsegment* loose = f.add(new gsegment(p[0], p[7]));
  // Chains made out of order: {s4, s5} first, then {s0, s1} and {s1, s2} meeting at s1.
  gcongruence* k45 = f.add(new gcongruence4(s[4], s[5]));
  f.add(new gcongruence4(s[1], s[2]));
  // Numbers follow the order in which the chains were inserted, not the order of the segments.
  EXPECT_EQ(s[4]->congruence_group, 1);
  EXPECT_EQ(s[1]->congruence_group, 2);
  // Joins s0 to the chain that already holds s1, so no third number appears. s3 is in no
  // congruence and keeps 0.
  f.add(new gcongruence4(s[0], s[1]));
  struct Case {
    int segment;
    std::int32_t group;
  };
  for (const Case& c : {Case{4, 1}, Case{5, 1}, Case{0, 2}, Case{1, 2}, Case{2, 2}, Case{3, 0}})
    EXPECT_EQ(s[c.segment]->congruence_group, c.group) << c.segment;
  EXPECT_EQ(loose->congruence_group, 0);
  // Without the first chain the numbers close up from 1 at the next insertion.
  f.engine.remove_object(k45);
  // This insertion triggers the new numbering: the chain s0 to s2 drops from 2 to 1, the new pair
  // gets 2, and s4, now in no congruence, returns to 0.
  f.add(new gcongruence4(s[3], loose));
  for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{4, 0}})
    EXPECT_EQ(s[c.segment]->congruence_group, c.group) << c.segment;
  EXPECT_EQ(loose->congruence_group, 2);
}

// A held numbering numbers nothing until the outermost release, which numbers as the last
// insertion would have; a hold with no congruence inserted leaves the numbers alone.
TEST(CongruenceGroups, AHeldNumberingRunsOnceAtTheOutermostRelease) {
  figure f;
  gpoint* p[6];
  for (int i = 0; i < 6; ++i) p[i] = f.point(s_point(i, i * i));
  gsegment* s[4];
  for (int i = 0; i < 4; ++i) s[i] = f.add(new gsegment(p[i], p[i + 2]));
  f.engine.hold_congruence_numbering(true);
  // Holds nest, so the first release below just undoes this one and the numbers are still 0 after
  // it.
  f.engine.hold_congruence_numbering(true);
  f.add(new gcongruence4(s[2], s[3]));
  f.add(new gcongruence4(s[0], s[1]));
  f.engine.hold_congruence_numbering(false);
  for (gsegment* segment : s) EXPECT_EQ(segment->congruence_group, 0);
  f.engine.hold_congruence_numbering(false);
  // The pair {s2, s3} was inserted first and gets 1, though its indices are higher, the same
  // result as numbering at each insertion.
  for (const auto& [segment, group] : {std::pair{0, 2}, {1, 2}, {2, 1}, {3, 1}})
    EXPECT_EQ(s[segment]->congruence_group, group) << segment;
  // A value no numbering would give here, planted so that an unwanted run at the release would
  // show by overwriting it.
  s[0]->congruence_group = 7;
  f.engine.hold_congruence_numbering(true);
  f.engine.hold_congruence_numbering(false);
  EXPECT_EQ(s[0]->congruence_group, 7);
}

}  // namespace
