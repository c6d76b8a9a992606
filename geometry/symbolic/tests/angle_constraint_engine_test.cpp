// Tests of the angle sub-engine: angles chased through the figure's given angles and directions
// hold only the given values, isosceles facts come from circles about a point and equal distances
// from one, unrelated lines give none, and a measurement leaves the document as it found it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gderived_relation.h"
#include "geometry/symbolic/AngleTurns.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymLine.h"
#include "geometry/symbolic/SymMeasurements.h"
#include "geometry/symbolic/SymVariableContext.h"
#include "geometry/symbolic/angle_constraint_engine.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"

namespace angle_engine_test {

using exact_checks::Simplified;
using exact_checks::SymbolNames;
using exact_checks::ValueWith;

double Evaluated(SymScalar s) {
  s.Reevaluate();
  return s.Value().value;
}

struct Figure {
  SymScalar UserVariable(const wchar_t* name, double value) {
    SymScalar v(std::wstring(name), ZQReal(value), true);
    engine.variables().variables().Add(v);
    return v;
  }
  gobject_ptr Line(double angle, double c) {
    return engine.add_line(SymScalar(ZQReal(std::cos(angle))), SymScalar(ZQReal(std::sin(angle))),
                           SymScalar(ZQReal(c)), false);
  }
  gobject_ptr Point(double x, double y) {
    return engine.add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), false);
  }
  std::int32_t IsoscelesFacts() {
    angle_constraint_engine angles(engine.Context());
    angles.build(engine);
    return angles.isosceles_count();
  }
  // The chased angle between two objects, on a sub-engine that ends before the answer is read.
  bool Chase(gobject* a, gobject* b, SymScalar& out) {
    angle_constraint_engine angles(engine.Context());
    angles.build(engine);
    return angles.angle_between(a, b, out);
  }

  SymFigureEngine engine;
};

// The turn from a's normal to b's in the solved figure, against the chased value.
void ExpectTurn(const SymScalar& got, const gobject_ptr& a, const gobject_ptr& b) {
  const s_vector na = a->as_line().normal, nb = b->as_line().normal;
  const double want = std::atan2(nb.y.value, nb.x.value) - std::atan2(na.y.value, na.x.value);
  EXPECT_NEAR(std::cos(Evaluated(got)), std::cos(want), 1e-9) << got.AsString(6);
  EXPECT_NEAR(std::sin(Evaluated(got)), std::sin(want), 1e-9) << got.AsString(6);
}

TEST(AngleChasing, TwoLinesAtAGivenAngle) {
  for (double value : {0.4, 1.3, 2.9}) {
    Figure f;
    const SymScalar alpha = f.UserVariable(L"alpha", value);
    const gobject_ptr l1 = f.Line(0.2, 1), l2 = f.Line(1.0, -1);
    ASSERT_TRUE(f.engine.add_angle(l1.Get(), l2.Get(), alpha, false));
    ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
    SymScalar got;
    ASSERT_TRUE(f.Chase(l1.Get(), l2.Get(), got));
    EXPECT_EQ(SymbolNames(Simplified(got)), (std::set<std::wstring>{L"alpha"})) << got.AsString(6);
    ExpectTurn(got, l1, l2);
    // At other values of alpha it is still plus or minus alpha, up to half turns.
    for (double other : {0.1, 2.0}) {
      const double there = ValueWith(got, {{L"alpha", other}});
      EXPECT_NEAR(std::sin(2 * there) * std::sin(2 * there),
                  std::sin(2 * other) * std::sin(2 * other), 1e-9);
    }
  }
}

TEST(AngleChasing, UnrelatedLinesGiveNone) {
  Figure f;
  const gobject_ptr l1 = f.Line(0.2, 1), l2 = f.Line(1.0, -1);
  ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
  SymScalar got;
  EXPECT_FALSE(f.Chase(l1.Get(), l2.Get(), got));
}

