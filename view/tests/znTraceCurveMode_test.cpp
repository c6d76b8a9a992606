// The trace tool's base: pointer paths along a circle and an ellipse give the stretch the pointer
// went through, in its direction, across the parameter's end, the whole curve when the trace ends
// where it began; open curves, whole ranges and the drawn stretch.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "document/items/znConic.h"
#include "document/znDoc.h"
#include "geometry/solver/gellipse.h"
#include "render/drawing/tqDC.h"
#include "view/modes/znModeId.h"
#include "view/modes/znTraceCurveMode.h"
#include "view/tests/support/DrawModeTest.h"
#include "view/znDrawView.h"

namespace {

// Scripted pointer events are sent to a trace tool that records its results, and each recorded
// stretch is compared with an expected one. A path is a list of parameters; a function given by
// the test turns each parameter into a device point, so one table of paths serves both the circle
// and the ellipse. Walk plays a path, the tool hands its result to CreateFromTrace, and Check
// compares it and empties the record for the next path. Other tests set the tool's fields and call
// FinishTrace directly, or count dark pixels in a picture of the canvas while a trace is still
// running.
constexpr double kPi = std::numbers::pi;

// CreateFromTrace fills this by position in a braced list, so the order of the fields must match
// the order of the values there.
struct TracedStretch {
  znItemHandle curve;
  double start = 0, end = 0;
  bool whole = false;
  std::shared_ptr<znItem> startAt, endAt;
};

// A trace tool that keeps what each trace handed it.
class RecordingTraceMode final : public znTraceCurveMode {
 public:
  using znTraceCurveMode::znTraceCurveMode;
  // The base is not called, so a finished trace leaves only a record here and adds no item to the
  // document through this call.
  void CreateFromTrace(const znItemHandle& traced, const ZQReal& start, const ZQReal& end,
                       bool whole, const std::shared_ptr<znItem>& startAt,
                       const std::shared_ptr<znItem>& endAt) override {
    stretches.push_back({traced, start.value, end.value, whole, startAt, endAt});
  }
  std::vector<TracedStretch> stretches;
};

// How the pointer goes: a press, a release, a move (button up or held) at a parameter.
enum class Step { press, release, move, drag };
struct PathStep {
  Step step;
  double t;
};
// The expected start lies within one turn from 0 and the end is always the larger number, so a
// stretch across parameter 0 has an end above 2 pi.
struct PathCase {
  const char* name;
  std::vector<PathStep> path;
  double start, end;
  bool whole;
};

class TraceCurveModeTest : public DrawModeTest {
 protected:
  // A path may finish on a press with no release after it. The next path then opens with a move
  // that has the button up, so no drag carries over from one path to the next.
  void Walk(const std::function<wxPoint(double)>& at, const std::vector<PathStep>& path) {
    for (const PathStep& s : path) {
      const wxPoint p = at(s.t);
      switch (s.step) {
        case Step::press: SendMouse(wxEVT_LEFT_DOWN, p, 1); break;
        case Step::release: SendMouse(wxEVT_LEFT_UP, p, 0); break;
        case Step::move: Move(p); break;
        case Step::drag: Move(p, 1); break;
      }
    }
  }
  // A failed ASSERT leaves only this function, not the caller's loop. The clear below is then
  // skipped, so surplus stretches would also fail the cases that follow.
  void Check(RecordingTraceMode* mode, const PathCase& c, const znItemHandle& curve) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(mode->stretches.size(), 1u);
    const TracedStretch& got = mode->stretches[0];
    EXPECT_EQ(got.curve.lock(), curve.lock());
    // Device points are whole pixels, so parameters come back rounded. On a circle with a radius
    // of 150 pixels one pixel is about 0.007, and 0.02 allows some three pixels.
    EXPECT_NEAR(got.start, c.start, 0.02);
    EXPECT_NEAR(got.end, c.end, 0.02);
    EXPECT_EQ(got.whole, c.whole);
    mode->stretches.clear();
    // The finished trace must have reset the tool, because the next path starts on the same mode
    // object.
    EXPECT_FALSE(mode->startPoint);
  }
};

