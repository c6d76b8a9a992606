// Tests of the curve renderers on function graphs and parametric curves: gaps at poles, joined
// polylines, the ten-million filter, parameter windows with exact ends, the curve at a value,
// the dialog a click opens, and a repaint that samples nothing when nothing changed.
#include "render/renderers/znFunctionImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "document/items/znCartesianFunction.h"
#include "document/items/znFunctionView.h"
#include "document/items/znParametricCurve.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/simplify/Graph.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znCurveDialogs.h"
#include "render/renderers/znLineCacheGraphDrawTarget.h"
#include "render/renderers/znParametricCurveImage.h"

namespace znFunctionImage_test {

// The points of each logged polyline.
std::vector<std::vector<wxPoint>> Polylines(const std::vector<std::string>& calls) {
  std::vector<std::vector<wxPoint>> lines;
  for (const std::string& call : calls) {
    if (call.rfind("Lines ", 0) != 0) continue;
    std::vector<wxPoint> points;
    const char* p = call.c_str() + 6;
    int x = 0, y = 0, used = 0;
    while (std::sscanf(p, "%d,%d%n", &x, &y, &used) == 2) {
      points.emplace_back(x, y);
      p += used;
    }
    lines.push_back(points);
  }
  return lines;
}

// Counts the samplings: each one asks the item for a new graph.
class CountingFunction : public znCartesianFunction {
 public:
  using znCartesianFunction::znCartesianFunction;
  std::unique_ptr<Graph> MakeGraph() const override {
    ++graphs;
    return znCartesianFunction::MakeGraph();
  }
  mutable int graphs = 0;
};

class FakeCurveDialogs : public znCurveDialogs {
 public:
  bool EditFunction(znDoc*, const znItemHandle& function, bool& changed) override {
    ++functionCalls;
    edited = function.lock();
    changed = answerOk;
    return answerOk;
  }
  bool EditLocus(znDoc*, const znItemHandle& locus) override {
    ++locusCalls;
    edited = locus.lock();
    return answerOk;
  }
  int functionCalls = 0;
  int locusCalls = 0;
  std::shared_ptr<znItem> edited;
  bool answerOk = false;
};

class znFunctionImageTest : public RendererFigure {
 protected:
  ~znFunctionImageTest() override { znFunctionView::Reset(); }
  static SymScalar Var(const wchar_t* name, double value) {
    return SymScalar(std::wstring(name), ZQReal(value), false);
  }
  template <class Item = znCartesianFunction>
  std::shared_ptr<Item> Function(const SymScalar& f, const SymScalar& variable) {
    auto item = std::make_shared<Item>(Engine().add_function(f, variable));
    document.AddItem(item);
    return item;
  }
  std::shared_ptr<znParametricCurve> Parametric(const SymScalar& px, const SymScalar& py,
                                                const SymScalar& t, double lo, double hi) {
    auto item = std::make_shared<znParametricCurve>(
        Engine().add_parametric_curve(px, py, t, ZQReal(lo), ZQReal(hi)), ZQReal(lo), ZQReal(hi));
    document.AddItem(item);
    return item;
  }
  std::vector<std::vector<wxPoint>> Paint(znLineCacheItemImage& renderer,
                                          const std::shared_ptr<znItem>& item) {
    // As the view paints: laid out first.
    renderer.LayOut(&dc, &geometry, item);
    Calls().clear();
    renderer.Draw(&dc, &geometry, item);
    return Polylines(Calls());
  }

