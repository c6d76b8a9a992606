// The ellipse, hyperbola and parabola tools: three clicks (two for a parabola) make one step
// with the conic and its points, a finishing click on a placed point makes nothing, the preview
// runs through the pointer, and a refused conic leaves nothing behind.
#include <gtest/gtest.h>

#include <cmath>

#include "document/items/znConic.h"
#include "document/items/znLine.h"
#include "document/znDoc.h"
#include "geometry/solver/gellipse.h"
#include "view/modes/znDrawCentralConicMode.h"
#include "view/modes/znDrawParabolaMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/DrawModeTest.h"
#include "view/znDrawView.h"

namespace {

class RefusedCentralConicMode final : public znDrawCentralConicMode {
 public:
  using znDrawCentralConicMode::znDrawCentralConicMode;

 protected:
  // Returning null here lets the three clicks run through the inherited code up to the moment the
  // conic would be added, which is where the clean-up has to begin.
  std::shared_ptr<znItem> AddConicItem(const znItemHandle&, const znItemHandle&,
                                       const znItemHandle&) override {
    return nullptr;
  }
};

class RefusedParabolaMode final : public znDrawParabolaMode {
 public:
  using znDrawParabolaMode::znDrawParabolaMode;

 protected:
  // A parabola is created from two points instead of three, so it has its own creation call to
  // refuse.
  std::shared_ptr<znItem> AddParabolaItem(const znItemHandle&, const znItemHandle&) override {
    return nullptr;
  }
};

class DrawConicModesTest : public DrawModeTest {
 protected:
  // How far (in pixels) the device point lies from the conic of the engine object.
  double PixelsOff(const gobject_ptr& object, const wxPoint& at) {
    // Projects the point onto the curve in model coordinates, then measures the gap on screen.
    // Callers compare with 1.5 because whole-pixel rounding can shift the result by one pixel on
    // each axis, and the diagonal of that is about 1.41.
    const auto* conic = dynamic_cast<const gellipse*>(object.Get());
    // An object of another type yields a huge distance, so the caller's upper bound fails cleanly
    // instead of a null pointer being read.
    if (!conic) return 1e9;
    const s_point q = Model(at);
    const wxPoint on = view->GetGeometry()->ModelToDevice(conic->project(q));
    return std::hypot(on.x - at.x, on.y - at.y);
  }
};

// One row for each kind of central conic: kind is handed to the mode's constructor, and the other
// fields are what the mode and the finished item must report. The step text also names the trace
// and the screenshot.
struct CentralConicCase {
  int kind;
  int modeId;
  const char* prompt;
  const char* step;
  conic_type type;
};

TEST_F(DrawConicModesTest, ThreeClicksMakeOneStepWithTheConicThroughTheThirdAndItsThreePoints) {
  const CentralConicCase kCases[] = {
      {0, kDrawEllipseModeId, "Drawing Ellipses", "Add Conic", conic_type::ellipse},
      {1, kDrawHyperbolaModeId, "Drawing Hyperbolas", "Add Hyperbola", conic_type::hyperbola},
  };
  int round = 0;
  for (const CentralConicCase& c : kCases) {
    SCOPED_TRACE(c.step);
    auto* mode = Start<znDrawCentralConicMode>(c.kind);
    EXPECT_EQ(mode->GetModeId(), c.modeId);
    EXPECT_EQ(frame->prompts.back(), c.prompt);
    EXPECT_EQ(mode->GetCursor(), wxCROSS_CURSOR);
    // The first round is drawn at y = 150 and the second at y = 400, far enough apart that the
    // hyperbola's clicks do not land on the ellipse's points.
    const int y = 150 + 250 * round++;
    // The foci are 150 pixels apart. For the ellipse the third click's distances are about 92 and
    // 100, a sum above 150; for the hyperbola about 209 and 78, a difference below 150 and not
    // zero. Other positions could give no proper conic of that kind.
    const wxPoint f1(250, y), f2(400, y), on(c.kind == 0 ? 320 : 450, y + 60);
    const std::size_t before = document->itemSet->Size();
    ClickAt(f1);
    EXPECT_TRUE(mode->firstFocus);
    ClickAt(f2);
    EXPECT_TRUE(mode->secondFocus);
    // Compared with the count at the start of the round, since the second round begins with the
    // first conic already in the document.
    EXPECT_EQ(document->itemSet->Size(), before);
    ClickAt(on);
    EXPECT_FALSE(mode->firstFocus);
    ASSERT_TRUE(mode->lastConic);
    Screenshot(c.step);
    EXPECT_EQ(TakeSteps(), (std::vector<wxString>{c.step}));
    const auto conic = std::dynamic_pointer_cast<znConic>(mode->lastConic);
    ASSERT_NE(conic, nullptr);
    // The engine uses gellipse for hyperbolas and parabolas too, so a successful cast does not
    // prove the kind; the type field does.
    const s_ellipse& value = dynamic_cast<gellipse*>(conic->GetGeometry().Get())->ellipse;
    EXPECT_EQ(value.type, c.type);
    EXPECT_LT(PixelsOff(conic->GetGeometry(), on), 1.5);
    // Its foci are where the first two clicks were: equal sums (differences) of distances.
    const s_point p1 = Model(f1), p2 = Model(f2), q = Model(on);
    const double d = (q - p1).length().value, e = (q - p2).length().value;
    // Takes a second point of the curve at an arbitrary parameter. If the foci are right, its sum
    // or difference of distances equals that of the clicked point, whatever the parameter.
    const s_point far = conic->GetGeometry()->point_at(ZQReal(1.1));
    const double g = (far - p1).length().value, h = (far - p2).length().value;
    if (c.kind == 0)
      EXPECT_NEAR(d + e, g + h, 1e-6 * (d + e));
    else
      EXPECT_NEAR(std::abs(d - e), std::abs(g - h), 1e-6 * (d + e));
  }
  const auto census = Census();
  EXPECT_EQ(census.conics.size(), 2u);
  // Three new points for each conic, with none shared between the two.
  EXPECT_EQ(census.points, 6);
}

TEST_F(DrawConicModesTest, AThirdClickOnAFocusDropsTheConicAndTheNextClickStartsAgain) {
  auto* mode = Start<znDrawCentralConicMode>(0);
  ClickAt({250, 300});
  ClickAt({400, 300});
  // Only 3 across and 2 down from the second focus, so the click counts as being on it. With the
  // third point exactly there, the distances would add up to the focal distance and the ellipse
  // would be flat.
  ClickAt({403, 302});
  EXPECT_FALSE(mode->firstFocus);
  EXPECT_EQ(document->itemSet->Size(), 0u);
  EXPECT_TRUE(TakeSteps().empty());
  // Becomes a first focus again, which shows that both earlier foci were forgotten and not just
  // the last one.
  ClickAt({200, 200});
  EXPECT_TRUE(mode->firstFocus);
  EXPECT_FALSE(mode->secondFocus);
}

TEST_F(DrawConicModesTest, ADragFromTheSecondFocusFinishesOnTheRelease) {
  auto* mode = Start<znDrawCentralConicMode>(0);
  ClickAt({250, 300});
  // The press places the second focus and the release supplies the point on the curve, so a drag
  // stands in for the last two clicks.
  DragFromTo({400, 300}, {330, 360});
  EXPECT_FALSE(mode->firstFocus);
  ASSERT_TRUE(mode->lastConic);
  EXPECT_LT(PixelsOff(mode->lastConic->GetGeometry(), {330, 360}), 1.5);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add Conic"}));
}

TEST_F(DrawConicModesTest, UndoWithAFocusPlacedDropsOnlyThePendingConic) {
  auto* mode = Start<znDrawCentralConicMode>(1);
  ClickAt({250, 300});
  ClickAt({400, 300});
  // A single Undo clears both foci together; it does not step back one click at a time.
  Undo();
  EXPECT_FALSE(mode->firstFocus);
  EXPECT_FALSE(mode->secondFocus);
  EXPECT_EQ(document->itemSet->Size(), 0u);
  auto* parabola = Start<znDrawParabolaMode>();
  ClickAt({250, 300});
  Undo();
  EXPECT_FALSE(parabola->firstPoint);
  EXPECT_EQ(document->itemSet->Size(), 0u);
}

TEST_F(DrawConicModesTest, ARefusedConicLeavesNeitherItsPointsNorAStep) {
  PointAt({250, 300});
  Paint();
  Start<RefusedCentralConicMode>(0);
  // Lands on the existing point, while the other two clicks are in empty space. The refusal must
  // remove the two new points and keep this one, which leaves a count of 1.
  ClickAt({250, 300});
  ClickAt({400, 300});
  ClickAt({330, 380});
  EXPECT_EQ(Census().points, 1);
  EXPECT_TRUE(TakeSteps().empty());
  Start<RefusedParabolaMode>();
  ClickAt({250, 300});
  ClickAt({330, 380});
  EXPECT_EQ(Census().points, 1);
  EXPECT_TRUE(TakeSteps().empty());
}

TEST_F(DrawConicModesTest, ThePreviewsFollowThePointer) {
  // The recorders are in place before the mode starts, so the previews can be inspected as items
  // instead of as pixels.
  auto conics = Record(znRendererKind::Conic);
  auto segments = Record(znRendererKind::LineSegment);
  auto* mode = Start<znDrawCentralConicMode>(0);
  ClickAt({250, 300});
  Move({380, 320});
  Paint();
  // One focus: a segment to the pointer in the construction lines' look, no conic.
  ASSERT_FALSE(segments->drawn.empty());
  EXPECT_TRUE(conics->drawn.empty());
  const auto* segment = dynamic_cast<znLineSegment*>(segments->drawn.back().get());
  ASSERT_NE(segment, nullptr);
  auto* look = segments->drawn.back()->GetDisplayProperties();
  // The expected colour is read from the same display properties under category 26, not written as
  // a constant, so the check holds when the colour settings change.
  EXPECT_EQ(look->GetLineColour(segment->GetDisplayCategory()), look->GetLineColour(26));
  ClickAt({400, 300});
  // One position below the line through the foci and one above it; the list is emptied before each
  // Paint so that exactly one preview belongs to each move.
  for (const wxPoint at : {wxPoint(330, 360), wxPoint(300, 250)}) {
    Move(at);
    conics->drawn.clear();
    Paint();
    ASSERT_EQ(conics->drawn.size(), 1u);
    EXPECT_LT(PixelsOff(conics->drawn[0]->GetGeometry(), at), 1.5);
  }
  EXPECT_TRUE(mode->secondFocus);
  EXPECT_EQ(document->itemSet->Size(), 0u);

  auto* parabola = Start<znDrawParabolaMode>();
  ClickAt({300, 300});
  // First straight above the start, then off to the side. Only the curve's type is checked here,
  // not that it meets the pointer.
  for (const wxPoint at : {wxPoint(300, 250), wxPoint(360, 320)}) {
    Move(at);
    conics->drawn.clear();
    Paint();
    ASSERT_EQ(conics->drawn.size(), 1u);
    const auto* value = dynamic_cast<gellipse*>(conics->drawn[0]->GetGeometry().Get());
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->ellipse.type, conic_type::parabola);
  }
  EXPECT_TRUE(parabola->firstPoint);
}

