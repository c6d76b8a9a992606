// The formula adds: expressions and expression annotations on the page, function graphs of the
// three forms, and function-equation constraints with their stored value in the graph's symbols.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "document/edit/znFunctionRequest.h"
#include "document/items/znCartesianFunction.h"
#include "document/items/znExpression.h"
#include "document/items/znExpressionAnnotation.h"
#include "document/items/znFunctionEquationConstraint.h"
#include "document/items/znParametricCurve.h"
#include "document/items/znPolarFunction.h"
#include "document/tests/support/DefaultsTable.h"
#include "document/tests/support/QuantityFigure.h"
#include "document/znAngleMode.h"
#include "engine/layout/MUIObject.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/Graph.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/symbolic/SymGNullObject.h"
#include "geometry/symbolic/SymGParametricCurve.h"
#include "geometry/symbolic/SymPoint.h"
#include "geometry/symbolic/SymVector.h"

namespace {

// Adds expressions, annotations, function graphs and function equations to a document and checks
// the item that comes back, the stored steps, and the engine objects or items gained. Static
// helpers turn formula text into the symbolic values the adds take, and Function fills a whole
// request from a form number and texts. Settle comes before the adds being measured, so that the
// steps of the setup are not counted with theirs. A refused add is recognised by a null result
// with no step stored.
class AddFormulaTest : public QuantityFigure {
 protected:
  // A derived destructor's body runs before its members and its base are destroyed, so background
  // evaluation is cancelled while the document and defaults_ still exist.
  ~AddFormulaTest() override { znBackgroundEvaluate::CancelAll(); }
  static SymScalar Variable(const wchar_t* name, double value) {
    return SymScalar(std::wstring(name), ZQReal(value), false);
  }
  // A new parser is made for each call, so no parser state passes from one formula to the next.
  static SymExpression Parsed(const wchar_t* text) {
    AlgebraParser parser(1);
    return parser.Parse(text, false);
  }
  // The text must read as a scalar, because the parsed object is used here without a check. The
  // temporary expression lives until the return value has been built.
  static SymScalar ParsedScalar(const wchar_t* text) { return Parsed(text).Object()->AsScalar(); }
  // Tests read this before and after an add and compare the difference, so the objects the fixture
  // already holds do not matter.
  std::int32_t ObjectCount() { return Engine().objects().count(); }
  // Converts the stored names in order, so that one comparison with wide literals checks the
  // names, their order and their number together.
  std::vector<std::wstring> Steps() const {
    std::vector<std::wstring> out;
    for (const wxString& s : document.storedSteps) out.push_back(s.ToStdWstring());
    return out;
  }
  // Form 0 is the Cartesian graph, 1 the polar and 2 the parametric. The two ends are passed on as
  // given, even reversed or not finite, since sorting or refusing them is what the tests check.
  std::shared_ptr<znItem> Function(int form, const wchar_t* first, const wchar_t* second,
                                   double start, double end) {
    znFunctionRequest request;
    request.form = form;
    // The name must match the letter used in the formula texts: X for form 0, T for the others.
    request.variable = Variable(form == 0 ? L"X" : L"T", 0);
    request.first = ParsedScalar(first);
    // Without a second formula the variable itself stands in, so the request still holds a usable
    // scalar. For that reason this helper cannot express a missing y.
    request.second = second ? ParsedScalar(second) : request.variable;
    request.start = ZQReal(start);
    request.end = ZQReal(end);
    return document.AddFunction(request);
  }