// Two lines each at a given angle to a third: the third's fresh direction cancels.
TEST(AngleChasing, TwoLinesAtGivenAnglesToAThird) {
  Figure f;
  const SymScalar alpha = f.UserVariable(L"alpha", 0.5), beta = f.UserVariable(L"beta", 1.4);
  const gobject_ptr l1 = f.Line(0.1, 0), l2 = f.Line(0.7, 1), l3 = f.Line(1.6, -1);
  ASSERT_TRUE(f.engine.add_angle(l3.Get(), l1.Get(), alpha, false));
  ASSERT_TRUE(f.engine.add_angle(l3.Get(), l2.Get(), beta, false));
  ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
  SymScalar got;
  ASSERT_TRUE(f.Chase(l1.Get(), l2.Get(), got));
  EXPECT_EQ(SymbolNames(Simplified(got)), (std::set<std::wstring>{L"alpha", L"beta"}))
      << got.AsString(6);
  ExpectTurn(got, l1, l2);
}

// Two lines through the same two points run along the segment between them: parallel, with no
// symbol at all.
TEST(AngleChasing, TwoLinesThroughTheSamePointsAreParallel) {
  Figure f;
  const gobject_ptr p = f.engine.add_point_xy(SymScalar(0), SymScalar(0), true);
  const gobject_ptr q = f.engine.add_point_xy(SymScalar(3), SymScalar(1), true);
  const gobject_ptr l1 = f.Line(-1.2, 0.1), l2 = f.Line(-1.3 + M_PI, 0.2);
  for (const gobject_ptr& point : {p, q})
    for (const gobject_ptr& line : {l1, l2})
      ASSERT_TRUE(f.engine.add_incidence(point.Get(), line.Get()));
  ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
  SymScalar got;
  ASSERT_TRUE(f.Chase(l1.Get(), l2.Get(), got));
  EXPECT_TRUE(SymbolNames(Simplified(got)).empty()) << got.AsString(6);
  ExpectTurn(got, l1, l2);
}

// A direction given to a line and an angle to another: the other's direction is fixed too, and
// the angle between them is the given one whichever way the direction was stored.
TEST(AngleChasing, ADirectionAndAnAngle) {
  for (bool reversed : {false, true}) {
    Figure f;
    const SymScalar delta = f.UserVariable(L"delta", 0.3), alpha = f.UserVariable(L"alpha", 0.9);
    const gobject_ptr l1 = f.Line(0.3 + M_PI / 2 + (reversed ? M_PI : 0), 1), l2 = f.Line(1.5, -1);
    ASSERT_TRUE(f.engine.add_direction(l1.Get(), delta, false));
    ASSERT_TRUE(f.engine.add_angle(l1.Get(), l2.Get(), alpha, false));
    ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
    SymScalar got;
    ASSERT_TRUE(f.Chase(l1.Get(), l2.Get(), got));
    ExpectTurn(got, l1, l2);
    EXPECT_EQ(SymbolNames(Simplified(got)).count(L"alpha"), 1u);
  }
}

