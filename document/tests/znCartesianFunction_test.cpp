// The Cartesian function item: sampling over its domain or the published visible range, the
// anchor of its label, and the extremum search.
#include "document/items/znCartesianFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "document/items/znFunctionView.h"
#include "document/tests/support/CurveFigure.h"

namespace {

class FunctionFigure : public CurveFigure {
 protected:
  ~FunctionFigure() override { znFunctionView::Reset(); }
  std::shared_ptr<znCartesianFunction> Function(const SymScalar& f, double lo, double hi) {
    auto item =
        std::make_shared<znCartesianFunction>(Engine().add_function(f, x), ZQReal(lo), ZQReal(hi));
    document.AddItem(item);
    return item;
  }
  SymScalar x = Var(L"x", 0);
};

TEST_F(FunctionFigure, AFunctionIsSampledOverItsDomainOnTheCurve) {
  auto f = Function(x * x - SymScalar(1), -1.5, 2.5);
  Settle();
  const std::unique_ptr<Graph> graph = f->MakeGraph();
  const znSegmentList samples =
      Sample(*graph, s_region(ZQReal(-10), ZQReal(-10), ZQReal(10), ZQReal(10)));
  ASSERT_GT(samples.size(), 10u);
  EXPECT_NEAR(samples.front().startParameter.value, -1.5, 1e-9);
  EXPECT_NEAR(samples.back().endParameter.value, 2.5, 1e-9);
  for (const znCachedSegment& s : samples) {
    EXPECT_GE(s.startParameter.value, -1.5 - 1e-9);
    EXPECT_LE(s.endParameter.value, 2.5 + 1e-9);
    EXPECT_NEAR(s.start.y.value, s.start.x.value * s.start.x.value - 1, 1e-9);
  }
}

TEST_F(FunctionFigure, ADomainWithEqualEndsIsTheVisibleRange) {
  auto f = Function(x * x, 2, 2);
  Settle();
  EXPECT_FALSE(f->HasDomain());
  // Before any drawing the published range is empty.
  EXPECT_EQ(f->GetDomain(), std::make_pair(ZQReal(0), ZQReal(0)));
  znFunctionView::Publish(s_point(1, 1), ZQRealRange(-3, 5), ZQRealRange(-2, 2));
  EXPECT_EQ(f->GetDomain(), std::make_pair(ZQReal(-3), ZQReal(5)));
  // Refused domains leave the item's as it was.
  EXPECT_FALSE(f->SetDomain(ZQReal(3), ZQReal(1)));
  EXPECT_FALSE(f->SetDomain(ZQReal(ZQReal::PlusInfinity), ZQReal(1)));
  EXPECT_FALSE(f->SetDomain(ZQReal(std::nan("")), ZQReal(1)));
  EXPECT_EQ(f->domainMinimum.value, 2);
  EXPECT_TRUE(f->SetDomain(ZQReal(-1), ZQReal(1)));
  EXPECT_EQ(f->GetDomain(), std::make_pair(ZQReal(-1), ZQReal(1)));
}

TEST_F(FunctionFigure, TheAnchorStaysInsideTheDomainWhereTheFunctionIsDefined) {
  struct Case {
    double lo, hi, anchorX;
    bool reciprocal;
    double wantX, wantY;
  };
  const Case cases[] = {
      {-1, 2, 0, false, 0, 0},  // the initial anchor lies inside
      {1, 2, 0, false, 1, 1},   // outside: the start
      {0, 2, 0, false, 0, 0},   // on the start: the start
      {-1, 2, 1.5, false, 1.5, 2.25},
      {-1, 1, 0, true, -1 + 0.001, 1 / (-1 + 0.001)},  // undefined there: just inside the start
  };
  for (const Case& c : cases) {
    auto f = Function(c.reciprocal ? SymScalar(1) / x : x * x, c.lo, c.hi);
    Settle();
    f->anchor = s_point(c.anchorX, 0);
    s_vector at(9, 9);
    ASSERT_TRUE(f->GetNumericPosition(at)) << c.lo << " " << c.hi;
    EXPECT_NEAR(at.x.value, c.wantX, 1e-6) << c.lo << " " << c.hi;
    EXPECT_NEAR(at.y.value, c.wantY, 1e-3 * (1 + std::abs(c.wantY))) << c.lo << " " << c.hi;
  }
}

TEST_F(FunctionFigure, WithoutADomainTheAnchorFollowsTheCurveNearTheViewCentre) {
  auto f = Function(x * x + SymScalar(1), 0, 0);
  Settle();
  znFunctionView::Publish(s_point(2, 5), ZQRealRange(-4, 8), ZQRealRange(-10, 10));
  s_vector at(0, 0);
  ASSERT_TRUE(f->GetNumericPosition(at));
  EXPECT_NEAR(at.y.value, at.x.value * at.x.value + 1, 1e-9);
  // The nearest point of y = x² + 1 to (2, 5): 2x³ + 2x·(1 - 5)... solved numerically.
  const double want = [] {
    double best = 0, bestD = 1e300;
    for (double u = -4; u <= 8; u += 1e-5) {
      const double d = std::hypot(u - 2, u * u + 1 - 5);
      if (d < bestD) bestD = d, best = u;
    }
    return best;
  }();
  EXPECT_NEAR(at.x.value, want, 0.01);
  // A valid anchor keeps its x and follows the curve.
  f->anchor = s_point(1, 0);
  ASSERT_TRUE(f->GetNumericPosition(at));
  EXPECT_NEAR(at.y.value, 2, 1e-12);
}

// Quadratics at several scales, on intervals about their vertex: the extremum lies within the
// search's tolerance of the vertex; an end where the function is undefined gives the point
// just inside it.
TEST_F(FunctionFigure, ExtremaAreFoundWithinTheToleranceOfTheInterval) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coefficient(0.2, 4), place(-30, 30), width(0.01, 50);
  for (int i = 0; i < 20; ++i) {
    const double scale = std::pow(10.0, i % 5 - 2);
    const double a = coefficient(random) * (i % 2 ? 1 : -1) / scale;
    const double h = place(random) * scale, k = place(random);
    const double lo = h - width(random) * scale, hi = h + width(random) * scale;
    const SymScalar shifted = x - SymScalar(ZQReal(h));
    auto f = Function(SymScalar(ZQReal(a)) * shifted * shifted + SymScalar(ZQReal(k)), 0, 0);
    s_point at(0, 0);
    ASSERT_TRUE(f->FindExtremum(at, ZQReal(lo), ZQReal(hi), a > 0)) << i;
    EXPECT_NEAR(at.x.value, h, 0.0005 * (hi - lo)) << i;
    EXPECT_NEAR(at.y.value, k, std::abs(a) * std::pow(0.0005 * (hi - lo), 2) + 1e-9) << i;
  }
  auto root = Function(sqrt(x), 0, 0);
  s_point at(5, 5);
  ASSERT_TRUE(root->FindExtremum(at, ZQReal(-1), ZQReal(3), true));
  EXPECT_NEAR(at.x.value, 0.002, 1e-3);
}

TEST_F(FunctionFigure, AGraphAtAVariableValueNeedsAPlainVariable) {
  const SymScalar a = Var(L"a", 1);
  auto f = Function(a * x, 0, 0);
  Settle();
  EXPECT_EQ(f->MakeGraphAtParameter(a + x, ZQReal(2)), nullptr);
  const std::unique_ptr<Graph> graph = f->MakeGraphAtParameter(a, ZQReal(3));
  ASSERT_TRUE(graph);
  EXPECT_NEAR(graph->Y(ZQReal(2)).value, 6, 1e-12);
  EXPECT_EQ(f->GetFunctionKind(), znFunction::kCartesian);
  EXPECT_EQ(f->GetDisplayCategory(), 18);
}

}  // namespace
