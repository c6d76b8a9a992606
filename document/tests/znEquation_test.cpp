// Equation items: the equations shown for parametric and implicit values, function-equation
// constraints and their letters, line and circle equation measures, the real measure's refresh
// by the resolve cycle, and staleness by form and line style.
#include "document/items/znEquation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <random>
#include <thread>

#include "document/items/znCartesianFunction.h"
#include "document/items/znEquationMeasure.h"
#include "document/items/znFunctionEquationConstraint.h"
#include "document/items/znFunctionEquationMeasure.h"
#include "document/items/znParametricCurve.h"
#include "document/results/znBackgroundEvaluateCancel.h"
#include "document/tests/support/CurveFigure.h"
#include "engine/core/AlgebraCancel.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/symbolic/SymFunctionEquation.h"
#include "geometry/symbolic/SymVector.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"

namespace {

// Expected texts are parsed and printed again through this helper, so the comparisons do not
// depend on the spacing used in the literals: "X = a" is compared in its printed form.
SymExpression EquationText(const wchar_t* text) {
  AlgebraParser parser(1);
  return parser.Parse(text, false);
}

// An empty expression gives an empty string, so a missing value shows up as a failed comparison.
CEString Shown(const SymExpression& e) {
  return e.IsEmpty() ? CEString() : e.AsString(15);
}

// Each call makes a new node. Two variables with the same name are therefore distinct instances,
// which is the state typed text is in before it is consolidated.
SymScalar NamedVariable(const wchar_t* name, double value) {
  return SymScalar(new RVVariable(ZQName(CEString(name)), ZQReal(value)));
}

// The distinct nodes of the variables of the scalar whose text is the name.
std::vector<const RValue*> NodesNamed(const SymScalar& scalar, const wchar_t* name) {
  OrderedSymScalarList all;
  // The collection tells variables apart by node and not by name, so two separate x give two
  // entries. The counts in the tests below rest on this.
  scalar.CollectDeepVariables(all, false);
  std::vector<const RValue*> nodes;
  for (const SymScalar* v = all.Rewind(); v; v = all.Next())
    if (v->AsString(15) == CEString(name)) nodes.push_back(v->Node());
  return nodes;
}

TEST(ConsolidateVariables, TypedVariablesBecomeTheFunctionsVariable) {
  const SymScalar variable = NamedVariable(L"x", 2.0);
  // Builds x*y + x + y from four separate nodes. The typed x hold 0 while the function's own x
  // holds 2, so a leftover typed x would show in the value computed at the end.
  const SymScalar typed = NamedVariable(L"x", 0.0) * NamedVariable(L"y", 3.0) +
                          NamedVariable(L"x", 0.0) + NamedVariable(L"y", 3.0);
  const SymExpression before(typed);
  const SymExpression after = znFunctionEquationConstraint::ConsolidateVariables(before, variable);
  ASSERT_TRUE(after.HoldsScalar());
  const SymScalar result = after.Object()->AsScalar();
  const std::vector<const RValue*> xs = NodesNamed(result, L"x");
  ASSERT_EQ(xs.size(), 1u);
  // Compared by node address, because the text "x" would be the same whichever instance was in the
  // expression.
  EXPECT_EQ(xs[0], variable.Node()) << "the function's own variable";
  EXPECT_EQ(NodesNamed(result, L"y").size(), 1u) << "the two y became one instance";
  EXPECT_EQ(NodesNamed(before.Object()->AsScalar(), L"x").size(), 2u)
      << "the typed expression is left as it was";
  EXPECT_EQ(Shown(after), Shown(before));

  // The value given to the function's variable now reaches the expression.
  SymScalar evaluated = result;
  // With x = 2 and y = 3 the result is 6 + 2 + 3 = 11. Had the typed x stayed at 0, it would be 3.
  evaluated.Reevaluate();
  EXPECT_DOUBLE_EQ(evaluated.Value().value, 2.0 * 3.0 + 2.0 + 3.0);
  EXPECT_TRUE(
      znFunctionEquationConstraint::ConsolidateVariables(SymExpression(), variable).IsEmpty());
}

TEST(ConsolidateVariables, BothComponentsOfAParametricValueShareTheVariable) {
  // Done before a vector expression is made; the test above handles only scalars and does without
  // it.
  RegisterSymbolicGeometryKinds();
  const SymScalar t = NamedVariable(L"t", 0.5);
  // The pair (t*t, t + 1) holds three separate t nodes. Afterwards each component must refer to
  // the one node passed in, so that a single change of t moves both coordinates together.
  const SymExpression value =
      SymExpression::MakeVector(SymExpression(NamedVariable(L"t", 0.0) * NamedVariable(L"t", 0.0)),
                                SymExpression(NamedVariable(L"t", 0.0) + SymScalar(1)));
  const SymExpression after = znFunctionEquationConstraint::ConsolidateVariables(value, t);
  ASSERT_FALSE(after.IsEmpty());
  EXPECT_EQ(after.Kind(), value.Kind());
  SymScalar x, y;
  ASSERT_TRUE(after.Object()->Components(x, y));
  for (const SymScalar* c : {&x, &y}) {
    const std::vector<const RValue*> ts = NodesNamed(*c, L"t");
    ASSERT_EQ(ts.size(), 1u);
    EXPECT_EQ(ts[0], t.Node());
  }
  EXPECT_EQ(Shown(after), Shown(value));
}

TEST(EquationDisplay, ValuesBecomeTheEquationsShown) {
  RegisterSymbolicGeometryKinds();
  // A bare expression is completed with "= 0", while a value that is already an equation is shown
  // unchanged.
  const struct {
    const wchar_t* value;
    std::int32_t form;
    const wchar_t* want;
  } cases[] = {
      {L"x + y - 3", znEquation::kImplicit, L"x + y - 3 = 0"},
      {L"y = x^2 + 1", znEquation::kImplicit, L"y = x^2 + 1"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Shown(znEquation::DisplayedEquation(EquationText(c.value), c.form)),
              Shown(EquationText(c.want)))
        << c.value;
  // Mixes a bare component with one that is already an equation: the first gains "X =", the second
  // keeps its own left side instead of being wrapped in another equation.
  const SymExpression pair = SymExpression::MakeVector(EquationText(L"a"), EquationText(L"b = 2"));
  const SymExpression shown = znEquation::DisplayedEquation(pair, znEquation::kParametric);
  SymScalar x, y;
  ASSERT_FALSE(shown.IsEmpty());
  ASSERT_TRUE(shown.Object()->Components(x, y));
  EXPECT_EQ(x.AsString(15), Shown(EquationText(L"X = a")));
  EXPECT_EQ(y.AsString(15), Shown(EquationText(L"b = 2")));
  // A scalar has no parametric display; a vector given an implicit form shows "?" = 0.
  EXPECT_TRUE(znEquation::DisplayedEquation(EquationText(L"a"), znEquation::kParametric).IsEmpty());
  EXPECT_EQ(Shown(znEquation::DisplayedEquation(pair, znEquation::kImplicit)), L"?=0");
}

// Installs a canceller for the engine's algebra for the length of each test, since measures may
// evaluate in the background.
class EquationFigure : public CurveFigure {
 protected:
  EquationFigure() {
    RegisterSymbolicGeometryKinds();
    AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new znBackgroundEvaluateCancel));
  }
  ~EquationFigure() override {
    // Running evaluations are cancelled while the canceller is still installed; clearing it first
    // would take it away from work still in progress.
    znBackgroundEvaluate::CancelAll();
    AlgebraCancel::ClearCanceller();
  }
  // Member initializers run before the constructor's body, so this variable exists before the
  // geometry kinds are registered.
  SymScalar x = Var(L"x", 0);
};

