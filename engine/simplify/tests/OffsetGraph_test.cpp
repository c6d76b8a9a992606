// Tests of offset graphs: curves at a known distance on the right of the base curve.
#include "engine/simplify/OffsetGraph.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/simplify/ParametricGraph.h"
#include "engine/simplify/SimpleGraph.h"
#include "support/NumericTestFunctions.h"

namespace {

// Traversed counterclockwise as t runs from 0 to 2π, so the right-hand side is the outside: a
// positive offset distance d gives radius r + d, a negative one r - |d|.
std::unique_ptr<Graph> Circle(double r, double cx = 0, double cy = 0) {
  return std::make_unique<ParametricGraph>(
      MakeFunction([=](ZQReal t) { return ZQReal(cx) + ZQReal(r) * cos(t); }),
      MakeFunction([=](ZQReal t) { return ZQReal(cy) + ZQReal(r) * sin(t); }), ZQReal(0),
      ZQReal(2 * M_PI));
}

// The base runs towards increasing x, so its right is below it and distance 1 puts every point at
// y = -1.
TEST(OffsetGraph, TheLineYEqualsZeroMovesDownByTheDistance) {
  RecordingTarget target(-10, -10, 10, 10, 1000);
  OffsetGraph graph(std::make_unique<SimpleGraph>(MakeFunction([](ZQReal) { return ZQReal(0); })),
                    ZQReal(1));
  graph.Recompute(target);
  ASSERT_FALSE(target.segments.empty());
  for (const auto& s : target.segments) {
    EXPECT_NEAR(s.a.y.value, -1, 1e-12);
    EXPECT_NEAR(s.b.y.value, -1, 1e-12);
  }
  // The normal of a horizontal line is vertical, so the offset shifts no x and the trace still
  // spans the view from -10 to 10.
  EXPECT_NEAR(target.segments.front().a.x.value, -10, 1e-12);
  EXPECT_NEAR(target.segments.back().b.x.value, 10, 1e-12);
}

TEST(OffsetGraph, CirclesOffsetToConcentricCirclesAtEveryScale) {
  // The second case offsets inwards, to radius 0.75; the last two are tiny and huge circles away
  // from the origin, which a step or tolerance of fixed size would not suit.
  const struct {
    double r, d, cx, cy;
  } kCases[] = {{1, 0.5, 0, 0}, {1, -0.25, 0, 0}, {1e-4, 3e-5, 2e-4, -1e-4}, {2e4, 5e3, 1e4, 3e4}};
  for (const auto& c : kCases) {
    OffsetGraph graph(Circle(c.r, c.cx, c.cy), ZQReal(c.d));
    for (int i = 0; i < 50; ++i) {
      const double t = 2 * M_PI * i / 50;
      const s_point p = graph.OffsetPoint(ZQReal(t));
      // The tangent chord turns the normal by a thousandth of the turn: far below this.
      EXPECT_NEAR(std::hypot(p.x.value - c.cx, p.y.value - c.cy), c.r + c.d, 1e-5 * c.r) << c.r;
    }
  }
}

TEST(OffsetGraph, TracedOffsetCircleStaysAtItsDistance) {
  RecordingTarget target(-2, -2, 2, 2, 800);
  OffsetGraph graph(Circle(1), ZQReal(0.5));
  graph.Recompute(target);
  ASSERT_FALSE(target.segments.empty());
  for (const auto& s : target.segments) {
    // 1 + 0.5 = 1.5, checked at both ends of each segment.
    for (const s_point& p : {s.a, s.b}) EXPECT_NEAR(std::hypot(p.x.value, p.y.value), 1.5, 1e-5);
  }
}

// With distance 0 the normal contributes nothing, so the tolerance can be near rounding error
// instead of allowing for the tangent chord.
TEST(OffsetGraph, ZeroDistanceReproducesTheBase) {
  OffsetGraph graph(Circle(2), ZQReal(0));
  for (double t : {0.0, 0.7, 2.0, 4.5}) {
    EXPECT_NEAR(graph.X(ZQReal(t)).value, 2 * std::cos(t), 1e-15);
    EXPECT_NEAR(graph.Y(ZQReal(t)).value, 2 * std::sin(t), 1e-15);
  }
}

TEST(OffsetGraph, XThenYAtOneParameterComputesOnce) {
  auto x = std::make_unique<LambdaFunction>([](ZQReal t) { return cos(t); });
  // The raw pointer is taken before the move and stays valid because the graph owns the base
  // curve, which owns the function.
  const LambdaFunction* counter = x.get();
  auto base = std::make_unique<ParametricGraph>(
      std::move(x), MakeFunction([](ZQReal t) { return sin(t); }), ZQReal(0), ZQReal(6));
  OffsetGraph graph(std::move(base), ZQReal(1));
  // Counted from here so that evaluations made during construction are left out.
  const long before = counter->Evaluations();
  graph.X(ZQReal(0.3));
  const long once = counter->Evaluations() - before;
  graph.Y(ZQReal(0.3));
  // Y at the same parameter adds no evaluations of the base's x function, so it reuses what X
  // computed.
  EXPECT_EQ(counter->Evaluations() - before, once);
  // Without this, a count stuck at zero would satisfy the equality above.
  EXPECT_GT(once, 0);
}

TEST(OffsetGraph, AFunctionGraphOffsetIsDrawnOverTheView) {
  // The base is never clipped to the target itself; the offset hands it the view.
  RecordingTarget target(-5, -5, 5, 5, 500);
  OffsetGraph graph(std::make_unique<SimpleGraph>(MakeFunction([](ZQReal x) { return sqrt(x); })),
                    ZQReal(0.1));
  graph.Recompute(target);
  ASSERT_FALSE(target.segments.empty());
  // The square root is real only from x = 0, so the trace starts there, not at the view's left
  // edge of -5, and runs on almost to 5.
  EXPECT_GE(target.segments.front().ta, 0);
  EXPECT_LT(target.segments.front().ta, 0.01);
  EXPECT_LE(target.segments.back().tb, 5);
  EXPECT_GT(target.segments.back().tb, 4.9);
}

TEST(OffsetGraph, ExtentAndCloneFollowTheBase) {
  OffsetGraph graph(Circle(3), ZQReal(2));
  ZQRealRange x, y;
  graph.GetExtent(x, y);
  EXPECT_NEAR(x.high.value, 3, 1e-12);  // the base curve's extent, not widened
  const auto copy = graph.Clone();
  // At t = 0 the base is at (3, 0) heading up, so its right is +x and the clone gives 3 + 2 = 5,
  // showing it kept the distance.
  EXPECT_NEAR(copy->X(ZQReal(0)).value, 5, 1e-4);
}

}  // namespace