// The measurement asks the sub-engine first; where the exact lines give an angle too, the two
// agree; and the document's figure, frame and next angle name are as they were.
TEST(AngleChasing, TheMeasurementAgreesAndLeavesTheDocumentAlone) {
  Figure f;
  const SymScalar alpha = f.UserVariable(L"alpha", 0.8);
  const gobject_ptr l1 = f.Line(0.2, 1), l2 = f.Line(1.2, -1);
  ASSERT_TRUE(f.engine.add_angle(l1.Get(), l2.Get(), alpha, false));
  ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
  SymVariableContext& context = f.engine.Context();
  ZQName before;
  context.NewDetachedAngleSymbol(ZQReal(0), before);
  context.ReleaseAngleName(before);
  const std::int32_t angles = context.AngleSymbols().Count();
  const double firstAngle = context.FirstAngleSymbol().Value().value;
  const s_line n1 = l1->as_line(), n2 = l2->as_line();
  SymMeasurements measure = f.engine.Measurements();
  for (int sa = -1; sa <= 1; ++sa)
    for (int sb = -1; sb <= 1; ++sb) {
      const SymScalar got = measure.symbolic_angle(l1.Get(), l2.Get(), sa, sb, false);
      EXPECT_NEAR(Evaluated(got), measure.numeric_angle(l1.Get(), l2.Get(), sa, sb, false).value,
                  1e-9);
      EXPECT_EQ(SymbolNames(Simplified(got)), (std::set<std::wstring>{L"alpha"}));
    }
  // The exact lines' angle, the other path, is the chased one.
  SymScalar chased;
  ASSERT_TRUE(f.Chase(l1.Get(), l2.Get(), chased));
  const SymScalar lines = AngleBetween(SymBasicGeomObj::ForObject(l1.Get())->SymbolicLine(),
                                       SymBasicGeomObj::ForObject(l2.Get())->SymbolicLine());
  EXPECT_NEAR(std::cos(Evaluated(lines)), std::cos(Evaluated(chased)), 1e-9);
  EXPECT_NEAR(std::sin(Evaluated(lines)), std::sin(Evaluated(chased)), 1e-9);
  ZQName after;
  context.NewDetachedAngleSymbol(ZQReal(0), after);
  context.ReleaseAngleName(after);
  EXPECT_TRUE(after == before);
  EXPECT_EQ(context.AngleSymbols().Count(), angles);
  EXPECT_EQ(context.FirstAngleSymbol().Value().value, firstAngle);
  EXPECT_EQ(l1->as_line().normal.x.value, n1.normal.x.value);
  EXPECT_EQ(l2->as_line().c.value, n2.c.value);
}

// Three points on a circle about a fourth: one isosceles triangle for each two of them.
TEST(AngleChasing, ThreePointsOnACircleGiveThreeIsoscelesFacts) {
  Figure f;
  const gobject_ptr o = f.Point(0, 0), a = f.Point(2, 0);
  const gobject_ptr circle = f.engine.add_circle(o.Get(), a.Get(), false);
  for (double t : {1.1, 2.9}) {
    const gobject_ptr p = f.Point(2 * std::cos(t), 2 * std::sin(t));
    ASSERT_TRUE(f.engine.add_incidence(p.Get(), circle.Get()));
  }
  ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
  EXPECT_EQ(f.IsoscelesFacts(), 3);
}

// Equal given distances from one point make one isosceles fact; unequal ones none, and neither
// do equal distances with no shared end.
TEST(AngleChasing, EqualDistancesFromAPointGiveOneFact) {
  struct Case {
    const wchar_t* second;
    bool shared;
    std::int32_t facts;
  };
  for (const Case& c : {Case{L"a", true, 1}, Case{L"b", true, 0}, Case{L"a", false, 0}}) {
    Figure f;
    const SymScalar a = f.UserVariable(L"a", 2);
    const SymScalar second = std::wstring(c.second) == L"a" ? a : f.UserVariable(c.second, 3);
    const gobject_ptr p = f.Point(0, 0), q = f.Point(2, 0), r = f.Point(0, 2.5), s = f.Point(5, 5);
    ASSERT_TRUE(f.engine.add_distance(p.Get(), q.Get(), a));
    ASSERT_TRUE(f.engine.add_distance(c.shared ? p.Get() : s.Get(), r.Get(), second));
    ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
    EXPECT_EQ(f.IsoscelesFacts(), c.facts) << c.second << c.shared;
  }
}

