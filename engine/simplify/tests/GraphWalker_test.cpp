// Tests of curve tracing: pieces never join across a pole or run past the end of the domain, and
// the work follows the pixels.
#include "engine/simplify/GraphWalker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/simplify/ParametricGraph.h"
#include "engine/simplify/SimpleGraph.h"
#include "support/NumericTestFunctions.h"

namespace {

using Segments = std::vector<RecordingTarget::Segment>;

ZQReal Undefined() {
  return ZQReal(ZQReal::Indeterminate);
}

bool Finite(const s_point& p) {
  return p.x.IsFinite() && p.y.IsFinite() && std::isfinite(p.x.value) && std::isfinite(p.y.value);
}

// Every drawn point is finite and inside the view [-10 k, 10 k]^2, and parameters increase
// along a segment.
void ExpectSaneSegments(const Segments& segments, double k = 1) {
  ASSERT_FALSE(segments.empty());
  const double edge = 10 * k * (1 + 1e-9);
  for (const auto& s : segments) {
    ASSERT_TRUE(Finite(s.a) && Finite(s.b));
    for (const s_point& p : {s.a, s.b}) {
      EXPECT_LE(std::fabs(p.x.value), edge);
      EXPECT_LE(std::fabs(p.y.value), edge);
    }
    EXPECT_LE(s.ta, s.tb);
  }
}

// No segment lies across the pole, and both branches run on to the edge of the view (the
// segments beyond it are clipped away).
void ExpectBrokenAt(const Segments& segments, double pole, double k = 1) {
  const RecordingTarget::Segment* left = nullptr;
  const RecordingTarget::Segment* right = nullptr;
  for (const auto& s : segments) {
    EXPECT_FALSE(s.ta < pole && s.tb > pole)
        << "joined across " << pole << ": " << s.ta << ".." << s.tb;
    if (s.tb <= pole && (!left || s.tb > left->tb)) left = &s;
    if (s.ta >= pole && (!right || s.ta < right->ta)) right = &s;
  }
  ASSERT_TRUE(left && right) << pole;
  EXPECT_NEAR(std::fabs(left->b.y.value), 10 * k, 1e-9 * k) << pole;
  EXPECT_NEAR(std::fabs(right->a.y.value), 10 * k, 1e-9 * k) << pole;
}

struct PoleCase {
  const char* name;
  LambdaFunction::Body f;
  std::vector<double> poles;
};

const PoleCase kPoles[] = {
    {"1/x", [](ZQReal x) { return ZQReal(1) / x; }, {0}},
    {"tan x",
     [](ZQReal x) { return tan(x); },
     {-5 * M_PI / 2, -3 * M_PI / 2, -M_PI / 2, M_PI / 2, 3 * M_PI / 2, 5 * M_PI / 2}},
    {"1/(x^2-1)", [](ZQReal x) { return ZQReal(1) / (x * x - ZQReal(1)); }, {-1, 1}},
    {"-1/(x-3.3)", [](ZQReal x) { return ZQReal(-1) / (x - ZQReal(3.3)); }, {3.3}},
};

TEST(GraphWalker, FunctionGraphsBreakAtEveryPoleAtEveryScale) {
  // The figure k f(x / k) in the view scaled by k is the same picture at every k.
  for (const double k : {1e-4, 1.0, 1e4}) {
    for (const auto& c : kPoles) {
      SCOPED_TRACE(c.name);
      RecordingTarget target(-10 * k, -10 * k, 10 * k, 10 * k, 1000);
      const LambdaFunction::Body f = c.f;
      SimpleGraph graph(MakeFunction([=](ZQReal x) { return ZQReal(k) * f(x * ZQReal(1 / k)); }));
      graph.Recompute(target);
      ExpectSaneSegments(target.segments, k);
      for (double pole : c.poles) ExpectBrokenAt(target.segments, pole * k, k);
    }
  }
}

TEST(GraphWalker, ASmoothGraphIsOneChainEndingAtTheRangeEnd) {
  RecordingTarget target(-10, -10, 10, 10, 1000);
  SimpleGraph graph(MakeFunction([](ZQReal x) { return x * x * ZQReal(0.1); }));
  graph.Recompute(target);
  const Segments& s = target.segments;
  ExpectSaneSegments(s);
  for (std::size_t i = 1; i < s.size(); ++i) {
    // Segments leaving the view are clipped, so the chain is checked by parameter.
    EXPECT_EQ(s[i - 1].tb, s[i].ta) << i;
  }
  EXPECT_EQ(s.front().ta, -10);
  EXPECT_EQ(s.back().tb, 10);
  // The middle of each chord is within 2.5 pixels of the curve.
  for (const auto& seg : s) {
    const double tm = 0.5 * (seg.ta + seg.tb);
    const double chordMid = 0.5 * (0.1 * seg.ta * seg.ta + 0.1 * seg.tb * seg.tb);
    EXPECT_LT(std::fabs(chordMid - 0.1 * tm * tm), 2.5 * target.PixelSize());
  }
}

TEST(GraphWalker, AFunctionGraphIsSampledOnlyOnItsDomain) {
  const struct {
    const char* name;
    LambdaFunction::Body f;
    double lo, hi;
  } kDomains[] = {
      {"sqrt x", [](ZQReal x) { return sqrt(x); }, 0, 10},
      {"sqrt(4-x^2)", [](ZQReal x) { return sqrt(ZQReal(4) - x * x); }, -2, 2},
      {"log(x+5)", [](ZQReal x) { return log(x + ZQReal(5)); }, -5, 10},
  };
  for (const auto& c : kDomains) {
    SCOPED_TRACE(c.name);
    RecordingTarget target(-10, -10, 10, 10, 1000);
    SimpleGraph graph(MakeFunction(c.f));
    graph.Recompute(target);
    ExpectSaneSegments(target.segments);
    const double tolerance = 0.0005 * 20;
    EXPECT_GE(target.segments.front().ta, c.lo - 1e-9);
    EXPECT_LT(target.segments.front().ta, c.lo + tolerance + target.PixelSize());
    EXPECT_LE(target.segments.back().tb, c.hi + 1e-9);
    EXPECT_GT(target.segments.back().tb, c.hi - tolerance - target.PixelSize());
    LambdaFunction f(c.f);
    for (const auto& s : target.segments) {
      EXPECT_FALSE(f.Evaluate(ZQReal(s.ta)).IsIndeterminate()) << s.ta;
      EXPECT_FALSE(f.Evaluate(ZQReal(s.tb)).IsIndeterminate()) << s.tb;
    }
  }
}

TEST(GraphWalker, AParametricCurveStopsAtItsDomainBoundary) {
  // (t, sqrt t) over [-10, 10]: nothing is drawn for t < 0, and the curve starts at t = 0.
  RecordingTarget target(-10, -10, 10, 10, 1000);
  ParametricGraph graph(MakeFunction([](ZQReal t) { return t; }),
                        MakeFunction([](ZQReal t) { return sqrt(t); }), ZQReal(-10), ZQReal(10));
  graph.Recompute(target);
  ExpectSaneSegments(target.segments);
  double first = INFINITY;
  for (const auto& s : target.segments) {
    EXPECT_GE(s.ta, -1e-9);
    first = std::fmin(first, s.ta);
  }
  EXPECT_LT(first, target.PixelSize());
  EXPECT_NEAR(target.segments.back().tb, 10, 1e-12);

  // A curve whose domain ends inside: (t, sqrt(2 - t)) ends at t = 2.
  RecordingTarget ending(-10, -10, 10, 10, 1000);
  ParametricGraph stops(MakeFunction([](ZQReal t) { return t; }),
                        MakeFunction([](ZQReal t) { return sqrt(ZQReal(2) - t); }), ZQReal(-5),
                        ZQReal(8));
  stops.Recompute(ending);
  double last = -INFINITY;
  for (const auto& s : ending.segments) {
    EXPECT_LE(s.tb, 2 + 1e-9);
    last = std::fmax(last, s.tb);
  }
  EXPECT_GT(last, 2 - ending.PixelSize());
}

TEST(GraphWalker, APoleOfTheXCoordinateBreaksAParametricCurve) {
  RecordingTarget target(-10, -10, 10, 10, 1000);
  ParametricGraph graph(MakeFunction([](ZQReal t) { return ZQReal(1) / t; }),
                        MakeFunction([](ZQReal t) { return t; }), ZQReal(-10), ZQReal(10));
  graph.Recompute(target);
  ExpectSaneSegments(target.segments);
  for (const auto& s : target.segments) EXPECT_FALSE(s.ta < 0 && s.tb > 0) << s.ta << ".." << s.tb;
}

TEST(GraphWalker, AGapInsideTheDomainIsNotBridged) {
  // Undefined on (-1, 1), defined at both ends of the view: the walker finds both boundaries.
  RecordingTarget target(-10, -10, 10, 10, 1000);
  ParametricGraph graph(MakeFunction([](ZQReal t) { return t; }),
                        MakeFunction([](ZQReal t) { return sqrt(t * t - ZQReal(1)); }), ZQReal(-10),
                        ZQReal(10));
  graph.Recompute(target);
  ExpectSaneSegments(target.segments);
  for (const auto& s : target.segments) {
    EXPECT_FALSE(s.tb > -1 + 1e-9 && s.ta < 1 - 1e-9) << s.ta << ".." << s.tb;
  }
}

TEST(GraphWalker, WorkFollowsThePixelsNotAFixedFineStep) {
  // A straight line needs few samples however fine the pixels; a curve's count grows with the
  // pixels no faster than their number.
  long lineSamples[2], curveSamples[2];
  const double pixels[2] = {1000, 16000};
  for (int i = 0; i < 2; ++i) {
    auto line = std::make_unique<LambdaFunction>([](ZQReal x) { return ZQReal(0.5) * x; });
    const LambdaFunction* lineCounter = line.get();
    RecordingTarget a(-10, -10, 10, 10, pixels[i]);
    SimpleGraph lineGraph(std::move(line));
    lineGraph.Sample(a);
    lineSamples[i] = lineCounter->Evaluations();

    auto curve = std::make_unique<LambdaFunction>([](ZQReal x) { return ZQReal(5) * sin(x); });
    const LambdaFunction* curveCounter = curve.get();
    RecordingTarget b(-10, -10, 10, 10, pixels[i]);
    SimpleGraph curveGraph(std::move(curve));
    curveGraph.Sample(b);
    curveSamples[i] = curveCounter->Evaluations();
  }
  EXPECT_LT(lineSamples[0], 600);
  EXPECT_EQ(lineSamples[0], lineSamples[1]);
  EXPECT_LT(curveSamples[0], 2 * 1000);
  EXPECT_LT(curveSamples[1], 16000);
}

TEST(GraphWalker, ADegenerateResolutionDrawsNothing) {
  RecordingTarget target(-10, -10, 10, 10, 1e12);
  SimpleGraph graph(MakeFunction([](ZQReal x) { return x; }));
  graph.Recompute(target);
  EXPECT_TRUE(target.segments.empty());
  // NaN values (a finite kind holding no number) and infinite kinds draw nothing and end.
  const LambdaFunction::Body kNothing[] = {
      [](ZQReal) { return ZQReal(std::nan("")); },
      [](ZQReal x) { return ZQReal(x.value < 0 ? ZQReal::MinusInfinity : ZQReal::PlusInfinity); }};
  for (const auto& f : kNothing) {
    RecordingTarget view(-10, -10, 10, 10, 1000);
    SimpleGraph strange(MakeFunction(f));
    strange.Recompute(view);
    for (const auto& s : view.segments) EXPECT_TRUE(Finite(s.a) && Finite(s.b));
  }
  // An undefined function draws nothing either.
  RecordingTarget other(-10, -10, 10, 10, 1000);
  SimpleGraph nowhere(MakeFunction([](ZQReal) { return Undefined(); }));
  nowhere.Recompute(other);
  EXPECT_TRUE(other.segments.empty());
}

}  // namespace