TEST_F(EquationFigure, FunctionEquationConstraintsShowTheirLetter) {
  auto f = std::make_shared<znCartesianFunction>(Engine().add_function(x * x, x));
  document.AddItem(f);
  // A bare body gets the letter of its item's form, Y for Cartesian and r for polar. The middle
  // row already has a left side, so its typed lower case y is kept and no second letter is added.
  const struct {
    const wchar_t* value;
    bool polar;
    const wchar_t* want;
  } cases[] = {{L"x^2 + 1", false, L"Y = x^2 + 1"},
               {L"y = x^2 + 1", false, L"y = x^2 + 1"},
               {L"2*t", true, L"r = 2*t"}};
  for (const auto& c : cases) {
    std::shared_ptr<znFunctionEquationConstraint> item;
    if (c.polar)
      item = std::make_shared<znPolarFunctionEquationConstraint>(gobject_ptr(), f,
                                                                 EquationText(c.value), 1);
    else
      item = std::make_shared<znCartesianFunctionEquationConstraint>(gobject_ptr(), f,
                                                                     EquationText(c.value), 1);
    EXPECT_EQ(Shown(::GetValueExpression(item->GetValue().GetValue())), Shown(EquationText(c.want)))
        << c.value;
    // The kind is that of the function referred to, not of the constraint: the polar item also
    // answers Cartesian here, because f is Cartesian.
    EXPECT_EQ(item->GetFunctionKind(), znFunction::kCartesian);
  }
  // From the engine's edge: the typed body is the value.
  const gobject_ptr edge = Engine().add_function_equation(f->GetGeometry().Get(), x * x + x, x);
  ASSERT_TRUE(edge);
  // The expression passed is empty, so the text can only come from the body stored in the engine's
  // edge, x*x + x.
  auto fromEdge =
      std::make_shared<znCartesianFunctionEquationConstraint>(edge, f, SymExpression(), 1);
  const auto* body = dynamic_cast<const SymFunctionEquation*>(edge.Get());
  ASSERT_TRUE(body);
  EXPECT_EQ(fromEdge->GetValueText(), wxString(body->Body().AsString(15).c_str()));
  EXPECT_FALSE(fromEdge->GetValueText().empty());
  auto pair = std::make_shared<znParametricFunctionEquationConstraint>(
      gobject_ptr(), f, SymExpression::MakeVector(EquationText(L"cos(t)"), EquationText(L"t")), 0);
  SymScalar px, py;
  EXPECT_TRUE(pair->value.Object()->Components(px, py));
  // A parametric value has two components and no single dependent variable, so its letter is
  // empty.
  EXPECT_EQ(pair->GetDependentLetter(), wxString());
  // Both the document's reference and the local one are dropped, after which the constraint can no
  // longer reach its function and answers 4. Anything that kept f alive would leave the Cartesian
  // answer in place.
  document.itemSet->Remove(f);
  f.reset();
  EXPECT_EQ(fromEdge->GetFunctionKind(), 4);
}