// An isosceles triangle with the apex angle given: the base angle follows from the apex angle
// alone.
TEST(AngleChasing, TheBaseAngleOfAnIsoscelesTriangle) {
  for (double alpha : {0.6, 1.4, 2.5}) {
    Figure f;
    const SymScalar side = f.UserVariable(L"a", 3), given = f.UserVariable(L"alpha", alpha);
    const gobject_ptr apex = f.Point(0.2, -0.1);
    const gobject_ptr b = f.Point(0.2 + 3 * std::cos(0.4), -0.1 + 3 * std::sin(0.4));
    const gobject_ptr c =
        f.Point(0.2 + 3 * std::cos(0.4 + alpha), -0.1 + 3 * std::sin(0.4 + alpha));
    ASSERT_TRUE(f.engine.add_distance(apex.Get(), b.Get(), side));
    ASSERT_TRUE(f.engine.add_distance(apex.Get(), c.Get(), side));
    const gobject_ptr ab = f.engine.add_segment(apex.Get(), b.Get(), false);
    const gobject_ptr ac = f.engine.add_segment(apex.Get(), c.Get(), false);
    const gobject_ptr bc = f.engine.add_segment(b.Get(), c.Get(), false);
    ASSERT_TRUE(f.engine.add_angle(ab.Get(), ac.Get(), given, false));
    ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
    SymScalar got;
    ASSERT_TRUE(f.Chase(ab.Get(), bc.Get(), got));
    EXPECT_EQ(SymbolNames(Simplified(got)), (std::set<std::wstring>{L"alpha"})) << got.AsString(6);
    ExpectTurn(got, ab, bc);
    // Between the lines, whatever the apex angle: a half of its supplement, up to half turns.
    for (double other : {0.3, 1.9}) {
      const double there = ValueWith(got, {{L"alpha", other}});
      EXPECT_NEAR(std::sin(there) * std::sin(there),
                  std::sin((M_PI - other) / 2) * std::sin((M_PI - other) / 2), 1e-9);
    }
  }
}

// The inscribed angle: A, B, C on a circle about O with the central angle AOB given as gamma;
// the angle between CA and CB is gamma / 2 or its supplement, and holds gamma alone, for other
// values of gamma too.
TEST(AngleChasing, TheInscribedAngleIsHalfTheCentralOne) {
  for (double gamma : {0.9, 2.2}) {
    for (double t : {2.6, 4.4}) {
      Figure f;
      const SymScalar given = f.UserVariable(L"gamma", gamma);
      const gobject_ptr o = f.Point(0.1, 0.3);
      auto on = [&](double u) { return f.Point(0.1 + 2 * std::cos(u), 0.3 + 2 * std::sin(u)); };
      const gobject_ptr a = on(0.3), b = on(0.3 + gamma), c = on(0.3 + gamma + t * 0.5);
      const gobject_ptr circle = f.engine.add_circle(o.Get(), a.Get(), false);
      ASSERT_TRUE(f.engine.add_incidence(b.Get(), circle.Get()));
      ASSERT_TRUE(f.engine.add_incidence(c.Get(), circle.Get()));
      const gobject_ptr oa = f.engine.add_segment(o.Get(), a.Get(), false);
      const gobject_ptr ob = f.engine.add_segment(o.Get(), b.Get(), false);
      const gobject_ptr ca = f.engine.add_segment(c.Get(), a.Get(), false);
      const gobject_ptr cb = f.engine.add_segment(c.Get(), b.Get(), false);
      ASSERT_TRUE(f.engine.add_angle(oa.Get(), ob.Get(), given, false));
      ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
      SymScalar got;
      ASSERT_TRUE(f.Chase(ca.Get(), cb.Get(), got));
      EXPECT_EQ(SymbolNames(Simplified(got)), (std::set<std::wstring>{L"gamma"}))
          << got.AsString(6);
      ExpectTurn(got, ca, cb);
      for (double other : {0.5, 1.7, 2.8}) {
        const double there = ValueWith(got, {{L"gamma", other}});
        EXPECT_NEAR(std::sin(there) * std::sin(there), std::sin(other / 2) * std::sin(other / 2),
                    1e-9);
      }
      // The measurement gives the figure's angle and holds gamma alone too.
      SymMeasurements measure = f.engine.Measurements();
      const SymScalar measured = measure.symbolic_angle(ca.Get(), cb.Get(), 0, 0, false);
      EXPECT_NEAR(Evaluated(measured), measure.numeric_angle(ca.Get(), cb.Get(), 0, 0, false).value,
                  1e-9);
      EXPECT_EQ(SymbolNames(Simplified(measured)), (std::set<std::wstring>{L"gamma"}));
    }
  }
}

