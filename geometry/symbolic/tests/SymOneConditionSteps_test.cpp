// Tests of the symbolic steps that leave a degree of freedom or follow one object: circles of a
// radius, concentric circles, circles from equations, points on curves and animated points,
// free translations and conics. Each exact value evaluates to what the numeric step placed and,
// at other numbers for its symbols, still meets its conditions.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/gconcentric.h"
#include "geometry/solver/gincidence.h"
#include "geometry/solver/gon_curve.h"
#include "geometry/solver/gtangency.h"
#include "geometry/symbolic/SymAnimation.h"
#include "geometry/symbolic/SymCircleEquation.h"
#include "geometry/symbolic/SymConstructCConcentric.h"
#include "geometry/symbolic/SymConstructCConcentricD.h"
#include "geometry/symbolic/SymConstructCD.h"
#include "geometry/symbolic/SymConstructCDD.h"
#include "geometry/symbolic/SymConstructCDRadius.h"
#include "geometry/symbolic/SymConstructCEquation.h"
#include "geometry/symbolic/SymConstructCRadius.h"
#include "geometry/symbolic/SymConstructPOnCurve.h"
#include "geometry/symbolic/SymDistance.h"
#include "geometry/symbolic/SymGTranslation.h"
#include "geometry/symbolic/SymNullTranslationConstruction.h"
#include "geometry/symbolic/SymRadius.h"
#include "geometry/symbolic/tests/support/CircleTarget.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"
#include "geometry/symbolic/tests/support/StepFigure.h"