// Lines through generated points: the homogeneous form vanishes on the line, the solved form
// gives Y of the line at every X.
TEST_F(EquationFigure, LineEquationsInHomogeneousAndSlopeInterceptForm) {
  // The fixed seed gives the same five segments on each run, so a failure can be repeated.
  std::mt19937 random(3);
  std::uniform_real_distribution<double> place(-20, 20);
  for (int i = 0; i < 5; ++i) {
    const double x1 = place(random), y1 = place(random), x2 = place(random), y2 = place(random);
    auto segment = Segment(Point(x1, y1), Point(x2, y2));
    Settle();
    // Style 0 is the homogeneous form and style 1 the form solved for Y.
    for (int style : {0, 1}) {
      auto measure =
          std::make_shared<znEquationMeasure>(document, segment, znEquation::kImplicit, 1, style);
      measure->displayProperties.SetLineEquationStyle(style);
      document.AddItem(measure);
      bool ok = false;
      // Computes the value directly instead of reading it from the measure's evaluator, so there
      // is no evaluation to wait for.
      const SymScalar e =
          ::GetValueExpression(measure->ComputeValue(document.engine.get(), true, ok))
              .Object()
              ->AsScalar();
      ASSERT_TRUE(ok);
      ASSERT_TRUE(e.Node());
      const EquationSides sides(e);
      // The factor s places the point along the line through both ends: 0.25 lies between them,
      // -1.5 and 2 lie outside. The equation must hold for the whole line and not just for the
      // segment.
      for (double s : {-1.5, 0.25, 2.0}) {
        const auto [l, r] = sides.At(x1 + s * (x2 - x1), y1 + s * (y2 - y1));
        // The tolerance grows with the size of the two sides, because the coefficients depend on
        // random coordinates up to 20 in magnitude.
        EXPECT_NEAR(l, r, 1e-7 * (1 + std::abs(l) + std::abs(r))) << style << " " << s;
      }
      // A line that is almost vertical has no usable slope and cannot be solved for Y, so the left
      // side is checked only when the ends differ enough in x.
      if (style == 1 && std::abs(x2 - x1) > 1e-3) {
        EXPECT_EQ(sides.left.AsString(15), L"Y") << style;
      }
    }
  }
}

TEST_F(EquationFigure, ARealEquationMeasureIsRecomputedByTheResolveCycle) {
  auto p = Point(0, 0);
  auto q = Point(2, 2);
  auto segment = Segment(p, q);
  // The coordinate constraint holds q at (2, 2). Changing its value is what moves the point in the
  // next resolve.
  const gobject_ptr pinned =
      Engine().add_coordinate(q->GetGeometry().Get(), SymScalar(2), SymScalar(2));
  ASSERT_TRUE(pinned);
  auto measure =
      std::make_shared<znEquationMeasure>(document, segment, znEquation::kImplicit, 1, 0);
  document.AddItem(measure);
  Settle();
  const SymExpression before = ::GetValueExpression(measure->generator.evaluator.GetValue());
  ASSERT_FALSE(before.IsEmpty());
  // Moves q from (2, 2) to (2, 5), which turns the line y = x into y = 2.5x, so the two printed
  // equations must differ.
  Engine().set_vector_value(pinned.Get(), SymVector(SymScalar(2), SymScalar(5), false));
  // There is no Settle after this call: the resolve itself must leave the new value in place, with
  // no evaluation running and the measure not stale.
  document.Resolve();
  const SymExpression after = ::GetValueExpression(measure->generator.evaluator.GetValue());
  EXPECT_NE(before.AsString(15), after.AsString(15));
  EXPECT_FALSE(measure->generator.evaluator.IsRunning());
  EXPECT_FALSE(measure->IsStale());
}

