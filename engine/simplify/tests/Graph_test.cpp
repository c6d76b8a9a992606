// Tests of the sampled graph kinds: their preparation, parameter ranges, extents and copies.
#include "engine/simplify/Graph.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/simplify/ParametricGraph.h"
#include "engine/simplify/SimpleGraph.h"
#include "support/NumericTestFunctions.h"

namespace {

std::unique_ptr<ZQFunction> Identity() {
  return MakeFunction([](ZQReal t) { return t; });
}

TEST(SimpleGraph, PrepareNarrowsTheViewToTheDomain) {
  RecordingTarget target(-10, -10, 10, 10, 1000);
  SimpleGraph graph(MakeFunction([](ZQReal x) { return sqrt(x); }));
  graph.ClipToTarget(target);
  graph.Prepare();
  EXPECT_GE(graph.xRange.low.value, 0);
  EXPECT_LT(graph.xRange.low.value, 0.01);
  EXPECT_EQ(graph.xRange.high.value, 10);
  // 1/x is defined at both ends of the view: its pole is the walker's business.
  SimpleGraph pole(MakeFunction([](ZQReal x) { return ZQReal(1) / x; }));
  pole.ClipToTarget(target);
  pole.Prepare();
  EXPECT_EQ(pole.xRange.low.value, -10);
  EXPECT_EQ(pole.xRange.high.value, 10);
}

TEST(FunctionAsParametricGraph, SamplesOnlyThePartInView) {
  RecordingTarget target(-10, -10, 10, 10, 1000);
  FunctionAsParametricGraph graph(
      Identity(), MakeFunction([](ZQReal t) { return ZQReal(0.1) * t; }), ZQReal(2), ZQReal(50));
  graph.Recompute(target);
  const ZQRealRange p = graph.GetParameterRange();
  EXPECT_EQ(p.low.value, 2);
  EXPECT_EQ(p.high.value, 10);
  ASSERT_FALSE(target.segments.empty());
  EXPECT_EQ(target.segments.front().ta, 2);
  for (const auto& s : target.segments) EXPECT_LE(s.tb, 10);
  EXPECT_EQ(target.segments.back().tb, 10);
}

TEST(Graph, ExtentsAreClippedAndNarrowOnesWidened) {
  SimpleGraph steep(MakeFunction([](ZQReal x) { return ZQReal(1e9) * x; }));
  ZQRealRange x, y;
  steep.GetExtent(x, y);
  EXPECT_EQ(x.low.value, -10);
  EXPECT_EQ(x.high.value, 10);
  EXPECT_EQ(y.low.value, -100000);
  EXPECT_EQ(y.high.value, 100000);

  ParametricGraph circle(MakeFunction([](ZQReal t) { return ZQReal(3) * cos(t); }),
                         MakeFunction([](ZQReal t) { return ZQReal(3) * sin(t); }), ZQReal(0),
                         ZQReal(2 * M_PI));
  circle.GetExtent(x, y);
  EXPECT_NEAR(x.low.value, -3, 0.03);
  EXPECT_NEAR(x.high.value, 3, 1e-12);
  EXPECT_NEAR(y.low.value, -3, 0.03);
  EXPECT_NEAR(y.high.value, 3, 0.03);
}

// A graph kind with no extent of its own: the constant curve (t, 5).
class ConstantGraph : public Graph {
 public:
  ZQReal Y(ZQReal) const override { return ZQReal(5); }
  std::unique_ptr<Graph> Clone() const override { return std::make_unique<ConstantGraph>(); }
};

TEST(Graph, TheBaseExtentWidensADegenerateRange) {
  ConstantGraph graph;
  ZQRealRange x, y;
  graph.GetExtent(x, y);
  EXPECT_NEAR(x.low.value, -10, 1e-12);
  EXPECT_NEAR(x.high.value, 10, 1e-9);
  EXPECT_DOUBLE_EQ(y.low.value, 5 - 1e-7);
  EXPECT_DOUBLE_EQ(y.high.value, 5 + 1e-7);
  ZQRealRange r(0, 10);
  graph.PadRange(r);
  EXPECT_DOUBLE_EQ(r.low.value, -1.5);
  EXPECT_DOUBLE_EQ(r.high.value, 11.5);
}

TEST(Graph, ClonesCopyTheViewSettingsOfFunctionGraphsOnly) {
  SimpleGraph simple(MakeFunction([](ZQReal x) { return x * x; }));
  simple.xRange = ZQRealRange(-3, 4);
  simple.yRange = ZQRealRange(1, 2);
  simple.step = ZQReal(0.25);
  const auto copy = simple.Clone();
  EXPECT_EQ(copy->xRange.low.value, -3);
  EXPECT_EQ(copy->yRange.high.value, 2);
  EXPECT_EQ(copy->step.value, 0.25);
  EXPECT_EQ(copy->Y(ZQReal(3)).value, 9);

  ParametricGraph curve(Identity(), MakeFunction([](ZQReal t) { return -t; }), ZQReal(1),
                        ZQReal(2));
  curve.xRange = ZQRealRange(-3, 4);
  curve.step = ZQReal(0.25);
  const auto other = curve.Clone();
  EXPECT_EQ(other->xRange.low.value, -10);
  EXPECT_EQ(other->step.value, 0.001);
  EXPECT_EQ(other->GetParameterRange().high.value, 2);
  EXPECT_EQ(other->Y(ZQReal(3)).value, -3);
  EXPECT_FALSE(other->IsFunctionGraph());
}

TEST(Graph, TangentIsTheChordOverAThousandthOfTheRange) {
  ParametricGraph curve(Identity(), MakeFunction([](ZQReal t) { return t * t; }), ZQReal(0),
                        ZQReal(10));
  const s_vector v = curve.Tangent(ZQReal(1));
  EXPECT_NEAR(v.x.value, 0.01, 1e-15);
  EXPECT_NEAR(v.y.value, 1.01 * 1.01 - 1, 1e-15);
}

TEST(Graph, AnEmptyParameterRangeDrawsNothing) {
  RecordingTarget target(-10, -10, 10, 10, 1000);
  ParametricGraph curve(Identity(), Identity(), ZQReal(3), ZQReal(3));
  curve.Recompute(target);
  EXPECT_TRUE(target.segments.empty());
}

}  // namespace
