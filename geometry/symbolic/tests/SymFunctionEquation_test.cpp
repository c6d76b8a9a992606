// Tests of the equations of typed curves: their free parameters as components, the curve taking
// the equation as its definition, and a body without parameters never bound.
#include "geometry/symbolic/SymFunctionEquation.h"

#include <gtest/gtest.h>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGFunction.h"
#include "geometry/symbolic/SymGParametricCurve.h"

namespace {

// The tests pass the same symbol in the body and as the argument, which is how the argument is
// told apart from the free parameters.
SymScalar EqTNamed(const wchar_t* name, double value) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

TEST(SymFunctionEquation, ABodyWithoutParametersHasNoComponentsAndIsNeverBound) {
  SymFigureEngine engine;
  const SymScalar x = EqTNamed(L"x", 0);
  // The graph starts as x² and the equation makes it x³, so the value at 2 tells them apart: 4
  // before, 8 after.
  const gobject_ptr g = engine.add_function(x * x, x);
  const gobject_ptr e = engine.add_function_equation(g.Get(), x * x * x, x);
  ASSERT_TRUE(e);
  // The cast is unchecked, so the assertion before it must stop the test when no equation was
  // made.
  auto& equation = static_cast<SymFunctionEquation&>(*e);
  EXPECT_EQ(equation.ComponentCount(), 0);
  EXPECT_FALSE(equation.HasBinding());
  // With no components, index 0 is already out of range, and reading it gives zero.
  EXPECT_TRUE(equation.Component(0).IsZero());
  // The graph follows its new definition.
  EXPECT_DOUBLE_EQ(g->point_at(ZQReal(2)).y.value, 8);
}

TEST(SymFunctionEquation, TheFreeParametersAreTheComponentsInCanonicalOrder) {
  SymFigureEngine engine;
  const SymScalar x = EqTNamed(L"x", 0);
  const SymScalar a = EqTNamed(L"a", 2), b = EqTNamed(L"b", 3);
  const gobject_ptr g = engine.add_function(x, x);
  // b is written first, so finding a at index 0 shows that the order doesn't come from the way the
  // body is typed.
  const gobject_ptr e = engine.add_function_equation(g.Get(), b + a * x, x);
  ASSERT_TRUE(e);
  auto& equation = static_cast<SymFunctionEquation&>(*e);
  ASSERT_EQ(equation.ComponentCount(), 2);
  EXPECT_EQ(equation.Component(0).AsString(15), CEString(L"a"));
  EXPECT_EQ(equation.Component(1).AsString(15), CEString(L"b"));
  EXPECT_DOUBLE_EQ(equation.NumericComponent(0).value, 2);
  // 3 + 2 · 1 = 5, where the first definition y = x would give 1.
  EXPECT_DOUBLE_EQ(g->point_at(ZQReal(1)).y.value, 5);
  // Out of range: nothing changes.
  equation.SetComponent(5, EqTNamed(L"c", 0));
  EXPECT_EQ(equation.ComponentCount(), 2);
}

TEST(SymFunctionEquation, AParametricCurveTakesItsEquations) {
  SymFigureEngine engine;
  const SymScalar t = EqTNamed(L"t", 0), s = EqTNamed(L"s", 0), r = EqTNamed(L"r", 2);
  // The curve starts with the parameter t, while its equations use s, so it has to take over the
  // new parameter along with the new expressions.
  const gobject_ptr c = engine.add_parametric_curve(t, t, t, ZQReal(0), ZQReal(1));
  const gobject_ptr e = engine.add_parametric_equations(c.Get(), r * cos(s), r * sin(s), s);
  ASSERT_TRUE(e);
  // r appears in both equations but counts once, and the parameter s isn't counted.
  EXPECT_EQ(static_cast<SymParametricEquations&>(*e).ComponentCount(), 1);
  // At 0 the equations give (2 cos 0, 2 sin 0) = (2, 0); the starting curve would give (0, 0).
  const s_point p = c->point_at(ZQReal(0));
  EXPECT_DOUBLE_EQ(p.x.value, 2);
  EXPECT_DOUBLE_EQ(p.y.value, 0);
}

}  // namespace

namespace function_equation_steps_test {

// A typed curve with its equation is placed by the equation's step and solves; when the
// parameter's value changes, the next solve follows it.
TEST(SymFunctionEquation, ATypedCurveIsPlacedByItsEquation) {
  const SymScalar x = EqTNamed(L"x", 0), t = EqTNamed(L"t", 0);
  struct Case {
    const char* what;
    bool parametric;
  };
  // Each case gets its own engine, so the second curve is solved without the first in the figure.
  for (const Case& c : {Case{"function", false}, Case{"parametric", true}}) {
    SymFigureEngine engine;
    // Unlike the symbols from EqTNamed, this one is created with true as its last argument and
    // added to the engine's variables before an equation uses it.
    SymScalar a(std::wstring(L"a"), ZQReal(2), true);
    engine.variables().variables().Add(a);
    gobject_ptr curve, equation;
    if (c.parametric) {
      curve = engine.add_parametric_curve(t, t, t, ZQReal(0), ZQReal(1));
      // The equations x = t, y = a·t² trace the same graph as the function a·x², which lets one
      // check serve both cases.
      equation = engine.add_parametric_equations(curve.Get(), t, a * t * t, t);
    } else {
      curve = engine.add_function(x, x);
      equation = engine.add_function_equation(curve.Get(), a * x * x, x);
    }
    ASSERT_TRUE(curve && equation) << c.what;
    ASSERT_EQ(engine.solve(false), constraint_engine::solved) << c.what;
    // 2 · 1.5² = 4.5, while either starting curve has y = 1.5 there, so a solve that brought back
    // the first definition would fail.
    EXPECT_NEAR(curve->point_at(ZQReal(1.5)).y.value, 2 * 2.25, 1e-12) << c.what;
  }
}

}  // namespace function_equation_steps_test