  DefaultsTable defaults_;
};

TEST_F(AddFormulaTest, AnExpressionIsOneItemOnOneNullObjectInOneStepAndEvaluates) {
  Settle();
  const std::int32_t objects = ObjectCount();
  // The cast gives null both when the add was refused and when it made another type, so the
  // assertion after it covers both.
  const auto item = std::dynamic_pointer_cast<znExpression>(document.AddExpression(
      s_point(10, 20), MUIObjectPtr(CEString(L"2+3*4")), 0, nullptr, nullptr));
  ASSERT_TRUE(item);
  EXPECT_EQ(Steps(), std::vector<std::wstring>{L"Add Expression"});
  EXPECT_EQ(ObjectCount(), objects + 1);
  // The engine object is a null object, and the place on the page is read from the item's own
  // pageX and pageY.
  EXPECT_TRUE(Is<gnull_gobject>(item->GetGeometry().Get()));
  EXPECT_EQ(item->pageX, 10);
  EXPECT_EQ(item->pageY, 20);
  EXPECT_EQ(document.itemSet->Size(), 1u);
  // No settings given: the saved preferences.
  EXPECT_TRUE(item->generator.settings == znResultSettings());
  // Multiplication binds first: 2+3*4 is 2+12, not 5*4.
  EXPECT_EQ(Text(Finished(*item)), L"14");
  // A formula that does not read, or an empty one, adds nothing.
  document.storedSteps.clear();
  EXPECT_EQ(
      document.AddExpression(s_point(0, 0), MUIObjectPtr(CEString(L"2+*")), 0, nullptr, nullptr),
      nullptr);
  EXPECT_EQ(document.AddExpression(s_point(0, 0), MUIObjectPtr(), 0, nullptr, nullptr), nullptr);
  EXPECT_TRUE(document.storedSteps.empty());
  // The count is still one above the baseline, so the two refused adds left no null object behind
  // in the engine.
  EXPECT_EQ(ObjectCount(), objects + 1);
}

TEST_F(AddFormulaTest, TheReadersParseAndSavedValueAndSettingsAreTaken) {
  Settle();
  // This parse is handed over ready made, while the text given with it, "junk(", has an unclosed
  // bracket. The add can succeed only by using the parse.
  const SymExpression parsed = Parsed(L"a+1");
  // The saved value is unrelated to a+1, which shows that the add does not compare the two before
  // it accepts the value as not stale.
  const znValuePtr saved = MakeValueObject(Parsed(L"7"));
  znResultSettings settings = znResultSettings::BuiltIn();
  const auto item = std::dynamic_pointer_cast<znExpression>(document.AddExpression(
      s_point(0, 0), MUIObjectPtr(CEString(L"junk(")), 1, &saved, &settings, &parsed));
  ASSERT_TRUE(item);
  // The expressions are compared through their printed form, with the same argument on both sides.
  EXPECT_EQ(item->GetTypedExpression().AsString(15), parsed.AsString(15));
  EXPECT_EQ(item->resultMode, 1);
  EXPECT_FALSE(item->stale);
  EXPECT_TRUE(item->generator.settings == settings);
}

TEST_F(AddFormulaTest, AnAnnotationExpressionIsOneItemOnOneNullObject) {
  Settle();
  const std::int32_t objects = ObjectCount();
  const MUIObjectPtr formula(CEString(L"note"));
  const auto item = std::dynamic_pointer_cast<znExpressionAnnotation>(
      document.AddAnnotationExpression(s_point(3, 4), formula));
  ASSERT_TRUE(item);
  EXPECT_EQ(Steps(), std::vector<std::wstring>{L"Add Annotation Expression"});
  EXPECT_EQ(ObjectCount(), objects + 1);
  // Compares addresses: the annotation keeps the very formula object it was given, not a copy of
  // it.
  EXPECT_EQ(item->GetFormula().Get(), formula.Get());
  EXPECT_EQ(item->pageX, 3);
}

TEST_F(AddFormulaTest, FunctionsOfEachFormFollowTheirFormulas) {
  Settle();
  // Equal ends, here 1 and 1, mean that the graph has no domain.
  const auto whole =
      std::dynamic_pointer_cast<znCartesianFunction>(Function(0, L"X^2", nullptr, 1, 1));
  ASSERT_TRUE(whole);
  EXPECT_FALSE(whole->HasDomain());
  // The ends arrive as 2 and then -1. They are stored in order, so the minimum is -1 and the
  // maximum is 2.
  const auto bounded =
      std::dynamic_pointer_cast<znCartesianFunction>(Function(0, L"X^3-X", nullptr, 2, -1));
  ASSERT_TRUE(bounded);
  EXPECT_TRUE(bounded->HasDomain());
  EXPECT_EQ(bounded->domainMinimum.value, -1);
  EXPECT_EQ(bounded->domainMaximum.value, 2);
  const auto parametric = std::dynamic_pointer_cast<znParametricCurve>(
      Function(2, L"cos(T)", L"2*sin(T)", 0, 6.283185307179586));
  ASSERT_TRUE(parametric);
  const auto polar = std::dynamic_pointer_cast<znPolarFunction>(Function(1, L"1+T", nullptr, 0, 3));
  ASSERT_TRUE(polar);
  // Four graphs were added above, one step for each.
  EXPECT_EQ(Steps(), std::vector<std::wstring>(4, L"Add Function"));
  // Each graph's samples satisfy its own equation.
  const std::unique_ptr<Graph> g = bounded->MakeGraph();
  // The samples lie inside the domain from -1 to 2. Since x is read back from the graph, the check
  // holds however the parameter maps to x.
  for (double t : {-0.9, 0.3, 1.7}) {
    const double x = g->X(ZQReal(t)).value;
    EXPECT_NEAR(g->Y(ZQReal(t)).value, x * x * x - x, 1e-9);
  }
  const std::unique_ptr<Graph> e = parametric->MakeGraph();
  // With x = cos(t) and y = 2 sin(t), x² + y²/4 is cos² + sin², which is 1 at any t.
  for (double t : {0.1, 2.0, 4.5}) {
    const double x = e->X(ZQReal(t)).value, y = e->Y(ZQReal(t)).value;
    EXPECT_NEAR(x * x + y * y / 4, 1, 1e-9);
  }
  const std::unique_ptr<Graph> r = polar->MakeGraph();
  // The distance from the origin is the radius 1+T, so t = 0.5 gives 1.5. This holds whether the
  // angle is read in degrees or radians.
  for (double t : {0.5, 2.5}) {
    const double x = r->X(ZQReal(t)).value, y = r->Y(ZQReal(t)).value;
    EXPECT_NEAR(std::hypot(x, y), 1 + t, 1e-9);
  }
}

TEST_F(AddFormulaTest, APolarFunctionRecordsTheAngleModeItWasAddedIn) {
  Settle();
  SetAngleMode(1);
  ASSERT_EQ(GetAngleMode(), 1);
  const auto degrees = Function(1, L"2", nullptr, 0, 90);
  // The mode is shared through free functions and not held by the graph. Changing it after the
  // first graph exists is what separates a recorded mode from one looked up later.
  SetAngleMode(0);
  const auto radians = Function(1, L"2", nullptr, 0, 1);
  ASSERT_TRUE(degrees && radians);
  const auto* d = dynamic_cast<const SymGPolarFunction*>(degrees->GetGeometry().Get());
  const auto* r = dynamic_cast<const SymGPolarFunction*>(radians->GetGeometry().Get());
  ASSERT_TRUE(d && r);
  // The current mode is 0 by now, so true here can come only from what was recorded when the graph
  // was added.
  EXPECT_TRUE(d->InDegrees());
  EXPECT_FALSE(r->InDegrees());
}

TEST_F(AddFormulaTest, ARefusedFunctionStoresNoStep) {
  Settle();
  // An unknown form, a domain end that is not finite, a parametric curve without y.
  EXPECT_EQ(Function(3, L"X", nullptr, 0, 1), nullptr);
  EXPECT_EQ(Function(0, L"X", nullptr, 0, INFINITY), nullptr);
  EXPECT_EQ(Function(1, L"T", nullptr, std::nan(""), 1), nullptr);
  // Built by hand, because Function would replace the missing second formula with the variable.
  znFunctionRequest request;
  request.form = 2;
  request.variable = Variable(L"T", 0);
  request.first = ParsedScalar(L"T");
  // A scalar around a null value stands for the absent y. The cast gives the null a definite
  // pointer type for choosing the constructor.
  request.second = SymScalar(static_cast<RValue*>(nullptr));
  EXPECT_EQ(document.AddFunction(request), nullptr);
  EXPECT_TRUE(document.storedSteps.empty());
  // A refusal must leave the document unmodified as well as without a step, so a failed request
  // does not make it look edited.
  EXPECT_FALSE(document.IsModified());
  EXPECT_EQ(document.itemSet->Size(), 0u);
}

TEST_F(AddFormulaTest, FunctionEquationsKeepTheGraphsSymbolsAndRefuseTheWrongShape) {
  // The three graphs are made before Settle, so their "Add Function" steps do not appear in the
  // list checked below. The first one has equal ends and thus no domain.
  const auto graph = Function(0, L"X", nullptr, 0, 0);
  const auto curve = Function(2, L"T", L"T", 0, 1);
  const auto polar = Function(1, L"1", nullptr, 0, 3);
  ASSERT_TRUE(graph && curve && polar);
  Settle();
  // y = x^2 on the graph: stored as X^2, and the graph follows it.
  znValuePtr value = MakeValueObject(Parsed(L"x^2"));
  // The value is both input and output: it goes in as x^2 and comes back as X^2, in the graph's
  // own symbol. The last argument matches the form number of the graph.
  const auto constraint = std::dynamic_pointer_cast<znCartesianFunctionEquationConstraint>(
      document.AddFunctionEquationConstraint(graph, value, 0));
  ASSERT_TRUE(constraint);
  EXPECT_EQ(Steps(), std::vector<std::wstring>{L"Add Function Equation Constraint"});
  EXPECT_EQ(GetValueExpression(value, 0).AsString(15), Parsed(L"X^2").AsString(15));
  EXPECT_EQ(constraint->value.AsString(15), Parsed(L"X^2").AsString(15));
  const auto function = std::dynamic_pointer_cast<znCartesianFunction>(graph);
  ASSERT_TRUE(function);
  const std::unique_ptr<Graph> followed = function->MakeGraph();
  // The graph began as y = X, which would give 3 here. The 9 shows that it now follows the
  // constraint.
  EXPECT_NEAR(followed->Y(ZQReal(3)).value, 9, 1e-9);

  // A point (x, y) is taken like a vector for a parametric curve.
  document.storedSteps.clear();
  znValuePtr pair =
      MakeValueObject(SymExpression(SymPoint(ParsedScalar(L"cos(t)"), ParsedScalar(L"sin(t)"))));
  ASSERT_TRUE(document.AddFunctionEquationConstraint(curve, pair, 2));
  // Two changes are checked at once: the point has become a vector, and the lower-case t has
  // become the curve's T.
  EXPECT_EQ(GetValueExpression(pair, 0).AsString(15),
            SymExpression(SymVector(ParsedScalar(L"cos(T)"), ParsedScalar(L"sin(T)"), false))
                .AsString(15));

  // The wrong shape for the form: nothing added, no step, the caller's value untouched.
  document.storedSteps.clear();
  // Taken after the two accepted constraints, so only the calls below can change the number.
  const std::size_t items = document.itemSet->Size();
  znValuePtr vector = MakeValueObject(SymExpression(SymVector(Real(1), Real(2), false)));
  const znValuePtr before = vector;
  // A polar graph has one radius formula, so a vector with two parts cannot define it.
  EXPECT_EQ(document.AddFunctionEquationConstraint(polar, vector, 1), nullptr);
  EXPECT_EQ(vector, before);
  znValuePtr scalar = MakeValueObject(Parsed(L"t"));
  // The parametric curve needs a pair, so a lone scalar is refused. The next call offers a scalar
  // to a Cartesian graph, but with 5, which matches none of the three forms.
  EXPECT_EQ(document.AddFunctionEquationConstraint(curve, scalar, 2), nullptr);
  EXPECT_EQ(document.AddFunctionEquationConstraint(graph, scalar, 5), nullptr);
  // Not a function item.
  EXPECT_EQ(document.AddFunctionEquationConstraint(Point(0, 0), scalar, 0), nullptr);
  // The one extra item is the point created as an argument just above. None of the refused calls
  // added anything.
  EXPECT_EQ(document.itemSet->Size(), items + 1);
  EXPECT_TRUE(document.storedSteps.empty());
}

}  // namespace
