// Tests of the symbolic circle from three conditions: for each configuration of known points,
// circles and lines, at several sizes and turns, the exact circle is the one the numeric step
// placed, meets every condition to rounding, and has the radius worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "geometry/numeric/tests/support/scaled_cases.h"
#include "geometry/solver/construct_c_d_d_d.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/gincidence.h"
#include "geometry/solver/gtangency.h"
#include "geometry/symbolic/SymCircle.h"
#include "geometry/symbolic/SymConstructCDDD.h"
#include "geometry/symbolic/SymDistance.h"
#include "geometry/symbolic/tests/support/CircleTarget.h"
#include "geometry/symbolic/tests/support/StepFigure.h"

namespace three_conditions_test {

using step_figure::StepFigure;

// The kind decides how the numbers of a ConditionObject are read, which object is built from them
// and how its distance from the exact circle is measured at the end.
enum class KnownKind { point, circle, line };
// Each value stands for one relation type in the test: on for gincidence, touches for gtangency,
// at_distance for SymDistance.
enum class ConditionKind { on, touches, at_distance };

// One known object in unit coordinates: a point, a circle (x, y, r) or the line through (x, y)
// with normal (nx, ny).
struct ConditionObject {
  KnownKind kind;
  // The third number is a radius for a circle and the x part of the normal for a line; ny is read
  // for lines alone. A normal may have any length, as (3, 4) has in the triangle cases, so whoever
  // measures a distance from the line must divide by that length.
  double x, y, r_or_nx, ny;
  ConditionKind condition;
  // Read for at_distance only, in unit coordinates, so it is multiplied by the scale along with
  // the figure.
  double distance;
};

// A row is written at unit size without any turn; the test places it at each scale and turn. A
// want_r of -1 marks a row without a radius worked out by hand, and that one check is then left
// out.
struct ThreeConditionCase {
  const char* what;
  ConditionObject known[3];
  // Drawn near the wanted circle, which has radius want_r.
  double x, y, r, want_r;
  // Index pairs (point, line) that are incident, -1 for none.
  int point_on_line[2];
};

// The centres (0, 0), (2, 0) and (1, √3) are 2 apart, so the three unit circles touch in pairs.
// Their common middle is 2/√3 from each centre, which gives the radii 2/√3 - 1 = 0.155 between
// them and 2/√3 + 1 = 2.155 round them.
const double kThreeConditionS3 = std::sqrt(3.0);
// In the corner case the wanted centre is (r, r), and touching the circle of radius 2 about (2, 2)
// asks for √2(2 - r) = 2 + r, so r = 2(3 - 2√2) = 0.343.
const double kThreeConditionS2 = std::sqrt(2.0);

// For two touching circles standing on a line, the small one between them has 1/√r = 1/√r1 +
// 1/√r2: radii 4 and 1 give 1/2 + 1 = 3/2, so r = 4/9, and two unit circles give r = 1/4. A
// distance comes off the plain radius: 2.5 - 0.5 = 2 for the three points, 1 - 0.25 = 0.75 for the
// triangle.
const ThreeConditionCase kThreeConditionCases[] = {
    {"through three points",
     {{KnownKind::point, 0, 0, 0, 0, ConditionKind::on, 0},
      {KnownKind::point, 4, 0, 0, 0, ConditionKind::on, 0},
      {KnownKind::point, 0, 3, 0, 0, ConditionKind::on, 0}},
     2,
     1.5,
     2.5,
     2.5,
     {-1, -1}},
    {"three points, circumference at a distance outside them",
     {{KnownKind::point, 0, 0, 0, 0, ConditionKind::at_distance, 0.5},
      {KnownKind::point, 4, 0, 0, 0, ConditionKind::at_distance, 0.5},
      {KnownKind::point, 0, 3, 0, 0, ConditionKind::at_distance, 0.5}},
     2,
     1.5,
     2.0,
     2.0,
     {-1, -1}},
    {"between three touching unit circles",
     {{KnownKind::circle, 0, 0, 1, 0, ConditionKind::touches, 0},
      {KnownKind::circle, 2, 0, 1, 0, ConditionKind::touches, 0},
      {KnownKind::circle, 1, kThreeConditionS3, 1, 0, ConditionKind::touches, 0}},
     1,
     1 / kThreeConditionS3,
     0.15,
     2 / kThreeConditionS3 - 1,
     {-1, -1}},
    {"round three touching unit circles",
     {{KnownKind::circle, 0, 0, 1, 0, ConditionKind::touches, 0},
      {KnownKind::circle, 2, 0, 1, 0, ConditionKind::touches, 0},
      {KnownKind::circle, 1, kThreeConditionS3, 1, 0, ConditionKind::touches, 0}},
     1,
     1 / kThreeConditionS3,
     2.2,
     2 / kThreeConditionS3 + 1,
     {-1, -1}},
    {"two touching unit circles and the line they stand on",
     {{KnownKind::circle, -1, 1, 1, 0, ConditionKind::touches, 0},
      {KnownKind::line, 0, 0, 0, 1, ConditionKind::touches, 0},
      {KnownKind::circle, 1, 1, 1, 0, ConditionKind::touches, 0}},
     0,
     0.26,
     0.24,
     0.25,
     {-1, -1}},
    {"circles of radii 4 and 1 and the line they stand on",
     {{KnownKind::circle, -2, 4, 4, 0, ConditionKind::touches, 0},
      {KnownKind::circle, 2, 1, 1, 0, ConditionKind::touches, 0},
      {KnownKind::line, 0, 0, 0, 1, ConditionKind::touches, 0}},
     2.0 / 3,
     4.0 / 9,
     0.45,
     4.0 / 9,
     {-1, -1}},
    {"the corner of two axes and a circle in it",
     {{KnownKind::line, 0, 0, 1, 0, ConditionKind::touches, 0},
      {KnownKind::circle, 2, 2, 2, 0, ConditionKind::touches, 0},
      {KnownKind::line, 0, 0, 0, 1, ConditionKind::touches, 0}},
     0.34,
     0.34,
     0.34,
     2 * (3 - 2 * kThreeConditionS2),
     {-1, -1}},
    {"a triangle's sides",
     {{KnownKind::line, 0, 0, 0, 1, ConditionKind::touches, 0},
      {KnownKind::line, 0, 0, 1, 0, ConditionKind::touches, 0},
      {KnownKind::line, 4, 0, 3, 4, ConditionKind::touches, 0}},
     1,
     1,
     1,
     1,
     {-1, -1}},
    {"a triangle's sides, circumference inside them at a distance",
     {{KnownKind::line, 0, 0, 0, 1, ConditionKind::at_distance, 0.25},
      {KnownKind::line, 0, 0, 1, 0, ConditionKind::at_distance, 0.25},
      {KnownKind::line, 4, 0, 3, 4, ConditionKind::at_distance, 0.25}},
     1,
     1,
     0.75,
     0.75,
     {-1, -1}},
    {"through a point, touching a line at another",
     {{KnownKind::point, 0, 2, 0, 0, ConditionKind::on, 0},
      {KnownKind::point, 0, 0, 0, 0, ConditionKind::on, 0},
      {KnownKind::line, 0, 0, 0, 1, ConditionKind::touches, 0}},
     0,
     1,
     1,
     1,
     {1, 2}},
    {"through two points, touching a line",
     {{KnownKind::point, 0, 2, 0, 0, ConditionKind::on, 0},
      {KnownKind::point, 1, 1, 0, 0, ConditionKind::on, 0},
      {KnownKind::line, 0, 0, 0, 1, ConditionKind::touches, 0}},
     -0.5,
     1.6,
     1.6,
     -1,
     {-1, -1}},
    {"a circle between two parallel lines",
     {{KnownKind::circle, 3, 1, 1, 0, ConditionKind::touches, 0},
      {KnownKind::line, 0, 0, 0, 1, ConditionKind::touches, 0},
      {KnownKind::line, 0, 2, 0, 1, ConditionKind::touches, 0}},
     1.2,
     1,
     1,
     1,
     {-1, -1}},
    {"a circle of radius 2 and two of radius 1 touching it",
     {{KnownKind::circle, 0, 0, 2, 0, ConditionKind::touches, 0},
      {KnownKind::circle, 3, 0, 1, 0, ConditionKind::touches, 0},
      {KnownKind::circle, 0, 3, 1, 0, ConditionKind::touches, 0}},
     2.5,
     2.5,
     1.5,
     (2 * kThreeConditionS2 - 2) / (1 - kThreeConditionS2 / 3),
     {-1, -1}},
    {"a circle and two crossing lines",
     {{KnownKind::circle, 3, 1, 1, 0, ConditionKind::touches, 0},
      {KnownKind::line, 0, 0, 0, 1, ConditionKind::touches, 0},
      {KnownKind::line, 0, 0, 1, -1, ConditionKind::touches, 0}},
     1.5,
     0.6,
     0.6,
     -1,
     {-1, -1}},
};

// Two known circles, or a circle and a line, of the case touch each other (in unit coordinates).
bool ThreeConditionsTouch(const ConditionObject& a, const ConditionObject& b) {
  // Puts the circle first so that the code below handles one order only. The swapped call cannot
  // swap again, because its first object is then a circle.
  if (a.kind == KnownKind::line && b.kind == KnownKind::circle) return ThreeConditionsTouch(b, a);
  // Two lines, and any pair with a point in it, end here as not touching.
  if (a.kind != KnownKind::circle || b.kind == KnownKind::point) return false;
  if (b.kind == KnownKind::line) {
    // Distance from the circle's centre to the line. For the circle of radius 2 about (2, 2) and
    // the line x = 0 it is 2, equal to the radius, so they touch.
    const double d =
        std::fabs(b.r_or_nx * (a.x - b.x) + b.ny * (a.y - b.y)) / std::hypot(b.r_or_nx, b.ny);
    // An absolute tolerance is enough because the pair is compared in unit coordinates, before any
    // scale is applied.
    return std::fabs(d - a.r_or_nx) < 1e-12;
  }
  const double d = std::hypot(a.x - b.x, a.y - b.y);
  // The sum of the radii is touching from outside, the difference is one circle inside the other.
  // Centres (-2, 4) and (2, 1) are 5 apart, which is 4 + 1, so those touch; the two unit circles
  // about (3, 0) and (0, 3) are 4.24 apart and do not.
  return std::fabs(d - (a.r_or_nx + b.r_or_nx)) < 1e-12 ||
         std::fabs(d - std::fabs(a.r_or_nx - b.r_or_nx)) < 1e-12;
}

class ThreeConditions : public StepFigure {
 protected:
  // Handed to every MakeTarget call. The fixture lives for a whole test, so this one list serves
  // all the figures that the loops build.
  std::vector<gobject_ptr> points;
};

TEST_F(ThreeConditions, ExactCircleIsTheNumericOneAndMeetsItsConditions) {
  // Counts the figures that the numeric step solved, since the others are skipped and would
  // otherwise let the test pass without checking anything.
  int solved = 0;
  for (const ThreeConditionCase& c : kThreeConditionCases)
    for (const double scale : {1e-2, 1.0, 1e2})
      for (const double turn : {0.0, 1.9})
        // The second time the known objects that touch each other are joined by tangencies, so
        // that the closed forms for mutually touching objects answer.
        for (const bool touching : {false, true}) {
          const Placement at{scale, turn};
          const std::string what =
              std::string(c.what) + ", " + at.describe() + (touching ? ", touching" : "");
          const s_point centre = at.place(c.x, c.y);
          // The drawn circle tells which of several solutions is wanted. The rows between and
          // round the three unit circles have the same known objects and centre and differ only in
          // the drawn radius, 0.15 against 2.2.
          const gobject_ptr t = circle_target::MakeTarget(engine, points, centre.x.value,
                                                          centre.y.value, c.r * scale);
          gobject_ptr known[3];
          edge* relation[3];
          for (int i = 0; i < 3; ++i) {
            const ConditionObject& o = c.known[i];
            const s_point p = at.place(o.x, o.y);
            if (o.kind == KnownKind::point) {
              known[i] = Point(p.x.value, p.y.value);
            } else if (o.kind == KnownKind::circle) {
              known[i] = Circle(p.x.value, p.y.value, o.r_or_nx * scale);
            } else {
              // The constant -(n·p) makes the line pass through the placed point p: normal (3, 4)
              // through (4, 0) gives 3x + 4y - 12 = 0. The last argument is false because the
              // normal need not have length one.
              const s_vector n = at.direction(o.r_or_nx, o.ny);
              known[i] = ExactLine(SymLine(SymScalar(n.x), SymScalar(n.y),
                                           SymScalar(-(n.x * p.x + n.y * p.y)), false));
            }
            // The order of the ends differs by relation: an incidence takes the known point first
            // and the target second, while tangency and distance take the target first.
            switch (o.condition) {
              case ConditionKind::on:
                relation[i] = Relation<gincidence>(known[i].Get(), t.Get());
                break;
              case ConditionKind::touches:
                relation[i] = Relation<gtangency>(t.Get(), known[i].Get());
                break;
              case ConditionKind::at_distance:
                relation[i] = Relation<SymDistance>(t.Get(), known[i].Get(),
                                                    SymScalar(ZQReal(o.distance * scale)), true);
                break;
            }
          }
          // States as a relation that the known point lies on the known line, so the circle
          // touches the line at that very point. Only the row with indices {1, 2} uses it.
          if (c.point_on_line[0] >= 0)
            Relation<gincidence>(known[c.point_on_line[0]].Get(), known[c.point_on_line[1]].Get());
          // With touching false the loop body never runs. Starting j at i + 1 visits each pair
          // once, so no pair gets two tangencies.
          for (int i = 0; touching && i < 3; ++i)
            for (int j = i + 1; j < 3; ++j)
              if (ThreeConditionsTouch(c.known[i], c.known[j]))
                Relation<gtangency>(known[i].Get(), known[j].Get());
          // A figure the numeric step does not solve gives the exact step nothing to follow.
          const s_circle drawn = t->as_circle();
          {
            // The block ends the numeric step's life before the exact step is built on the same
            // target and relations.
            construct_c_d_d_d numeric(t.Get(), relation[0], relation[1], relation[2]);
            numeric.prepare();
            if (numeric.inputs_ready()) numeric.compute();
            // Goes on to the next figure without counting it.
            if (!numeric.valid()) continue;
            // Computing may have moved the target, so the drawn circle is put back and the exact
            // step starts from the drawing, not from the numeric answer.
            as_geomobj(t.Get())->set_circle(drawn);
          }
          ++solved;
          SymConstructCDDD step(&formulas, t.Get(), relation[0], relation[1], relation[2]);
          Run(step);
          ASSERT_TRUE(step.valid()) << what;
          ASSERT_TRUE(SymConstruction::IsDetermined(t.Get())) << what;
          const SymCircle e = SymBasicGeomObj::ForObject(t.Get())->SymbolicCircle();
          const double x = e.CenterX().Value().value, y = e.CenterY().Value().value;
          const double r = e.Radius().Value().value;
          // The tolerance grows with the figure: 1e-11 at scale 0.01 and 1e-7 at scale 100.
          const double tol = 1e-9 * scale;
          // The target's position and radius are read after Run, so the exact values are compared
          // with the numbers the object holds then, not with the drawn ones.
          EXPECT_NEAR(x, t->position().x.value, tol) << what;
          EXPECT_NEAR(y, t->position().y.value, tol) << what;
          EXPECT_NEAR(r, t->radius().value, tol) << what;
          if (c.want_r > 0) {
            EXPECT_NEAR(r, c.want_r * scale, tol) << what;
          }
          // Each condition, measured afresh from the exact circle.
          for (int i = 0; i < 3; ++i) {
            const ConditionObject& o = c.known[i];
            // Zero for on and touches, so one formula below serves all three conditions.
            const double extra = o.condition == ConditionKind::at_distance ? o.distance * scale : 0;
            if (o.kind == KnownKind::line) {
              const s_line l = known[i]->as_line();
              // Divided by the normal's length, which may differ from one. In the
              // inside-the-triangle row the distance is 1 = 0.75 + 0.25.
              const double d = std::fabs((l.normal.x.value * x + l.normal.y.value * y + l.c.value) /
                                         std::hypot(l.normal.x.value, l.normal.y.value));
              EXPECT_NEAR(d, r + extra, tol) << what << " line " << i;
            } else {
              const s_point p = known[i]->position();
              const double d = std::hypot(x - p.x.value, y - p.y.value);
              // A point counts as a circle of radius 0, so on means that its distance from the
              // centre is r.
              const double rk = o.kind == KnownKind::circle ? known[i]->radius().value : 0;
              // The first term is an object outside the circle, the second is one enclosing the
              // other; either is accepted. For the circle round the three unit circles d = 1.155
              // and r - rk = 2.155 - 1, so the second term vanishes.
              const double gap = std::min(std::fabs(d - (r + rk + extra)),
                                          std::fabs(d - std::fabs(r - rk - extra)));
              EXPECT_LT(gap, tol) << what << " object " << i;
            }
          }
        }
  // The numeric kernel misses a double tangency now and then, never most of the figures.
  EXPECT_GE(solved, int(std::size(kThreeConditionCases)) * 12 - 8);
}

TEST_F(ThreeConditions, CollinearPointsHaveNoCircle) {
  // The drawn circle is an ordinary one, so only the three points on the x axis can make the step
  // fail.
  const gobject_ptr t = circle_target::MakeTarget(engine, points, 1, 5, 5);
  const gobject_ptr a = Point(0, 0), b = Point(1, 0), c = Point(2, 0);
  SymConstructCDDD step(&formulas, t.Get(), Relation<gincidence>(a.Get(), t.Get()),
                        Relation<gincidence>(b.Get(), t.Get()),
                        Relation<gincidence>(c.Get(), t.Get()));
  // The step is prepared and computed by hand instead of through Run, because the result code
  // itself is what is checked: 1 when no circle exists.
  step.prepare();
  SymCircle out;
  EXPECT_EQ(step.ComputeSymbolic(out), 1);
}

}  // namespace three_conditions_test