// Parameters are the curve's own: angles from the centre, counter-clockwise in the model (the
// device's y runs down, so a rising angle runs up the screen).
const PathCase kClosedPaths[] = {
    {"press, release and press at one spot: the whole curve",
     {{Step::move, 0.5}, {Step::press, 0.5}, {Step::release, 0.5}, {Step::press, 0.5}},
     0.5,
     0.5 + 2 * kPi,
     true},
    {"two clicks forward",
     {{Step::move, 0.3},
      {Step::press, 0.3},
      {Step::release, 0.3},
      {Step::move, 0.6},
      {Step::move, 0.9},
      {Step::move, 1.2},
      {Step::press, 1.2}},
     0.3,
     1.2,
     false},
    {"two clicks backward: the stretch runs from the end to the start",
     {{Step::move, 1.2},
      {Step::press, 1.2},
      {Step::release, 1.2},
      {Step::move, 0.9},
      {Step::move, 0.6},
      {Step::press, 0.6}},
     0.6,
     1.2,
     false},
    {"a backward crossing of the start reverses the stretch",
     {{Step::move, 1.0},
      {Step::press, 1.0},
      {Step::release, 1.0},
      {Step::move, 1.3},
      {Step::move, 0.7},
      {Step::move, 0.4},
      {Step::press, 0.4}},
     0.4,
     1.0,
     false},
    {"crossing back forward restores the direction",
     {{Step::move, 1.0},
      {Step::press, 1.0},
      {Step::release, 1.0},
      {Step::move, 0.7},
      {Step::move, 1.3},
      {Step::move, 1.6},
      {Step::press, 1.6}},
     1.0,
     1.6,
     false},
    {"backward across angle 0",
     {{Step::move, 0.4},
      {Step::press, 0.4},
      {Step::release, 0.4},
      {Step::move, 0.1},
      {Step::move, 2 * kPi - 0.2},
      {Step::move, 2 * kPi - 0.5},
      {Step::press, 2 * kPi - 0.5}},
     2 * kPi - 0.5,
     0.4 + 2 * kPi,
     false},
    {"one drag forward",
     {{Step::move, 0.3},
      {Step::press, 0.3},
      {Step::drag, 0.6},
      {Step::drag, 0.9},
      {Step::release, 0.9}},
     0.3,
     0.9,
     false},
};

TEST_F(TraceCurveModeTest, PointerPathsAlongACircleGiveTheStretchTheyWentThrough) {
  const auto centre = PointAt({400, 300}), on = PointAt({550, 300});
  const auto circle = document->AddCircle(centre, on);
  ASSERT_NE(circle, nullptr);
  auto* mode = Start<RecordingTraceMode>();
  EXPECT_EQ(mode->GetModeId(), kTraceCurveModeId);
  EXPECT_EQ(frame->prompts.back(), "Tracing Curve");
  const s_point c = Position(centre);
  const double r = (Position(on) - c).length().value;
  // The angle is turned into a model point first and a device point second, so the downward device
  // y is dealt with by the view's geometry and not by the table.
  const auto at = [&](double t) {
    return view->GetGeometry()->ModelToDevice(c + s_vector(r * std::cos(t), r * std::sin(t)));
  };
  // One mode runs all the paths in turn, which also shows that a finished trace leaves nothing
  // behind that would turn or lengthen the next one.
  for (const PathCase& path : kClosedPaths) {
    Paint();
    Walk(at, path.path);
    Check(mode, path, circle);
  }
}

TEST_F(TraceCurveModeTest, AnEllipseTracedByAFastPointerGivesTheStretchItWentThrough) {
  ASSERT_NE(view->images.Get(znRendererKind::Conic), nullptr);
  const auto f1 = PointAt({300, 300}), f2 = PointAt({500, 300}), on = PointAt({400, 200});
  const auto ellipse = document->AddEllipse(f1, f2, on);
  ASSERT_NE(ellipse, nullptr);
  auto* mode = Start<RecordingTraceMode>();
  const auto* value = dynamic_cast<gellipse*>(ellipse->GetGeometry().Get());
  ASSERT_NE(value, nullptr);
  // The ellipse's own point_at places the pointer, so the table's numbers are the same parameters
  // that the tool is expected to report.
  const auto at = [&](double t) {
    return view->GetGeometry()->ModelToDevice(value->point_at(ZQReal(t)));
  };
  // Steps of 0.6 in the parameter: more than a small wrap threshold, far less than a wrap.
  const PathCase kFast[] = {
      {"forward in steps of 0.6",
       {{Step::move, 0.3},
        {Step::press, 0.3},
        {Step::release, 0.3},
        {Step::move, 0.9},
        {Step::move, 1.5},
        {Step::move, 2.1},
        {Step::press, 2.1}},
       0.3,
       2.1,
       false},
      {"forward across parameter 0 is one wrap",
       {{Step::move, 5.0},
        {Step::press, 5.0},
        {Step::release, 5.0},
        {Step::move, 5.6},
        {Step::move, 6.2},
        {Step::move, 0.5},
        {Step::move, 1.1},
        {Step::press, 1.1}},
       5.0,
       1.1 + 2 * kPi,
       false},
      {"backward in steps of 0.6",
       {{Step::move, 2.4},
        {Step::press, 2.4},
        {Step::release, 2.4},
        {Step::move, 1.8},
        {Step::move, 1.2},
        {Step::press, 1.2}},
       1.2,
       2.4,
       false},
  };
  // In the path across parameter 0 the step from 6.2 to 0.5 is a raw change of -5.7 but a real
  // advance of about 0.58. Counted as one forward wrap, the trace from 5.0 to 1.1 ends at 1.1 + 2
  // pi, about 7.38.
  for (const PathCase& path : kFast) {
    Paint();
    Walk(at, path.path);
    Check(mode, path, ellipse);
  }
  // The circle's paths must give the same numbers here, although equal parameter steps cover
  // unequal lengths along an ellipse.
  for (const PathCase& path : kClosedPaths) {
    Paint();
    Walk(at, path.path);
    Check(mode, path, ellipse);
  }
}

