// Tests of the step choice of points and circles on real edge kinds.
// no-unity: it measures with the points' distance function, which the test graph's distance class
// hides in files that declare it by using.
#include "geometry/solver/round_construction_choice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "geometry/solver/construct_c_concentric.h"
#include "geometry/solver/construct_c_d.h"
#include "geometry/solver/construct_c_d_d.h"
#include "geometry/solver/construct_c_d_d_d.h"
#include "geometry/solver/construct_c_radius.h"
#include "geometry/solver/construct_curve_approximation.h"
#include "geometry/solver/construct_ngon.h"
#include "geometry/solver/construct_p_on_curve.h"
#include "geometry/solver/construct_transformation_image.h"
#include "geometry/solver/gangle.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/gconcentric.h"
#include "geometry/solver/gcongruence3.h"
#include "geometry/solver/gcongruence4.h"
#include "geometry/solver/gcoordinates.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gdependency.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/gincidence.h"
#include "geometry/solver/gngon.h"
#include "geometry/solver/gon_curve.h"
#include "geometry/solver/gradius.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/gtangency.h"
#include "geometry/solver/gtransform.h"
#include "support/figure.h"
#include "support/figure_points.h"

namespace {

using figpts::length;
using figpts::place;
using figpts::scales;
using testfigure::figure;

// The step the vertex would get, with the count recomputed as the planner sees it.
template <class Step>
bool gets(gobject& v) {
  v.recount();
  std::unique_ptr<construction> step;
  // A refusal and a yes without a step both count as not getting Step, so the cast below works on
  // a real object. The cast also accepts a class derived from Step, so this is not an exact type
  // check.
  if (!v.choose_construction(step, true) || !step) return false;
  return dynamic_cast<Step*>(step.get()) != nullptr;
}

// Asks with false, which builds no step, so the refusal itself is the answer. The test for a null
// step adds that a refusing call leaves nothing behind.
bool gets_none(gobject& v) {
  v.recount();
  std::unique_ptr<construction> step;
  return !v.choose_construction(step, false) && !step;
}

TEST(RoundChoice, HeldAndFreePoints) {
  figure f;
  gpoint* p = f.point(s_point(0, 0));
  EXPECT_TRUE(gets<null_construction>(*p));
  std::unique_ptr<construction> none;
  EXPECT_TRUE(p->choose_construction(none, false));
  EXPECT_EQ(none, nullptr) << "asking makes nothing";
  // The second argument leaves q free, so its one distance to p is enough to choose a step for it.
  // p was made without that argument and gets the null step with no relation at all.
  gpoint* q = f.point(s_point(1, 0), false);
  f.relation<gdistance>(p, q, ZQReal(1));
  EXPECT_TRUE(gets<construct_c_d>(*q));
  // The hold is the one change since the last check: the distance that placed q a moment ago now
  // leads to a refusal.
  q->set_d(gobject::d_held, true);
  EXPECT_TRUE(gets_none(*q)) << "held, with one relation";
}

TEST(RoundChoice, TwoDistancesToLinesThatCannotCross) {
  figure f;
  // The lines are y = 0 and y = 1, and p asks for distance 0.5 from both. Parallel lines do not
  // rule out the two-distance step, since p can lie midway between them.
  gline* l = f.line(s_line(0, 1, 0));
  gline* m = f.line(s_line(0, 1, -1));
  gpoint* p = f.point(s_point(0, 0.5), false);
  f.relation<gdistance>(p, l, ZQReal(0.5));
  f.relation<gdistance>(p, m, ZQReal(0.5));
  EXPECT_TRUE(gets<construct_c_d_d>(*p));
  // Two points on both lines make them one line.
  gpoint* a = f.point(s_point(0, 0));
  gpoint* b = f.point(s_point(1, 0));
  // a and b lie at y = 0, off the second line, and nothing is solved here. The refusal below
  // therefore comes from the four incidences added to the graph, not from where the lines are
  // drawn.
  for (gpoint* x : {a, b}) {
    f.relation<gincidence>(x, l);
    f.relation<gincidence>(x, m);
  }
  EXPECT_TRUE(gets_none(*p));
}

TEST(RoundChoice, CirclesByRigidityAndConcentricPairs) {
  figure f;
  gpoint* a = f.point(s_point(0, 0));
  gpoint* b = f.point(s_point(4, 0));
  // This circle has a radius of its own, so two relations are enough to place it. The gcircle
  // further down takes its radius from its point and gets a different step.
  gbasic_circle* fixed = f.basic_circle(s_circle(s_point(2, 1), ZQReal(1)));
  f.relation<gdistance>(a, fixed, ZQReal(1));
  f.relation<gincidence>(b, fixed);
  EXPECT_TRUE(gets<construct_c_d_d>(*fixed));

  gpoint* c = f.point(s_point(2, 0), false);
  gpoint* on = f.point(s_point(2, 1), false);
  // No relation is added by hand here: the circle's own concentric and incidence edges, the two
  // that the next test removes, are what its step is chosen from.
  gcircle* free_circle = f.circle(c, on);
  EXPECT_TRUE(gets<construct_c_concentric_d>(*free_circle)) << "its own centre and point";

  gbasic_circle* inner = f.basic_circle(s_circle(s_point(9, 0), ZQReal(1)));
  gbasic_circle* outer = f.basic_circle(s_circle(s_point(9, 0), ZQReal(2)));
  f.relation<gconcentric>(inner, outer);
  // p starts at (10, 0), which is on the inner circle of radius 1 and inside the outer one of
  // radius 2. No point can lie on both circles, as their common centre (9, 0) would have to be at
  // distance 1 and 2 at once.
  gpoint* p = f.point(s_point(10, 0), false);
  f.relation<gincidence>(p, inner);
  gtangency* t = f.relation<gtangency>(p, outer);
  EXPECT_TRUE(gets<construct_c_d_d>(*p)) << "an incidence and a tangency at concentric circles";
  // The tangency has to go before the second incidence comes. Otherwise p would have three
  // relations, and a refusal would say nothing about the pair of incidences.
  f.engine.remove_object(t);
  f.relation<gincidence>(p, outer);
  EXPECT_TRUE(gets_none(*p)) << "on two concentric circles at once";
}

TEST(RoundChoice, ARadiusAsThirdConditionGivesTheStepWithARadius) {
  figure f;
  gpoint* a = f.point(s_point(0, 0));
  gpoint* b = f.point(s_point(4, 0));
  gpoint* c = f.point(s_point(2, 0), false);
  gpoint* on = f.point(s_point(2, 1), false);
  gcircle* circle = f.circle(c, on);
  // Its own edges go: the circle is left with two relations and a radius.
  f.engine.remove_object(circle->concentric_edge.Get());
  // With its own two edges still there, the circle would have five relations instead of the three
  // this test is about.
  f.engine.remove_object(circle->incidence_edge.Get());
  f.relation<gincidence>(a, circle);
  f.relation<gincidence>(b, circle);
  // The radius can be met: the points are 4 apart, so a centre on their bisector at height 1.5 is
  // sqrt(4 + 2.25) = 2.5 from both.
  f.relation<gradius>(circle, ZQReal(2.5));
  EXPECT_TRUE(gets<construct_c_d_d_radius>(*circle));
}

TEST(ThreeDistanceStep, ARadiusInPlaceOfARelationIsNeverFollowed) {
  figure f;
  gpoint* a = f.point(s_point(0, 0));
  gpoint* b = f.point(s_point(4, 0));
  gpoint* c = f.point(s_point(2, 0), false);
  gpoint* on = f.point(s_point(2, 1), false);
  gcircle* circle = f.circle(c, on);
  gincidence* ia = f.relation<gincidence>(a, circle);
  gincidence* ib = f.relation<gincidence>(b, circle);
  gradius* r = f.relation<gradius>(circle, ZQReal(2.5));
  // Built by hand, because the chooser answers two incidences and a radius with
  // construct_c_d_d_radius, as the test above shows. The radius stands where the step expects a
  // third relation to another object.
  construct_c_d_d_d step(circle, ia, ib, r);
  step.prepare();
  EXPECT_FALSE(step.inputs_ready());
  EXPECT_FALSE(step.verify());
  // compute is called although verify has just refused. The step must notice the unusable input
  // itself, report that it is not valid and leave the circle undefined.
  step.compute();
  EXPECT_FALSE(step.valid());
  EXPECT_FALSE(circle->is_defined());
}

TEST(ThreeDistanceStep, ACircleThroughThreePoints) {
  for (double s : {1e-4, 1.0, 1e4}) {
    figure f;
    gpoint* a = f.point(s_point(0, 0));
    gpoint* b = f.point(s_point(4 * s, 0));
    gpoint* p = f.point(s_point(0, 2 * s));
    // The starting circle has centre (s, s) and radius s, so it passes through none of the three
    // points and the step has to change both centre and radius.
    RefCountPtr<gpoint> centre(new gpoint(s_point(s, s)));
    RefCountPtr<gpoint> on(new gpoint(s_point(s, 2 * s)));
    RefCountPtr<gcircle> target(new gcircle(centre.Get(), on.Get()));
    // These edges are made with new rather than through the figure, so the test's own references
    // must keep them alive for as long as the step uses them.
    RefCountPtr<gincidence> e1(new gincidence(a, target.Get()));
    RefCountPtr<gincidence> e2(new gincidence(b, target.Get()));
    RefCountPtr<gincidence> e3(new gincidence(p, target.Get()));
    construct_c_d_d_d step(target.Get(), e1.Get(), e2.Get(), e3.Get());
    step.prepare();
    ASSERT_TRUE(step.verify()) << s;
    step.compute();
    const s_circle c = target->as_circle();
    // The angle at a is a right angle, so the segment from b to p is a diameter. Its midpoint is
    // (2s, s), and the radius is half of sqrt(16 + 4) s, which is sqrt(5) s.
    EXPECT_NEAR(c.centre.x.value / s, 2, 1e-9) << s;
    EXPECT_NEAR(c.centre.y.value / s, 1, 1e-9) << s;
    EXPECT_NEAR(c.radius.value / s, std::sqrt(5.0), 1e-9) << s;
  }
}

TEST(ThreeDistanceStep, ACircleTangentToThreeCirclesOfGivenRadius) {
  for (double s : {1e-4, 1.0, 1e4}) {
    RefCountPtr<gbasic_circle> c[3] = {
        RefCountPtr<gbasic_circle>(new gbasic_circle(s_circle(s_point(0, 0), ZQReal(s)))),
        RefCountPtr<gbasic_circle>(new gbasic_circle(s_circle(s_point(6 * s, 0), ZQReal(s)))),
        RefCountPtr<gbasic_circle>(
            new gbasic_circle(s_circle(s_point(3 * s, 5 * s), ZQReal(1.5 * s))))};
    // The drawn circle has radius s and lies clear of all three: its centre is about 3.35s from
    // the first two, more than the radii's sum 2s, and 3.5s from the third, more than 2.5s. This
    // fixes which kind of contact is expected.
    RefCountPtr<gpoint> centre(new gpoint(s_point(3 * s, 1.5 * s)));
    RefCountPtr<gpoint> on(new gpoint(s_point(3 * s, 2.5 * s)));
    RefCountPtr<gcircle> target(new gcircle(centre.Get(), on.Get()));
    RefCountPtr<gtangency> t[3];
    for (int i = 0; i < 3; ++i)
      t[i] = RefCountPtr<gtangency>(new gtangency(target.Get(), c[i].Get()));
    construct_c_d_d_d step(target.Get(), t[0].Get(), t[1].Get(), t[2].Get());
    step.prepare();
    step.compute();
    ASSERT_TRUE(step.valid()) << s;
    // In units of s the solution has centre (3, 1.25) and radius 2.25. Its centre is 3.25 = 2.25 +
    // 1 from the first two centres and 3.75 = 2.25 + 1.5 from the third. Contact from inside would
    // give the difference of the radii instead.
    for (int i = 0; i < 3; ++i) {
      EXPECT_LT(t[i]->residual().value / s, 1e-9) << s << " circle " << i;
      // Outside each other, as drawn: the centres lie the two radii apart.
      EXPECT_NEAR(distance(target->position(), c[i]->position()).value / s,
                  (target->radius().value + c[i]->radius().value) / s, 1e-9)
          << s << " circle " << i;
    }
  }
}

// A free circle touching three circles from outside, drawn within 1% of a solution whose
// companion of the same kind lies on the same side of the circle about the radical centre (it
// has radius 18.9 where the drawn one has 1): the drawn one is found, at every size and turn,
// and kept while one of the circles is dragged.
TEST(ThreeDistanceStep, TheSolutionNearestTheDrawingIsKeptWhileDragging) {
  const double turns[] = {0, 0.7, 2.9};
  for (double s : {1e-3, 1e-1, 1.0, 1e1, 1e3})
    for (double turn : turns) {
      const double c = std::cos(turn), sn = std::sin(turn);
      // Turns the figure, shifts it by (3, -1) and then scales it. Lengths grow by s alone, so
      // dividing a result by s makes it comparable with the unit figure at any size and turn.
      auto place = [&](double x, double y) {
        return s_point(s * (c * x - sn * y + 3), s * (sn * x + c * y - 1));
      };
      // The drawn circle about (0.7, 0.3) with radius 1; the others touch it at these angles.
      const double angle[3] = {2.5, 0.9, 1.2}, radius[3] = {0.8, 0.2, 1.9};
      RefCountPtr<gbasic_circle> other[3];
      for (int i = 0; i < 3; ++i) {
        // Outside contact with the unit circle puts the centres 1 + radius apart, for example 1.8
        // for the radius 0.8. This makes the circle about (0.7, 0.3) an exact solution by
        // construction.
        const double d = 1 + radius[i];
        other[i] = RefCountPtr<gbasic_circle>(new gbasic_circle(
            s_circle(place(0.7 + d * std::cos(angle[i]), 0.3 + d * std::sin(angle[i])),
                     ZQReal(s * radius[i]))));
      }
      // The centre is off the solution by (0.005, -0.003) and the radius below is 1.008. The
      // drawing is close to the solution without being it, so the first solve has something to
      // correct.
      RefCountPtr<gpoint> centre(new gpoint(place(0.705, 0.297)));
      RefCountPtr<gpoint> on(new gpoint(place(0.705 + 1.008, 0.297)));
      RefCountPtr<gcircle> target(new gcircle(centre.Get(), on.Get()));
      RefCountPtr<gtangency> t[3];
      for (int i = 0; i < 3; ++i)
        t[i] = RefCountPtr<gtangency>(new gtangency(target.Get(), other[i].Get()));
      // One step serves all eleven solves. It is prepared again after each move, and the target it
      // starts from is the circle the previous solve left.
      construct_c_d_d_d step(target.Get(), t[0].Get(), t[1].Get(), t[2].Get());
      const std::string where = "scale " + std::to_string(s) + ", turn " + std::to_string(turn);
      double last_radius = 1;
      // Round 0 solves the drawing as made, and the ten rounds after it each move the third circle
      // first.
      for (int drag = 0; drag <= 10; ++drag) {
        // The third circle moves away along its ray by a fiftieth of its radius per step.
        if (drag > 0) {
          // The distance is counted from the starting place, not from the last one, so moves do
          // not add up rounding. It grows from 2.9 to 3.3 over the ten moves.
          const double d = 1 + radius[2] + 0.04 * drag;
          as_geomobj(other[2].Get())
              ->set_circle(
                  s_circle(place(0.7 + d * std::cos(angle[2]), 0.3 + d * std::sin(angle[2])),
                           ZQReal(s * radius[2])));
        }
        step.prepare();
        step.compute();
        ASSERT_TRUE(step.valid()) << where << ", step " << drag;
        for (int i = 0; i < 3; ++i)
          EXPECT_LT(t[i]->residual().value / s, 1e-9) << where << ", step " << drag;
        const double r = target->radius().value / s;
        // The exact answer is known just for the undisturbed drawing. Later rounds are checked by
        // contact with the three circles and by how little the radius changes.
        if (drag == 0) {
          EXPECT_NEAR(distance(target->position(), place(0.7, 0.3)).value / s, 0, 1e-9) << where;
          EXPECT_NEAR(r, 1, 1e-9) << where;
        }
        // Each step moves the solution a little, never onto its far companion.
        EXPECT_LT(std::fabs(r - last_radius), 0.2) << where << ", step " << drag;
        // Comparing with the previous round lets the radius drift by more than 0.2 over the whole
        // drag, while a jump to the companion, from about 1 to about 19, would still be caught.
        last_radius = r;
      }
    }
}

}  // namespace