// The bisector of two lines at a given angle makes half that angle with either, up to quarter
// turns, and holds the angle alone.
TEST(AngleChasing, TheAngleBisectorHalvesTheGivenAngle) {
  for (double alpha : {0.5, 1.2, 2.6}) {
    Figure f;
    const SymScalar given = f.UserVariable(L"alpha", alpha);
    const gobject_ptr l1 = f.Line(0.3, 0.5), l2 = f.Line(0.3 + alpha, -0.5);
    ASSERT_TRUE(f.engine.add_angle(l1.Get(), l2.Get(), given, false));
    const gobject_ptr relation = f.engine.add_angle_bisector(l1.Get(), l2.Get(), nullptr, 1, 1);
    ASSERT_TRUE(relation);
    const gobject_ptr bisector = static_cast<gangle_bisector&>(*relation).member3;
    ASSERT_TRUE(bisector);
    ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
    {
      angle_constraint_engine angles(f.engine.Context());
      angles.build(f.engine);
      EXPECT_EQ(angles.bisector_count(), 1);
    }
    for (const gobject_ptr& line : {l1, l2}) {
      SymScalar got;
      ASSERT_TRUE(f.Chase(line.Get(), bisector.Get(), got));
      EXPECT_EQ(SymbolNames(Simplified(got)), (std::set<std::wstring>{L"alpha"}))
          << got.AsString(6);
      ExpectTurn(got, line, bisector);
      for (double other : {0.4, 2.0}) {
        const double there = ValueWith(got, {{L"alpha", other}});
        EXPECT_NEAR(std::sin(2 * there) * std::sin(2 * there), std::sin(other) * std::sin(other),
                    1e-9);
      }
    }
  }
}

// A perpendicular bisector runs across the segment of its points; the lines through a midpoint
// and either end are parallel. Neither holds any symbol.
TEST(AngleChasing, PerpendicularBisectorsAndMidpoints) {
  {
    Figure f;
    const gobject_ptr a = f.Point(0.2, 0.1), b = f.Point(2.3, 1.7);
    const gobject_ptr ab = f.engine.add_segment(a.Get(), b.Get(), false);
    const gobject_ptr relation = f.engine.add_perpendicular_bisector(a.Get(), b.Get(), nullptr);
    ASSERT_TRUE(relation);
    const gobject_ptr line = static_cast<gperpendicular_bisector&>(*relation).member3;
    ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
    SymScalar got;
    ASSERT_TRUE(f.Chase(ab.Get(), line.Get(), got));
    EXPECT_TRUE(SymbolNames(Simplified(got)).empty()) << got.AsString(6);
    ExpectTurn(got, ab, line);
  }
  {
    Figure f;
    const gobject_ptr a = f.Point(0.2, 0.1), b = f.Point(2.3, 1.7), m = f.Point(1.25, 0.9);
    ASSERT_TRUE(f.engine.add_midpoint(a.Get(), b.Get(), m.Get()));
    const gobject_ptr am = f.engine.add_segment(a.Get(), m.Get(), false);
    const gobject_ptr mb = f.engine.add_segment(b.Get(), m.Get(), false);
    ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
    SymScalar got;
    ASSERT_TRUE(f.Chase(am.Get(), mb.Get(), got));
    EXPECT_TRUE(SymbolNames(Simplified(got)).empty()) << got.AsString(6);
    ExpectTurn(got, am, mb);
  }
}

}  // namespace angle_engine_test
