// A curve's parameter and domain from typed texts: empty ends, texts that are not numbers or
// not one variable, unchanged texts storing nothing, and the whole domain carried to the curve
// and to its parameter's range.
#include <gtest/gtest.h>

#include "document/items/znCartesianFunction.h"
#include "document/items/znFunctionEquationConstraint.h"
#include "document/items/znLocus.h"
#include "document/items/znParametricCurve.h"
#include "document/tests/support/CurveFigure.h"
#include "geometry/symbolic/SymGAbstractParametricCurve.h"

namespace {

class CurveParametersTest : public CurveFigure {
 protected:
  void SetUp() override {
    t = Var(L"t", 0.5);
    Engine().variables().variables().Add(t);
    auto traced = Point(0.5, 0.25);
    ASSERT_TRUE(Engine().add_coordinate(traced->GetGeometry().Get(), t, t * t));
    locus = std::make_shared<znLocus>(
        Engine().add_locus(traced->GetGeometry().Get(), t, ZQReal(0), ZQReal(1)), ZQReal(0),
        ZQReal(1), 0);
    document.AddItem(locus);
    document.variables.RefreshFromEngine();
    Settle();
  }
  const SymGAbstractParametricCurve* Curve() const {
    return dynamic_cast<const SymGAbstractParametricCurve*>(locus->GetGeometry().Get());
  }
  SymScalar t;
  std::shared_ptr<znLocus> locus;
};

TEST_F(CurveParametersTest, TheDomainReachesTheCurveAndTheParametersRange) {
  ASSERT_NE(document.variables.Find("t"), nullptr);
  EXPECT_TRUE(document.SetCurveParameters(locus, "t", "5", "2", false));
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Set Curve Parameters"}));
  // The item keeps its ends as typed; the range runs from the smaller to the larger.
  EXPECT_EQ(locus->domainMinimum.value, 5);
  EXPECT_EQ(locus->domainMaximum.value, 2);
  ASSERT_NE(Curve(), nullptr);
  EXPECT_EQ(Curve()->DomainStart().value, 5);
  EXPECT_EQ(Curve()->DomainEnd().value, 2);
  const znVariable* range = document.variables.Find("t");
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(range->minimum.value, 2);
  EXPECT_EQ(range->maximum.value, 5);
  // The same three texts again: nothing.
  Settle();
  EXPECT_FALSE(document.SetCurveParameters(locus, "t", "5", "2", false));
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_FALSE(document.IsModified());
  // Only the end: still the whole domain.
  EXPECT_TRUE(document.SetCurveParameters(locus, "t", "5", "7", false));
  EXPECT_EQ(Curve()->DomainEnd().value, 7);
}

TEST_F(CurveParametersTest, TextsThatAreNotNumbersOrOneVariableChangeNothing) {
  for (const char* text : {"", "x+", "1/0", "(1,2)", "q", "sqrt(-1)"}) {
    EXPECT_FALSE(document.SetCurveStart(locus, text, false)) << text;
    EXPECT_FALSE(document.SetCurveEnd(locus, text, false)) << text;
  }
  for (const char* text : {"", "2", "a+b", "t", "(t,1)"})
    EXPECT_FALSE(document.SetCurveT(locus, text, false)) << text;
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_EQ(locus->domainMinimum.value, 0);
  EXPECT_EQ(locus->domainMaximum.value, 1);
  // A number in any form; a new variable as T.
  EXPECT_TRUE(document.SetCurveEnd(locus, "3/2", false));
  EXPECT_EQ(locus->domainMaximum.value, 1.5);
  EXPECT_TRUE(document.SetCurveT(locus, "s", false));
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Set Curve End", "Set Curve T"}));
}

TEST_F(CurveParametersTest, AnEmptyStartIsZeroOnlyOnAFunctionGraph) {
  const SymScalar x = Var(L"x", 0);
  const auto graph =
      std::make_shared<znCartesianFunction>(Engine().add_function(x * x, x), ZQReal(-1), ZQReal(1));
  document.AddItem(graph);
  const auto curve = std::make_shared<znParametricCurve>(
      Engine().add_parametric_curve(x, x * x, x, ZQReal(-1), ZQReal(1)), ZQReal(-1), ZQReal(1));
  document.AddItem(curve);
  Settle();
  EXPECT_TRUE(document.SetCurveStart(graph, "", false));
  EXPECT_EQ(graph->domainMinimum.value, 0);
  EXPECT_FALSE(document.SetCurveStart(curve, "", false));
  EXPECT_EQ(curve->domainMinimum.value, -1);
  // A function without an equation constraint: only its domain changes.
  Settle();
  EXPECT_TRUE(document.SetFunctionValues(graph, x, x + SymScalar(1), "-2", "2", false));
  EXPECT_EQ(graph->domainMinimum.value, -2);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Set Curve Parameters"}));
}

}  // namespace