TEST_F(TraceCurveModeTest, APressAwayFromACurveStartsNothingAndUndoDropsARunningTrace) {
  const auto centre = PointAt({400, 300}), on = PointAt({550, 300});
  ASSERT_NE(document->AddCircle(centre, on), nullptr);
  auto* mode = Start<RecordingTraceMode>();
  Paint();
  const std::size_t items = document->itemSet->Size();
  // This point is about 360 pixels from the centre of a circle whose radius is 150, so the press
  // finds no curve. The item count shows that no point was created there either.
  ClickAt({100, 100});
  EXPECT_FALSE(mode->startPoint);
  EXPECT_EQ(document->itemSet->Size(), items);
  ClickAt({550, 300});
  ASSERT_TRUE(mode->startPoint);
  EXPECT_EQ(mode->highlightMask, 2);
  // Undo ends the running trace itself: the start point goes, the mask returns from 2 to 127 and
  // no stretch is handed over.
  Undo();
  EXPECT_FALSE(mode->startPoint);
  EXPECT_EQ(mode->highlightMask, 127);
  EXPECT_TRUE(mode->stretches.empty());
  EXPECT_TRUE(TakeSteps().empty());
}

TEST_F(TraceCurveModeTest, PointItemsAtTheEndsGoWithTheStretchSwappedWithIt) {
  const auto centre = PointAt({400, 300}), on = PointAt({550, 300});
  const auto circle = document->AddCircle(centre, on);
  auto* mode = Start<RecordingTraceMode>();
  Paint();
  // From the point on the circle (parameter 0) backward: the stretch ends there.
  const s_point c = Position(centre);
  const auto at = [&](double t) {
    return view->GetGeometry()->ModelToDevice(
        c + s_vector(150 * view->GetGeometry()->PixelsToModel(1).value * std::cos(t),
                     150 * view->GetGeometry()->PixelsToModel(1).value * std::sin(t)));
  };
  // Negative angles only place the pointer; the tool reports within its own range. Going back from
  // 0 to -0.6 therefore gives 2 pi - 0.6 to 2 pi, and the pressed start becomes the stretch's end.
  Walk(at, {{Step::move, 0},
            {Step::press, 0},
            {Step::release, 0},
            {Step::move, -0.3},
            {Step::move, -0.6},
            {Step::press, -0.6}});
  ASSERT_EQ(mode->stretches.size(), 1u);
  // The point item pressed first moves to the end together with its parameter. No item lies at the
  // other end, so that side stays null.
  EXPECT_EQ(mode->stretches[0].endAt, on);
  EXPECT_EQ(mode->stretches[0].startAt, nullptr);
  EXPECT_NEAR(mode->stretches[0].start, 2 * kPi - 0.6, 0.02);
  EXPECT_NEAR(mode->stretches[0].end, 2 * kPi, 0.02);
}