// In number mode the implicit equation of a curve given by formulas is the equation itself, not
// the engine's implicitize node: the parabola (t, t^2) gives an equation every point satisfies.
TEST_F(EquationFigure, ARealImplicitEquationOfAParametricCurveIsCarriedOut) {
  const SymScalar t = Var(L"t", 0);
  auto curve = std::make_shared<znParametricCurve>(
      Engine().add_parametric_curve(t, t * t, t, ZQReal(-2), ZQReal(2)), ZQReal(-2), ZQReal(2));
  document.AddItem(curve);
  auto measure = std::make_shared<znEquationMeasure>(document, curve, znEquation::kImplicit, 1, 0);
  document.AddItem(measure);
  Settle();
  const SymExpression value = ::GetValueExpression(measure->generator.evaluator.GetValue());
  ASSERT_TRUE(value.HoldsScalar());
  const SymScalar equation = value.Object()->AsScalar();
  ASSERT_NE(equation.Node(), nullptr);
  // An Implicitize node here would mean that the elimination was only written down and not carried
  // out.
  EXPECT_NE(equation.Node()->TypeCode(), CodeOf(NodeKind::Implicitize)) << equation.AsString(15);
  // Its variables are the plane's X and Y: each point (u, u^2) makes it zero.
  OrderedSymScalarList variables;
  equation.CollectVariables(variables);
  // The equation has its own X and Y nodes, unrelated to the curve's t, so they are found by name
  // before values can be given to them.
  SymScalar X, Y;
  for (SymScalar* v = variables.Rewind(); v; v = variables.Next()) {
    const std::wstring name(v->AsString(15));
    if (name == L"X") X = *v;
    if (name == L"Y") Y = *v;
  }
  // For u = -1.5 the point is (-1.5, 2.25). Both coordinates are given in one call, and the
  // equation's value there must vanish up to rounding.
  for (const double u : {-1.5, 0.0, 0.5, 1.25}) {
    const SymScalar at[] = {X, Y};
    const ZQReal values[] = {ZQReal(u), ZQReal(u * u)};
    const double lhs = equation.ValueAtMany(at, values, 2).value;
    EXPECT_NEAR(lhs, 0, 1e-9) << u << " " << equation.AsString(15);
  }
}

TEST_F(EquationFigure, StalenessFollowsTheFormAndTheLineStyle) {
  auto segment = Segment(Point(0, 1), Point(2, 5));
  auto implicit =
      std::make_shared<znEquationMeasure>(document, segment, znEquation::kImplicit, 0, 0);
  // Declared with the base type so that it can stand beside the implicit measure in the braced
  // list of the loop below, which needs one element type.
  std::shared_ptr<znEquationMeasure> parametric =
      std::make_shared<znFunctionEquationMeasure>(document, segment, znEquation::kParametric, 0, 0);
  document.AddItem(implicit);
  document.AddItem(parametric);
  Settle();
  document.UpdateSymbolicResults(false);
  for (const auto& m : {implicit, parametric}) {
    EXPECT_TRUE(::HasValue(m->generator.evaluator.GetValue()));
    EXPECT_FALSE(m->IsStale());
    // Switches each measure to the other of the two styles, 0 to 1 or 1 to 0, after its value was
    // computed with the old one.
    m->displayProperties.SetLineEquationStyle(1 - m->CurrentStyle());
  }
  // Only the implicit equation is written differently for each line style, so the change leaves
  // the parametric value up to date.
  EXPECT_TRUE(implicit->IsStale());
  EXPECT_FALSE(parametric->IsStale());
  // The second update recomputes the stale implicit measure with its new style, which clears its
  // staleness.
  document.UpdateSymbolicResults(false);
  EXPECT_FALSE(implicit->IsStale());
  EXPECT_TRUE(implicit->CanConvertToConstraint());
  EXPECT_FALSE(parametric->CanConvertToConstraint());
  // The parametric value shows as X = ..., Y = ....
  for (int i = 0;
       i < 3000 && parametric->generator.evaluator.GetCurrentResult().state != znResult::kComplete;
       ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The wait above ends after at most 3000 sleeps of 10 ms, about 30 seconds, so an evaluation
  // that never completes leads on to these checks instead of hanging the run.
  SymScalar sx, sy;
  const SymExpression shown = ::GetValueExpression(parametric->GetResultAt(0).GetValue());
  ASSERT_FALSE(shown.IsEmpty());
  ASSERT_TRUE(shown.Object()->Components(sx, sy));
  EXPECT_EQ(sx.AsString(15).substr(0, 2), L"X=");
}

}  // namespace
