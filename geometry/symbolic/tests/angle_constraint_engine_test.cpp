// Tests of the angle sub-engine: angles chased through the figure's given angles and directions
// hold only the given values, unrelated lines give none, and a measurement leaves the document
// as it found it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/constraint_engine.h"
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

}  // namespace angle_engine_test