TEST_F(TraceCurveModeTest, TheWholeCurveRuleByKind) {
  // Ends that met: closed curves give the whole turn, open ones nothing.
  auto* mode = Start<RecordingTraceMode>();
  const auto centre = PointAt({400, 300}), on = PointAt({550, 300});
  const auto circle = document->AddCircle(centre, on);
  struct KindCase {
    int kind;
    bool made;
  };
  const KindCase kKinds[] = {
      {znTraceCurveMode::kCircle, true},         {znTraceCurveMode::kEllipse, true},
      {znTraceCurveMode::kParabola, false},      {znTraceCurveMode::kHyperbola, false},
      {znTraceCurveMode::kFunctionGraph, false}, {znTraceCurveMode::kParametric, false}};
  for (const KindCase& k : kKinds) {
    SCOPED_TRACE(k.kind);
    // The curve stays a circle for all kinds, so only curveKind can make the results differ.
    mode->curve = circle;
    mode->startPoint = mode->rubberPoint;
    mode->curveKind = k.kind;
    // Equal parameters stand for ends that met. A closed kind turns 1.5 and 1.5 into 1.5 to 1.5 +
    // 2 pi, about 7.78; an open kind hands over nothing.
    mode->startParameter = mode->endParameter = ZQReal(1.5);
    mode->FinishTrace();
    ASSERT_EQ(mode->stretches.size(), k.made ? 1u : 0u);
    if (k.made) {
      // No pixel rounding takes part when the parameters are set directly, so the tolerance can be
      // this tight.
      EXPECT_NEAR(mode->stretches[0].end, 1.5 + 2 * kPi, 1e-12);
    }
    mode->stretches.clear();
  }
  // An open curve traced right to left gives its stretch from the smaller parameter.
  mode->curve = circle;
  mode->curveKind = znTraceCurveMode::kFunctionGraph;
  mode->startItem = on;
  // From 2.0 to -1.0 the two ends are swapped and no turn is added, which gives exactly -1.0 to
  // 2.0. The item set at the start has to follow its parameter to the end.
  mode->startParameter = ZQReal(2.0);
  mode->endParameter = ZQReal(-1.0);
  mode->FinishTrace();
  ASSERT_EQ(mode->stretches.size(), 1u);
  EXPECT_EQ(mode->stretches[0].start, -1.0);
  EXPECT_EQ(mode->stretches[0].end, 2.0);
  EXPECT_EQ(mode->stretches[0].endAt, on);
  EXPECT_EQ(mode->stretches[0].startAt, nullptr);
}

TEST_F(TraceCurveModeTest, OnlyTheTracedStretchIsDrawnOnACircleAndAnEllipse) {
  const auto centre = PointAt({400, 300}), on = PointAt({550, 300});
  const auto circle = document->AddCircle(centre, on);
  const auto f1 = PointAt({330, 300}), f2 = PointAt({470, 300}), top = PointAt({400, 220});
  const auto ellipse = document->AddEllipse(f1, f2, top);
  ASSERT_TRUE(circle && ellipse);
  const s_point c = Position(centre);
  const double r = (Position(on) - c).length().value;
  const auto* conic = dynamic_cast<gellipse*>(ellipse->GetGeometry().Get());
  ASSERT_NE(conic, nullptr);
  const std::function<wxPoint(double)> curves[] = {
      [&](double t) {
        return view->GetGeometry()->ModelToDevice(c + s_vector(r * std::cos(t), r * std::sin(t)));
      },
      [&](double t) { return view->GetGeometry()->ModelToDevice(conic->point_at(ZQReal(t))); }};
  int round = 0;
  for (const auto& at : curves) {
    SCOPED_TRACE(round);
    // The same tool chosen again would be the select mode.
    view->SetSelectMode();
    auto* mode = Start<RecordingTraceMode>();
    Paint();
    // The path stops without a second press, so the trace is still running when the canvas is
    // captured.
    Walk(at, {{Step::move, 0.2},
              {Step::press, 0.2},
              {Step::release, 0.2},
              {Step::move, 0.8},
              {Step::move, kPi / 2}});
    ASSERT_TRUE(mode->startPoint);
    ASSERT_EQ(mode->curve.lock(), round == 0 ? circle : ellipse);
    // The increment happens inside this call, so the choice of the expected curve above must come
    // before it.
    Screenshot(round++ == 0 ? "circle-quarter" : "ellipse-quarter");
    // The stretch is drawn 6 pixels wider than the curve along the traced part only: the ink
    // across the curve is thick there and a plain line elsewhere.
    const wxImage image = CanvasImage();
    // The square holds 81 pixels, and one counts as dark when its channels average below 160. A
    // line one pixel wide crosses it in about 9 pixels and one seven wide in about 63, so the
    // limits of 30 and 16 tell them apart.
    const auto ink = [&](double t) {
      const wxPoint p = at(t);
      int count = 0;
      for (int dx = -4; dx <= 4; ++dx)
        for (int dy = -4; dy <= 4; ++dy) {
          const int x = p.x + dx, y = p.y + dy;
          // Pixels beyond the picture are skipped, since wxImage must not be read outside its
          // bounds.
          if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight()) continue;
          if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 160) ++count;
        }
      return count;
    };
    // Both samples lie inside the traced part from 0.2 to pi / 2, the second close to its moving
    // end. Those in the loop below lie well outside it, and they keep off 0 and pi / 2, where the
    // defining points sit.
    EXPECT_GT(ink(1.0), 30);
    EXPECT_GT(ink(kPi / 2 - 0.1), 30);
    for (double t : {kPi, -kPi / 2, 0.0 - 0.3, kPi / 2 + 0.3}) EXPECT_LT(ink(t), 16) << t;
  }
}

}  // namespace