  znFunctionImage image;
  SymScalar x = Var(L"x", 0);
};

TEST_F(znFunctionImageTest, APoleSplitsTheGraphIntoPolylinesThatNeverCrossIt) {
  auto hyperbola = Function(SymScalar(1) / x, x);
  Settle();
  const auto lines = Paint(image, hyperbola);
  ASSERT_EQ(lines.size(), 2u);
  for (const auto& line : lines) {
    ASSERT_GE(line.size(), 10u);
    // Device x = 400 is the pole: each polyline stays on one side.
    const bool left = line.front().x < 400;
    for (const wxPoint& p : line) {
      EXPECT_EQ(p.x < 400, left);
      // On the graph: y = 300 - 100 / (x - 400), within the rounding where it is not steep.
      if (std::abs(p.x - 400) > 12) {
        EXPECT_NEAR(p.y, 300 - 100.0 / (p.x - 400), 1.5) << p.x;
      }
    }
  }
}

// A cached piece from (x1, y1) to (x2, y2), its parameters the x coordinates.
znCachedSegment piece(double x1, double y1, double x2, double y2) {
  znCachedSegment s;
  s.start = s_point(x1, y1);
  s.end = s_point(x2, y2);
  s.startParameter = ZQReal(x1);
  s.endParameter = ZQReal(x2);
  return s;
}

// Pieces that meet exactly continue one polyline; a gap starts a new one.
TEST_F(znFunctionImageTest, TouchingPiecesAreOnePolylineAndAGapStartsAnother) {
  auto line = Function(x, x);
  Settle();
  line->SetCache({piece(0, 0, 1, 0), piece(1, 0, 2, 1), piece(3, 0, 4, 0), piece(4, 0, 5, -1)});
  Calls().clear();
  image.Draw(&dc, &geometry, line);
  const std::vector<std::string> expected = {"Lines 400,300 410,300 420,290",
                                             "Lines 430,300 440,300 450,310"};
  EXPECT_EQ(Calls(), expected);
}

// A piece continues the polyline exactly when its start lands on the last end's device point:
// starts off the last end in either coordinate, by a hair or by a pixel, and signed zeros.
TEST_F(znFunctionImageTest, APieceJoinsWhereItsStartMeetsTheLastEndOnTheDevice) {
  auto line = Function(x, x);
  Settle();
  struct Case {
    znSegmentList pieces;
    std::vector<std::string> drawn;
  };
  const Case cases[] = {
      {{piece(0, 0, 1, 0), piece(1, 1, 2, 1)}, {"Lines 400,300 410,300", "Lines 410,290 420,290"}},
      {{piece(0, 0, 1, 0), piece(1.5, 0, 2, 0)},
       {"Lines 400,300 410,300", "Lines 415,300 420,300"}},
      {{piece(0, 0, 1, 0), piece(1.01, 0, 2, -1)}, {"Lines 400,300 410,300 420,310"}},
      {{piece(0, 0, 1, 0), piece(1, -0.04, 2, -1)}, {"Lines 400,300 410,300 420,310"}},
      {{piece(0, 0, 1, 0.0), piece(1, -0.0, 2, 1), piece(2, 1, 3, 1)},
       {"Lines 400,300 410,300 420,290 430,290"}},
      {{piece(0, 0, 1, 0), piece(2, 2, 3, 2), piece(3, 2, 3, 3), piece(3, 2.5, 4, 0)},
       {"Lines 400,300 410,300", "Lines 420,280 430,280 430,270", "Lines 430,275 440,300"}},
  };
  for (const Case& c : cases) {
    line->SetCache(c.pieces);
    Calls().clear();
    image.Draw(&dc, &geometry, line);
    EXPECT_EQ(Calls(), c.drawn) << c.drawn.front();
  }
}

// The cache keeps every piece whose four coordinates are finite and within ten million, and
// only those.
TEST_F(znFunctionImageTest, PiecesBeyondTenMillionOrNotFiniteStayOutOfTheCache) {
  znLineCacheGraphDrawTarget target(&dc, &geometry, false);
  const double big = 1e7, nan = std::nan("");
  const struct {
    double ax, ay, bx, by;
    bool kept;
  } cases[] = {{0, 0, 1, 1, true},
               {-big, big, big, -big, true},
               {0, 0, 1, 1.0000001e7, false},
               {-1.0000001e7, 0, 0, 0, false},
               {nan, 0, 1, 1, false},
               {0, 0, 1, HUGE_VAL, false}};
  std::size_t kept = 0;
  for (const auto& c : cases) {
    target.DrawSegment(s_point(c.ax, c.ay), s_point(c.bx, c.by), ZQReal(0), ZQReal(1));
    if (c.kept) ++kept;
    EXPECT_EQ(target.GetSegments().size(), kept) << c.ax << " " << c.ay << " " << c.by;
  }
  // A steep cubic seen from far out, a pixel 10 000 units wide: the pieces that reach past ten
  // million on their way out of the view are lost.
  ASSERT_TRUE(geometry.SetModelScale(znViewGeometry::kMinModelScale));
  geometry.SetModelOrigin(s_point(400, 300));
  geometry.UpdateVisibleRegion();
  auto cubic = Function(x * x * x, x);
  Settle();
  Paint(image, cubic);
  ASSERT_TRUE(cubic->IsCacheValid());
  const znSegmentList cache = cubic->GetCache();
  ASSERT_FALSE(cache.empty());
  double reach = 0;
  for (const znCachedSegment& s : cache) {
    for (const s_point& p : {s.start, s.end}) {
      EXPECT_LE(std::abs(p.y.value), 1e7);
      reach = std::max(reach, std::abs(p.x.value));
    }
  }
  EXPECT_LT(reach, 216) << "x^3 passes ten million at x = 215.4";
}

// A window narrows a parametric circle to the arc between the parameters, its ends on the
// curve; a window of 0 to 0 is the whole cache.
TEST_F(znFunctionImageTest, AWindowDrawsOnlyItsPartWithExactEnds) {
  znParametricCurveImage curves;
  SymScalar t = Var(L"t", 0);
  auto circle = Parametric(SymScalar(25) * cos(t), SymScalar(25) * sin(t), t, 0, 6);
  Settle();
  const auto whole = Paint(curves, circle);
  ASSERT_EQ(whole.size(), 1u);
  std::size_t cached = circle->GetCache().size();
  EXPECT_EQ(whole[0].size(), cached + 1);
  const struct { double from, to; } windows[] = {{1, 2}, {0.25, 0.3}, {3.3, 5.9}};
  for (const auto& w : windows) {
    Calls().clear();
    curves.DrawCurve(&dc, &geometry, circle, ZQReal(w.from), ZQReal(w.to));
    const auto part = Polylines(Calls());
    ASSERT_EQ(part.size(), 1u) << w.from;
    const auto device = [&](double angle) {
      return ToDevicePoint(
          geometry.ModelToDeviceReal(s_point(25 * std::cos(angle), 25 * std::sin(angle))));
    };
    EXPECT_EQ(part[0].front(), device(w.from));
    EXPECT_EQ(part[0].back(), device(w.to));
    for (const wxPoint& p : part[0]) {
      EXPECT_NEAR(std::hypot(p.x - 400, p.y - 300), 250, 1.5);
      double angle = std::atan2(300.0 - p.y, p.x - 400.0);
      if (angle < 0) angle += 2 * std::numbers::pi;
      EXPECT_GE(angle, w.from - 0.01);
      EXPECT_LE(angle, w.to + 0.01);
    }
  }
  EXPECT_EQ(circle->GetCache().size(), cached) << "a window does not sample again";
}

// Two paints of an unchanged figure sample once; the document's invalidation and a solve make
// the next paint sample again.
TEST_F(znFunctionImageTest, ARepaintWithNothingChangedSamplesNothing) {
  auto parabola = Function<CountingFunction>(x * x / SymScalar(10), x);
  Settle();
  parabola->graphs = 0;
  const auto first = Paint(image, parabola);
  const auto second = Paint(image, parabola);
  EXPECT_EQ(parabola->graphs, 1);
  EXPECT_EQ(first, second);
  ASSERT_FALSE(first.empty());
  document.InvalidateCurveCaches();
  Paint(image, parabola);
  EXPECT_EQ(parabola->graphs, 2);
  Settle();
  Paint(image, parabola);
  Paint(image, parabola);
  EXPECT_EQ(parabola->graphs, 3);
  // The extent pass fills the cache without drawing; the paint after it samples nothing.
  document.InvalidateCurveCaches();
  Calls().clear();
  znLineCacheItemImage::UpdateLineCache(&dc, &geometry, *parabola, ZQReal(0), ZQReal(0));
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(Paint(image, parabola), first);
  EXPECT_EQ(parabola->graphs, 4);
}

// At a value of its variable the graph is sampled afresh for that draw; the cache stays.
TEST_F(znFunctionImageTest, AtAValueTheCurveIsDrawnThereAndItsCacheKept) {
  SymScalar a = Var(L"a", 1);
  auto slope = Function(a * x, x);
  Settle();
  const auto own = Paint(image, slope);
  const znSegmentList cache = slope->GetCache();
  for (double value : {2.0, -0.5}) {
    Calls().clear();
    image.DrawAtValue(&dc, &geometry, slope, nullptr, a, ZQReal(value));
    const auto lines = Polylines(Calls());
    ASSERT_FALSE(lines.empty()) << value;
    for (const auto& line : lines)
      for (const wxPoint& p : line)
        EXPECT_NEAR(300 - p.y, value * (p.x - 400), 1.5 + std::abs(value)) << value;
    EXPECT_TRUE(slope->IsCacheValid());
    EXPECT_EQ(slope->GetCache().size(), cache.size());
  }
}

TEST_F(znFunctionImageTest, AClickOpensTheFunctionDialogAndNoEditor) {
  auto dialogs = std::make_unique<FakeCurveDialogs>();
  FakeCurveDialogs* fake = dialogs.get();
  std::unique_ptr<znCurveDialogs> before = znCurveDialogs::Install(std::move(dialogs));
  auto graph = Function(x * x, x);
  Settle();
  for (int index : {-1, 1, 7}) {
    std::shared_ptr<znItemTarget> target;
    image.CreateTarget(target, graph, wxRect(0, 0, 5, 5), index);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->index, -1);
    EXPECT_FALSE(target->AllowsValueEdit());
    std::shared_ptr<znEditRequest> request;
    target->CreateEditRequest(request, &document);
    EXPECT_FALSE(request);
  }
  EXPECT_EQ(fake->functionCalls, 3);
  EXPECT_EQ(fake->edited, graph);
  EXPECT_EQ(fake->locusCalls, 0);
  EXPECT_EQ(image.EditTargetIndex(), -1);
  // A point is no function.
  std::shared_ptr<znItemTarget> none;
  image.CreateTarget(none, Point(0, 0), wxRect(), 1);
  EXPECT_FALSE(none);
  znCurveDialogs::Install(std::move(before));
}

}  // namespace znFunctionImage_test