namespace one_condition_test {

using step_figure::StepFigure;
using symbolic_test::Var;

// True when the whole expression is one bare variable: a constant, or a compound such as 2 * r,
// fails the cast. It does not tell which variable it is, so checks that need a particular one
// compare Node() pointers instead.
bool IsSymbol(const SymScalar& s) {
  return dynamic_cast<const RVVariable*>(s.Node()) != nullptr;
}

double OneConditionValue(const SymScalar& e) {
  return e.Value().value;
}

// Evaluates with var standing at v in place of its present value. This is how the tests tell a
// true dependence on a symbol from a number that merely agrees at the starting value.
double At(const SymScalar& e, const SymScalar& var, double v) {
  return e.ValueAt(var, ZQReal(v)).value;
}

class OneCondition : public StepFigure {
 protected:
  gobject_ptr Target(double x, double y, double r) {
    return circle_target::MakeTarget(engine, points, x, y, r);
  }
  // Draws the circle from the present values and then attaches the same circle in symbols, so both
  // forms agree before a step runs. Later checks compare nodes with the x, y and r passed in here.
  gobject_ptr CircleIn(const SymScalar& x, const SymScalar& y, const SymScalar& r) {
    gobject_ptr c = Circle(OneConditionValue(x), OneConditionValue(y), OneConditionValue(r));
    SymBasicGeomObj::ForObject(c.Get())->SetCircle(SymCircle(x, y, r));
    return c;
  }
  static SymCircle ExactCircle(const gobject_ptr& o) {
    return SymBasicGeomObj::ForObject(o.Get())->SymbolicCircle();
  }
  // Compares the exact circle with what the step placed. The tolerance grows with scale, so a
  // figure a thousand times larger is held to the same relative accuracy. The radius is compared
  // for a circle shape alone.
  void ExpectNumericIsExact(const gobject_ptr& t, double scale = 1) {
    const SymCircle c = ExactCircle(t);
    EXPECT_NEAR(OneConditionValue(c.CenterX()), t->position().x.value, 1e-9 * scale);
    EXPECT_NEAR(OneConditionValue(c.CenterY()), t->position().y.value, 1e-9 * scale);
    if (t->shape_kind() == gk_circle) {
      EXPECT_NEAR(OneConditionValue(c.Radius()), t->radius().value, 1e-9 * scale);
    }
  }
  std::vector<gobject_ptr> points;
};

TEST_F(OneCondition, FreePointOnALineHasOneFreshCoordinate) {
  // The coefficients read 0 x + 1 y - 2 = 0, the line y = 2, so the point (3, 2) already lies on
  // it and the step has no need to move it.
  const gobject_ptr line = ExactLine(SymLine(SymScalar(0), SymScalar(1), SymScalar(-2), false));
  const gobject_ptr t = Point(3, 2);
  SymConstructCD step(&formulas, t.Get(), Relation<gincidence>(t.Get(), line.Get()));
  Run(step);
  const SymPoint p = Exact(t);
  const auto names = exact_checks::SymbolNames(p.GetX());
  // This has to stop the test on failure, since names.begin() is dereferenced below and an empty
  // set has no first element.
  ASSERT_EQ(names.size(), 1u) << "one fresh coordinate";
  EXPECT_NEAR(OneConditionValue(p.GetX()), 3, 1e-12);
  EXPECT_NEAR(OneConditionValue(p.GetY()), 2, 1e-12);
  // Setting the one symbol to 7 must give x = 7 and leave y = 2. The free coordinate is therefore
  // x itself, and y does not depend on it.
  const std::map<std::wstring, double> moved = {{*names.begin(), 7}};
  EXPECT_NEAR(exact_checks::ValueWith(p.GetX(), moved), 7, 1e-12);
  EXPECT_NEAR(exact_checks::ValueWith(p.GetY(), moved), 2, 1e-12);
}

TEST_F(OneCondition, CircleOfARadiusAboutAFreeCentre) {
  for (const double s : {1e-2, 1.0, 1e3}) {
    const SymScalar r = Var(L"r", 2 * s);
    // Drawn with radius 5 s while the relation asks for 2 s, so the numeric radius has to change
    // for the comparison below to hold.
    const gobject_ptr t = Target(1 * s, -3 * s, 5 * s);
    SymConstructCRadius step(&formulas, t.Get(), Relation<SymRadius>(t.Get(), r));
    Run(step);
    ASSERT_TRUE(SymConstruction::IsDetermined(t.Get())) << s;
    ExpectNumericIsExact(t, s);
    const SymCircle c = ExactCircle(t);
    // Node identity is stricter than equal value: a constant 2 s would evaluate the same but would
    // no longer follow r when the user changes it.
    EXPECT_EQ(c.Radius().Node(), r.Node()) << "the relation's radius itself";
    // One radius condition leaves both centre coordinates free, so each must be a variable of its
    // own rather than a fixed number.
    EXPECT_TRUE(IsSymbol(c.CenterX()) && IsSymbol(c.CenterY()));
  }
}

TEST_F(OneCondition, CircleOfARadiusThroughAPoint) {
  for (const double s : {1e-2, 1.0, 1e3}) {
    const SymScalar r = Var(L"r", 2 * s);
    const gobject_ptr p = Point(1 * s, 1 * s);
    // The centre is offset from p by (1.2 s, 1.6 s), whose length is sqrt(1.44 + 2.56) s = 2 s.
    // The target thus meets both relations before the step runs.
    const gobject_ptr t = Target(1 * s + 1.2 * s, 1 * s + 1.6 * s, 2 * s);
    t->set_c(gobject::c_rigid, true);
    SymConstructCDRadius step(&formulas, t.Get(), Relation<gincidence>(t.Get(), p.Get()),
                              Relation<SymRadius>(t.Get(), r));
    Run(step);
    ASSERT_TRUE(SymConstruction::IsDetermined(t.Get())) << s;
    ExpectNumericIsExact(t, s);
    // Through the point for any radius.
    const SymCircle c = ExactCircle(t);
    // Changing r must move the exact centre too: its distance from p = (s, s) has to equal the new
    // radius. A centre left as plain numbers would stay 2 s away and fail at both 0.5 s and 7 s.
    for (const double v : {0.5 * s, 7 * s})
      EXPECT_NEAR(std::hypot(At(c.CenterX(), r, v) - s, At(c.CenterY(), r, v) - s), v, 1e-9 * s);
  }
}

TEST_F(OneCondition, ConcentricCircles) {
  const SymScalar cx = Var(L"a", 1), cy = Var(L"b", 2), k = Var(L"k", 3);
  const gobject_ptr known = CircleIn(cx, cy, k);
  {
    // The target starts about (0, 0) while the known circle is centred at (1, 2), so the step has
    // to move it. Its radius 1.5 differs from the known 3, which shows whose radius is kept.
    const gobject_ptr t = Target(0, 0, 1.5);
    SymConstructCConcentric step(&formulas, t.Get(), Relation<gconcentric>(t.Get(), known.Get()));
    Run(step);
    ASSERT_TRUE(SymConstruction::IsDetermined(t.Get()));
    ExpectNumericIsExact(t);
    const SymCircle c = ExactCircle(t);
    // The centre is the known circle's own variable, so a later change of a moves both circles
    // together.
    EXPECT_EQ(c.CenterX().Node(), cx.Node());
    EXPECT_TRUE(IsSymbol(c.Radius())) << "a fresh radius";
    // Compared without tolerance: the fresh radius takes the drawn 1.5 as its value, neither
    // rounded nor replaced by the known circle's 3.
    EXPECT_EQ(OneConditionValue(c.Radius()), 1.5);
  }
  {
    const SymScalar r = Var(L"r", 4);
    const gobject_ptr t = Target(0, 0, 1.5);
    // With a radius relation added nothing is left free. The drawn 1.5 gives way to r = 4, and the
    // exact radius must be the node of r itself.
    SymConstructCConcentricRadius step(&formulas, t.Get(),
                                       Relation<gconcentric>(t.Get(), known.Get()),
                                       Relation<SymRadius>(t.Get(), r));
    Run(step);
    ASSERT_TRUE(SymConstruction::IsDetermined(t.Get()));
    ExpectNumericIsExact(t);
    EXPECT_EQ(ExactCircle(t).Radius().Node(), r.Node());
  }
}

TEST_F(OneCondition, ConcentricCircleWithItsRadiusFromAnotherObject) {
  const SymScalar s = Var(L"s", 3);
  const gobject_ptr known = Circle(0, 0, 1);
  // Touching the line y = s: radius |s|, whichever side the line is.
  for (const double side : {1.0, -1.0}) {
    // For side 1 this is y - s = 0, and for side -1 it is -y - s = 0, the line y = -s. Both
    // normals have length 1, so the distance from the origin is |s| in each case.
    const gobject_ptr line = ExactLine(SymLine(SymScalar(0), SymScalar(ZQReal(side)), -s, false));
    const gobject_ptr t = Target(0, 0, 2);
    SymConstructCConcentricD step(&formulas, t.Get(), Relation<gconcentric>(t.Get(), known.Get()),
                                  Relation<gtangency>(t.Get(), line.Get()));
    Run(step);
    ASSERT_TRUE(SymConstruction::IsDetermined(t.Get())) << side;
    ExpectNumericIsExact(t);
    // The drawn radius 2 must become 3 at s = 3 and follow s afterwards, for instance 0.5 at s =
    // 0.5 on either side.
    for (const double v : {0.5, 4.0}) EXPECT_NEAR(At(ExactCircle(t).Radius(), s, v), v, 1e-12);
  }
  // At distance e from a point 5 away: enclosing it (5 + e) or short of it (5 - e), as drawn.
  const SymScalar e = Var(L"e", 1);
  const gobject_ptr p = Point(3, 4);
  struct Row {
    double drawn, want;
  };
  // The drawn radius picks the solution. Drawn at 7, beyond the point 5 away, the circle becomes 5
  // + 1 = 6; drawn at 3, short of it, it becomes 5 - 1 = 4.
  for (const Row row : {Row{7, 6}, Row{3, 4}}) {
    const gobject_ptr t = Target(0, 0, row.drawn);
    SymConstructCConcentricD step(&formulas, t.Get(), Relation<gconcentric>(t.Get(), known.Get()),
                                  Relation<SymDistance>(t.Get(), p.Get(), e, true));
    Run(step);
    ASSERT_TRUE(SymConstruction::IsDetermined(t.Get())) << row.drawn;
    ExpectNumericIsExact(t);
    EXPECT_NEAR(OneConditionValue(ExactCircle(t).Radius()), row.want, 1e-12);
    // The choice made from the drawing must survive a change of e: at e = 0.5 the radius is 5.5 on
    // the enclosing branch and 4.5 on the other.
    const double moved = row.drawn > 5 ? 5 + 0.5 : 5 - 0.5;
    EXPECT_NEAR(At(ExactCircle(t).Radius(), e, 0.5), moved, 1e-12);
  }
}

TEST_F(OneCondition, CircleFromItsEquationInUserVariables) {
  const SymScalar a = Var(L"a", 1), b = Var(L"b", -2), r = Var(L"r", 3);
  const SymCircle circle(a, b, r);
  // Starts as the unit circle about the origin, so matching (1, -2) and radius 3 shows that the
  // equation placed it.
  const gobject_ptr t = Target(0, 0, 1);
  SymConstructCEquation step(&formulas, t.Get(),
                             Relation<SymCircleEquation>(t.Get(), circle, circle.ImplicitForm()));
  Run(step);
  ASSERT_TRUE(SymConstruction::IsDetermined(t.Get()));
  ExpectNumericIsExact(t);
  // Centre and radius must come back as the user's own variables, not as expressions of equal
  // value worked out from the implicit coefficients.
  EXPECT_EQ(ExactCircle(t).CenterX().Node(), a.Node());
  EXPECT_EQ(ExactCircle(t).Radius().Node(), r.Node());
}

// A circle whose centre lies on a circle it touches has twice that circle's radius.
TEST_F(OneCondition, TangentAndIncidentCircleHasTwiceTheRadius) {
  // Its centre on one circle, touching a concentric one of the same size from outside it.
  const SymScalar k = Var(L"k", 1.5);
  const gobject_ptr touched = CircleIn(SymScalar(0), SymScalar(0), k);
  const gobject_ptr carrier = CircleIn(SymScalar(0), SymScalar(0), k);
  Relation<gconcentric>(touched.Get(), carrier.Get());
  // The centre sits at distance 1.5 from the origin, on the carrier, at angle 0.4. With radius 3
  // the target already touches the other circle, because the centres are 3 - 1.5 = 1.5 apart.
  const gobject_ptr t = Target(1.5 * std::cos(0.4), 1.5 * std::sin(0.4), 3);
  t->set_c(gobject::c_rigid, true);
  SymConstructCDD step(&formulas, t.Get(), Relation<gtangency>(t.Get(), touched.Get()),
                       Relation<gincidence>(carrier.Get(), t.Get()), nullptr);
  Run(step);
  ASSERT_TRUE(SymConstruction::IsDetermined(t.Get()));
  const SymScalar radius = ExactCircle(t).Radius();
  EXPECT_NEAR(OneConditionValue(radius), 3, 1e-12);
  // The centres are k apart, so touching means |R - k| = k, which gives R = 2 k for a radius other
  // than zero: 3 at k = 1.5 and 8 at k = 4.
  EXPECT_NEAR(At(radius, k, 4), 8, 1e-12);
}

TEST_F(OneCondition, PointOnACurveAtAFreshParameter) {
  const SymScalar k = Var(L"k", 3);
  const gobject_ptr circle = CircleIn(SymScalar(1), SymScalar(2), k);
  // x = 2 written with a normal of length 2: the exact parameter is not the numeric one.
  const gobject_ptr line = ExactLine(SymLine(SymScalar(2), SymScalar(0), SymScalar(-4), false));
  struct Row {
    gobject_ptr curve;
    double x, y;
  };
  // Both points start 0.3 off their curve: 3.3 from the centre of a circle of radius 3, and at x =
  // 2.3 beside the line x = 2. The step must therefore bring them onto it.
  for (const Row& row :
       {Row{circle, 1 + 3.3 * std::cos(0.7), 2 + 3.3 * std::sin(0.7)}, Row{line, 2.3, 5}}) {
    const gobject_ptr t = Point(row.x, row.y);
    SymConstructPOnCurve step(&formulas, t.Get(),
                              Relation<gon_curve>(t.Get(), row.curve.Get(), kNearestProjection));
    Run(step);
    ASSERT_TRUE(SymConstruction::IsDetermined(t.Get()));
    const SymPoint p = Exact(t);
    EXPECT_NEAR(OneConditionValue(p.GetX()), t->position().x.value, 1e-9);
    EXPECT_NEAR(OneConditionValue(p.GetY()), t->position().y.value, 1e-9);
    const SymScalar u = SymBasicGeomObj::ForObject(t.Get())->Parameter(3);
    // The parameter has to be a bare variable because the loop below substitutes values for it.
    // Stopping here keeps those checks from running on something that cannot be substituted.
    ASSERT_TRUE(IsSymbol(u)) << "a fresh parameter";
    // Along the curve at any parameter.
    for (const double v : {-1.0, 2.5}) {
      // Both coordinates are taken at the same parameter value. Mixing values would give a point
      // off the circle even when the exact point is right.
      const double x = At(p.GetX(), u, v), y = At(p.GetY(), u, v);
      if (row.curve == circle)
        EXPECT_NEAR(std::hypot(x - 1, y - 2), 3, 1e-12);
      else
        EXPECT_NEAR(x, 2, 1e-12);
    }
  }
}

TEST_F(OneCondition, AnimatedPointFollowsItsParameter) {
  const gobject_ptr circle = CircleIn(SymScalar(1), SymScalar(2), SymScalar(3));
  const gobject_ptr line = ExactLine(SymLine(SymScalar(2), SymScalar(0), SymScalar(-4), false));
  for (const gobject_ptr& curve : {circle, line}) {
    const SymScalar u = Var(L"u", 0.6);
    // The origin lies on neither curve, so where the point ends up is decided by u and not by
    // where it was drawn.
    const gobject_ptr t = Point(0, 0);
    // The relation is kept because its parameter is read back after the step has placed the point.
    auto* animation = Relation<SymAnimation>(t.Get(), curve.Get(), u);
    SymConstructPAnimation step(&formulas, t.Get(), animation);
    Run(step);
    ASSERT_TRUE(SymConstruction::IsDetermined(t.Get()));
    const SymPoint p = Exact(t);
    EXPECT_NEAR(OneConditionValue(p.GetX()), t->position().x.value, 1e-9);
    EXPECT_NEAR(OneConditionValue(p.GetY()), t->position().y.value, 1e-9);
    if (curve == circle) {
      // On a circle the parameter is the angle in radians from the centre's positive x direction:
      // at u = 0.6 the point is (1 + 3 cos 0.6, 2 + 3 sin 0.6).
      EXPECT_NEAR(OneConditionValue(p.GetX()), 1 + 3 * std::cos(0.6), 1e-12);
      EXPECT_NEAR(OneConditionValue(p.GetY()), 2 + 3 * std::sin(0.6), 1e-12);
    } else {
      EXPECT_NEAR(OneConditionValue(p.GetX()), 2, 1e-12);
      // The parameter read back from where the point sits is the exact one: divided once by
      // the normal's length, not twice.
      EXPECT_NEAR(animation->NumericValue().value, 0.6, 1e-9);
    }
  }
}

TEST_F(OneCondition, FreeTranslationCarriesItsVector) {
  const gobject_ptr t(
      new SymGTranslation(&formulas, SymVector(SymScalar(2), SymScalar(-1), false)));
  engine.add_object(t.Get());
  SymNullTranslationConstruction step(&formulas, t.Get());
  Run(step);
  auto* translation = dynamic_cast<SymGTranslation*>(t.Get());
  const SymVector v = translation->TranslationVector();
  // With no condition on the translation both components stay free, so the constants 2 and -1 must
  // have been replaced by variables that carry the same values.
  ASSERT_TRUE(IsSymbol(v.GetX()) && IsSymbol(v.GetY()));
  EXPECT_EQ(OneConditionValue(v.GetX()), 2);
  EXPECT_EQ(OneConditionValue(v.GetY()), -1);
  // The transform has to be built from the same vector: x = 1 moves by 2 to 3.
  const SymPoint moved =
      SymTransform::Apply(translation->Transform(), SymPoint(SymScalar(1), SymScalar(1)));
  EXPECT_NEAR(OneConditionValue(moved.GetX()), 3, 1e-12);
}

}  // namespace one_condition_test