TEST_F(DrawConicModesTest, TwoClicksMakeAParabolaAndASecondClickOnTheFirstMakesNothing) {
  const auto vertex = PointAt({300, 300});
  Paint();
  auto* mode = Start<znDrawParabolaMode>();
  EXPECT_EQ(mode->GetModeId(), kDrawParabolaModeId);
  EXPECT_EQ(frame->prompts.back(), "Drawing Parabolas");
  ClickAt({301, 301});
  // About 6.4 pixels from the existing point at (300, 300) and 5 from the first click, still near
  // enough to count as the same point.
  ClickAt({305, 304});
  EXPECT_FALSE(mode->firstPoint);
  EXPECT_EQ(Census().points, 1);
  EXPECT_TRUE(TakeSteps().empty());
  // From the existing point to an empty spot: the point is reused, one point is new.
  ClickAt({301, 301});
  ClickAt({300, 240});
  ASSERT_TRUE(mode->lastParabola);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add Parabola"}));
  const auto census = Census();
  // The existing point plus one new one; a count of 3 would mean that the first click had placed a
  // duplicate on top of it.
  EXPECT_EQ(census.points, 2);
  EXPECT_EQ(census.conics.size(), 1u);
  const auto* value = dynamic_cast<gellipse*>(mode->lastParabola->GetGeometry().Get());
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->ellipse.type, conic_type::parabola);
  (void)vertex;
}

}  // namespace