namespace {

TEST(RoundChoice, CurvesCornersControlPointsCentresAndDifferences) {
  figure f;
  gellipse* conic = f.add(new gellipse());
  gpoint* p = f.point(s_point(2, 0), false);
  f.relation<gon_curve>(p, conic, kNearestProjection);
  EXPECT_TRUE(gets<construct_p_on_curve>(*p));
  // The point now has two relations to the same conic. The animation decides the step, and the
  // on-curve relation neither blocks it nor brings back the earlier choice.
  f.relation<ganimation>(p, conic, ZQReal(0.5), ZQReal(0), ZQReal(1));
  EXPECT_TRUE(gets<construct_p_animation>(*p)) << "on the curve and animated along it";

  gpoint* centre = f.point(s_point(0, 0));
  gpoint* corner = f.point(s_point(1, 0));
  gngon* ngon = f.add(new gngon(centre, corner, 5));
  gpoint* c2 = f.point(s_point(0, 1), false);
  f.relation<gngon_point>(c2, ngon, 2);
  EXPECT_TRUE(gets<construct_c_ngon_special_point>(*c2));
  gpoint* other_centre = f.point(s_point(0, 0), false);
  // This point is not held, unlike the other points here that get a null step, so the answer comes
  // from the relation to the n-gon.
  f.relation<gngon_center>(other_centre, ngon);
  EXPECT_TRUE(gets<null_construction>(*other_centre)) << "the n-gon places its centre";

  gcurve_approximation* approximation = f.add(new gcurve_approximation(conic, 6, true, false));
  gpoint* control = f.point(s_point(1, 1), false);
  f.relation<gcurve_approximation_point>(control, approximation, 3);
  EXPECT_TRUE(gets<construct_c_curve_approximation_point>(*control));
  // A second relation, to the very curve being approximated, must not change the step the control
  // point already has.
  f.relation<gon_curve>(control, conic, kNearestProjection);
  EXPECT_TRUE(gets<construct_c_curve_approximation_point>(*control)) << "and on its curve";

  gpoint* a = f.point(s_point(0, 0));
  gpoint* b = f.point(s_point(3, 3), false);
  // The vector runs from the first point to the second, so b belongs at a + (1, 2). b is the free
  // one and is placed from a.
  f.relation<gvector_difference>(a, b, s_vector(1, 2));
  EXPECT_TRUE(gets<construct_p_vector_difference>(*b));

  gpoint* c = f.point(s_point(4, 4), false);
  grotation* turn = f.add(new grotation(s_point(1, 1), ZQReal(1)));
  // With a held point this relation defines the transform, as in the image tests. Here the point
  // is free and drawn at (4, 4), away from the centre (1, 1), so it is the point that is placed
  // from the rotation.
  f.relation<gtransform_definition>(turn, c);
  EXPECT_TRUE(gets<construct_p_central_transform>(*c)) << "the centre of its rotation";
  greflection* mirror = f.add(new greflection(s_line(1, 0, 0)));
  gpoint* not_a_centre = f.point(s_point(4, 4), false);
  f.relation<gtransform_definition>(mirror, not_a_centre);
  EXPECT_TRUE(gets_none(*not_a_centre)) << "a reflection has no centre";

  // The steps that write a point take no circle: its radius would be lost.
  gbasic_circle* round = f.basic_circle(s_circle(s_point(9, 9), ZQReal(1)));
  // The same single relation gave the point p a step at the top of this test. What differs here is
  // that the vertex is a circle with a radius.
  f.relation<gon_curve>(round, conic, kNearestProjection);
  EXPECT_TRUE(gets_none(*round));
  gbasic_circle* animated = f.basic_circle(s_circle(s_point(9, 9), ZQReal(1)));
  f.relation<gon_curve>(animated, conic, kNearestProjection);
  // For a point this pair of relations gives the animation step. For a circle it must be refused
  // as well, even though it has one relation more than the case above.
  f.relation<ganimation>(animated, conic, ZQReal(0.5), ZQReal(0), ZQReal(1));
  EXPECT_TRUE(gets_none(*animated)) << "never animated";
}

// A conic of the figure at scale s: turned, moved off the origin, semi-axes 2s and s.
s_ellipse conic_at(double s) {
  return s_ellipse(place(s, 0, 0), place(s, 2, 0), place(s, 0, 1), conic_type::ellipse);
}

// The conic's equation at p: zero on the conic.
double conic_value(const s_ellipse& e, const s_point& p) {
  // C, D and E are stored as half the coefficients of xy, x and y, hence the factors of 2. The
  // value is no distance: it grows with the size of the coefficients, so callers must compare it
  // with another value of the same conic.
  const conic_coefficients k = e.get_coefficients();
  const double x = p.x.value, y = p.y.value;
  return k.A.value * x * x + k.B.value * y * y + 2 * k.C.value * x * y + 2 * k.D.value * x +
         2 * k.E.value * y + k.F.value;
}

TEST(RoundFigures, PointsOnAConicGoAlongTheDiameterThroughWhereTheyWere) {
  for (double s : scales()) {
    figure f;
    gellipse* conic = f.add(new gellipse(conic_at(s)));
    // Held, so the conic stays where it is and the point does the moving.
    conic->set_d(gobject::d_held, true);
    // In the unit figure 1.5² / 4 + 1.2² = 2.0025, so the point starts outside the conic. Dividing
    // by sqrt(2.0025) puts it at about (1.06, 0.85) on the same diameter.
    const s_point start = place(s, 1.5, 1.2);
    gpoint* p = f.point(start, false);
    f.relation<gon_curve>(p, conic, kNearestProjection);
    ASSERT_EQ(f.solve(), constraint_engine::solved) << s;
    const s_ellipse& e = conic->ellipse;
    // The value at the centre sets the measure. A point at q times the conic's radius in its
    // direction has |q² - 1| times this value, so the bound below means the same at every scale.
    const double scale = std::fabs(conic_value(e, e.p0));
    EXPECT_LE(std::fabs(conic_value(e, p->position())), 1e-9 * scale) << "on the conic at " << s;
    // A dragged point goes to the conic along the diameter through it, on its own side.
    const s_vector along = p->position() - e.p0, from = start - e.p0;
    // Dividing out both lengths leaves the sine of the angle between the two directions, which
    // does not depend on s.
    EXPECT_LE(std::fabs(cross(along, from).value), 1e-9 * length(along) * length(from)) << s;
    // The cross product is also zero at the opposite end of the diameter. The positive dot product
    // rules that end out.
    EXPECT_GT(dot(along, from).value, 0) << s;

    // Animated, it goes where the conic's parameter puts it.
    f.relation<ganimation>(p, conic, ZQReal(2.2), ZQReal(0), ZQReal(6));
    ASSERT_EQ(f.solve(), constraint_engine::solved);
    int status = 0;
    EXPECT_LE(length(p->position() - conic->ellipse.point_at(ZQReal(2.2), status)), 1e-9 * s);
  }
}

TEST(RoundFigures, CornersOfARegularPolygonFromItsCentreAndFirstCorner) {
  constexpr double kPi = std::numbers::pi;
  for (std::int32_t n : {3, 5, 8}) {
    for (double s : scales()) {
      figure f;
      gpoint* centre = f.point(place(s, 0.5, 0.5));
      gpoint* corner = f.point(place(s, 2, 0.5));
      gngon* ngon = f.add(new gngon(centre, corner, n));
      f.relation<gngon_center>(centre, ngon);
      std::vector<gpoint*> corners{corner};
      for (std::int32_t i = 1; i < n; ++i) {
        // The free corners start far from their places, so the solve has to move them there.
        // Corner 0 is the held point given to the n-gon and gets no corner relation here.
        corners.push_back(f.point(place(s, 7, -i), false));
        f.relation<gngon_point>(corners.back(), ngon, i);
      }
      ASSERT_EQ(f.solve(), constraint_engine::solved) << n << " at " << s;
      // The expected corners are computed from the centre and first corner as solved. Without
      // these two checks, a solve that moved the whole polygon would go unnoticed.
      EXPECT_LE(length(centre->position() - place(s, 0.5, 0.5)), 1e-12 * s);
      EXPECT_LE(length(corner->position() - place(s, 2, 0.5)), 1e-12 * s);
      const s_vector r = corner->position() - centre->position();
      for (std::int32_t i = 1; i < n; ++i) {
        // Corner i is corner 0 turned by -2πi/n about the centre.
        const double a = -2 * kPi * i / n;
        // The corners run clockwise. For n = 8 and i = 2 the angle is -π/2, so r = (x, y) becomes
        // (y, -x).
        const s_point want(
            centre->position().x.value + std::cos(a) * r.x.value - std::sin(a) * r.y.value,
            centre->position().y.value + std::sin(a) * r.x.value + std::cos(a) * r.y.value);
        EXPECT_LE(length(corners[i]->position() - want), 1e-9 * s) << n << " " << i << " " << s;
      }
    }
  }
}

TEST(RoundFigures, PointsAtAVectorFromAnother) {
  for (double s : scales()) {
    figure f;
    gpoint* a = f.point(place(s, 1, 1));
    gpoint* ahead = f.point(place(s, 9, 9), false);
    gpoint* behind = f.point(place(s, -9, 9), false);
    // The vector is scaled but not turned with the figure. That does no harm, as the checks below
    // compare differences of positions.
    const s_vector v(ZQReal(0.3 * s), ZQReal(-1.1 * s));
    // The free point is second in this relation and first in the next, so the step must add the
    // vector in one case and subtract it in the other.
    f.relation<gvector_difference>(a, ahead, v);   // ahead - a = v
    f.relation<gvector_difference>(behind, a, v);  // a - behind = v
    ASSERT_EQ(f.solve(), constraint_engine::solved);
    EXPECT_LE(length(ahead->position() - (a->position() + v)), 1e-12 * s);
    EXPECT_LE(length(behind->position() - (a->position() - v)), 1e-12 * s);
  }
}

// A congruence vertex stands at the partner of the point it places: a second relation about
// the same place gives two circles with one centre, which place nothing.
TEST(RoundChoice, TwoDistanceTestAndCongruencePartners) {
  figure f;
  gpoint* a = f.point(s_point(0, 0));
  gpoint* b = f.point(s_point(3, 0));
  gpoint* c = f.point(s_point(1, 2));
  gpoint* d = f.point(s_point(2, 4), false);
  gpoint* e = f.point(s_point(5, 5));
  gpoint* g = f.point(s_point(6, 1));
  gsegment* ab = f.add(new gsegment(a, b));
  gsegment* cd = f.add(new gsegment(c, d));
  gsegment* eg = f.add(new gsegment(e, g));
  gcongruence4* k = f.add(new gcongruence4(ab, cd));
  // D's partner here is C as well.
  gcongruence4* k2 = f.add(new gcongruence4(cd, eg));
  gcircle* about_c = f.circle(c, e);
  gcircle* about_a = f.circle(a, e);
  // The table below holds bare pointers, so these references have to outlive it.
  RefCountPtr<edge> to_c(new gdistance(d, c, ZQReal(1)));
  RefCountPtr<edge> to_a(new gdistance(d, a, ZQReal(1)));
  RefCountPtr<edge> on_circle_c(new gincidence(d, about_c));
  RefCountPtr<edge> on_circle_a(new gincidence(d, about_a));
  // The links follow the ends of the two segments in order, so the last is d's and links[2] is
  // c's. While both are open, this link keeps d on the circle about c with the length of ab, 3, as
  // radius.
  edge* link = k->links[3].Get();
  struct Case {
    edge* other;
    bool holds;
    const char* what;
  };
  const Case kCases[] = {
      {to_c.Get(), false, "a distance to the partner"},
      {to_a.Get(), true, "a distance to a point that is not the partner"},
      {on_circle_c.Get(), false, "a circle about the partner"},
      {on_circle_a.Get(), true, "a circle about another point"},
      {k2->links[1].Get(), false, "a second congruence with the same partner"},
  };
  // Distance 1 to c would give circles of radius 3 and 1 about the same centre, which share no
  // point. Distance 1 to a works: the centres are sqrt(5), about 2.24, apart, between 3 - 1 and 3
  // + 1. The answer must not depend on the order of the two edges.
  for (const Case& x : kCases) {
    EXPECT_EQ(two_distance_test(*d, *link, *x.other), x.holds) << x.what;
    EXPECT_EQ(two_distance_test(*d, *x.other, *link), x.holds) << x.what << ", either order";
  }
  // Once the partner's own link is consumed, the vertex is no longer tied to it there.
  k->links[2]->set_a(gobject::a_planned, true);
  // The same pair of edges was refused in the table. The flag is set after the table has run
  // because it changes the answer for this link.
  EXPECT_TRUE(two_distance_test(*d, *link, *to_c)) << "partner's link consumed";

  // A three-point congruence whose point value was last placed at the point tested is not
  // seen as a congruence by it.
  gpoint* apex = f.point(s_point(1, 3), false);
  // Both segments start at the apex, so the congruence asks for equal distances from the apex to b
  // and to g.
  gsegment* to_b = f.add(new gsegment(apex, b));
  gsegment* to_g = f.add(new gsegment(apex, g));
  gcongruence3* k3 = f.add(new gcongruence3(to_b, to_g, apex));
  RefCountPtr<edge> apex_to_b(new gdistance(apex, b, ZQReal(1)));
  EXPECT_FALSE(two_distance_test(*apex, *k3->apex_link, *apex_to_b)) << "the apex pairs with B";
  // Called for its side effect, and its result is dropped: it leaves the congruence anchored at
  // the apex. The edges tested before and after are the same, so the changed answer comes from
  // this call.
  k3->member_query(*k3->first_link);
  ASSERT_EQ(k3->anchor_member(), apex);
  EXPECT_TRUE(two_distance_test(*apex, *k3->apex_link, *apex_to_b)) << "anchored at the apex";
}

}  // namespace
