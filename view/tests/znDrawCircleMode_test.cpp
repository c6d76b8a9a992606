// The circle tool: a drag or two clicks make one step with the circle and its points, a gesture
// that makes nothing leaves nothing, Shift runs the drag along an axis, Undo drops the centre.
#include <gtest/gtest.h>

#include <cmath>

#include "document/items/znCircle.h"
#include "document/items/znPoint.h"
#include "document/znDoc.h"
#include "view/modes/znDrawCircleMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/DrawModeTest.h"
#include "view/znDrawView.h"

namespace {

// A circle tool whose document refuses every circle.
class RefusedCircleMode final : public znDrawCircleMode {
 public:
  using znDrawCircleMode::znDrawCircleMode;

 protected:
  // Only the creation call is replaced, so the inherited gesture code runs as usual and meets a
  // null result just where it would otherwise receive the new circle.
  std::shared_ptr<znItem> AddRoundItem(const znItemHandle&, const znItemHandle&) override {
    return nullptr;
  }
};

class DrawCircleModeTest : public DrawModeTest {
 protected:
  // Locks the handle without a null check, so the item must still be in the document; the tests
  // assert the census size before they index into it.
  s_circle CircleOf(const znItemHandle& item) { return item.lock()->GetGeometry()->as_circle(); }
  // Turns a model length into pixels, so that radii can be compared directly with the distances
  // between mouse positions.
  double Pixels(ZQReal model) { return view->GetGeometry()->ModelToPixels(model.value); }
};

TEST_F(DrawCircleModeTest, ADragOfFiftyPixelsMakesOneStepWithTheCircleAndBothPoints) {
  auto* mode = Start<znDrawCircleMode>();
  EXPECT_EQ(mode->GetModeId(), kDrawCircleModeId);
  EXPECT_EQ(frame->prompts.back(), "Drawing Circles");
  EXPECT_EQ(mode->GetCursor(), wxCROSS_CURSOR);
  DragFromTo({300, 300}, {350, 300});
  // Both the pending centre and the drag flag have to be cleared by the release, or the next press
  // would be taken as the end of this circle.
  EXPECT_FALSE(mode->centre);
  EXPECT_FALSE(mode->dragging);
  Screenshot("circle");
  const auto census = Census();
  ASSERT_EQ(census.circles.size(), 1u);
  EXPECT_EQ(census.points, 2);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add Circle"}));
  const s_circle circle = CircleOf(census.circles[0]);
  // The pointer went from x = 300 to x = 350, hence 50. The tolerance of one pixel covers the
  // rounding between whole device pixels and model coordinates.
  EXPECT_NEAR(Pixels(circle.radius), 50, 1);
  EXPECT_NEAR(view->GetGeometry()->ModelToDevice(circle.centre).x, 300, 1);
}

TEST_F(DrawCircleModeTest, AClickAtOneSpotKeepsTheCentreAndAFinishingPressThereMakesNothing) {
  auto* mode = Start<znDrawCircleMode>();
  ClickAt({300, 300});
  ASSERT_TRUE(mode->centre);
  // Until the circle is finished its centre is held by the mode alone; the document gets no item
  // from the first click.
  EXPECT_EQ(document->itemSet->Size(), 0u);
  // The preview follows the pointer; the next press finishes beyond the centre.
  Move({300, 380});
  EXPECT_NEAR(Pixels(mode->preview->as_circle().radius), 80, 1);
  ClickAt({300, 380});
  EXPECT_EQ(Census().circles.size(), 1u);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add Circle"}));
  // A finishing press within the centre's pick region drops the centre and makes nothing.
  ClickAt({500, 200});
  ASSERT_TRUE(mode->centre);
  // This press is 4 pixels across and 3 down from the centre, a distance of 5. It ends the
  // gesture, so the centre is dropped instead of waiting for another press.
  ClickAt({504, 203});
  EXPECT_FALSE(mode->centre);
  // These two points belong to the first circle; the abandoned centre has added none.
  EXPECT_EQ(Census().points, 2);
  EXPECT_TRUE(TakeSteps().empty());
}

TEST_F(DrawCircleModeTest, APressOnAPointUsesItAndAReleaseOnAnotherEndsThere) {
  const auto a = PointAt({300, 300}), b = PointAt({420, 300});
  Paint();
  Start<znDrawCircleMode>();
  // Press and release each miss their point by about 2 pixels, so both ends have to be picked up
  // from the existing points a and b.
  DragFromTo({302, 301}, {419, 302});
  const auto census = Census();
  ASSERT_EQ(census.circles.size(), 1u);
  EXPECT_EQ(census.points, 2);
  const s_circle circle = CircleOf(census.circles[0]);
  // The bound is 1e-9 in model units, not a pixel: a circle built from the raw mouse positions
  // would fail here even though it looked right on screen.
  EXPECT_NEAR((circle.centre - Position(a)).length().value, 0, 1e-9);
  EXPECT_NEAR(circle.radius.value, (Position(a) - Position(b)).length().value, 1e-9);
}

TEST_F(DrawCircleModeTest, ShiftRunsThePointOnTheCircleAlongAnAxisFromTheCentre) {
  auto* mode = Start<znDrawCircleMode>();
  ClickAt({300, 300});
  // The pointer is 80 across and 10 down from the centre, so the horizontal axis is nearer and the
  // rubber point stays at y = 300 instead of 310.
  Move({380, 310}, 0, wxMOD_SHIFT);
  EXPECT_NEAR(view->GetGeometry()->ModelToDevice(mode->rubberPoint->position()).y, 300, 1);
  ClickAt({380, 310}, wxMOD_SHIFT);
  const auto census = Census();
  ASSERT_EQ(census.circles.size(), 1u);
  EXPECT_NEAR(Pixels(CircleOf(census.circles[0]).radius), 80, 1);
}

TEST_F(DrawCircleModeTest, UndoWhilePendingDropsOnlyTheCentre) {
  Start<znDrawCircleMode>();
  DragFromTo({200, 200}, {260, 200});
  // TakeSteps also empties the list of recorded steps, so later calls report only what came after
  // this one.
  ASSERT_EQ(TakeSteps().size(), 1u);
  auto* mode = dynamic_cast<znDrawCircleMode*>(view->CurrentMode().get());
  ClickAt({400, 400});
  ASSERT_TRUE(mode->centre);
  Undo();
  EXPECT_FALSE(mode->centre);
  // Had the command gone on to the document's own history, the finished circle would have been
  // undone and this count would be 0.
  EXPECT_EQ(Census().circles.size(), 1u);
}

TEST_F(DrawCircleModeTest, ARefusedCircleLeavesNeitherItsPointsNorAStep) {
  PointAt({300, 300});
  Paint();
  auto* mode = Start<RefusedCircleMode>();
  // This drag starts on the existing point and ends in empty space; the later one has both ends in
  // empty space. In both cases new points must go, while the existing point must stay.
  DragFromTo({300, 300}, {400, 300});
  EXPECT_FALSE(mode->lastCircle);
  EXPECT_EQ(Census().points, 1);
  EXPECT_TRUE(TakeSteps().empty());
  DragFromTo({200, 450}, {260, 450});
  EXPECT_EQ(Census().points, 1);
  EXPECT_TRUE(TakeSteps().empty());
}

TEST_F(DrawCircleModeTest, TheOverlayDrawsThePendingCircleThroughThePointer) {
  auto recorder = Record(znRendererKind::Circle);
  Start<znDrawCircleMode>();
  ClickAt({300, 300});
  Move({300, 360});
  // Moves may already have caused drawing, so the list is emptied to make the count below belong
  // to a single Paint.
  recorder->drawn.clear();
  Paint();
  ASSERT_EQ(recorder->drawn.size(), 1u);
  const auto* preview = dynamic_cast<znCircle*>(recorder->drawn[0].get());
  ASSERT_NE(preview, nullptr);
  EXPECT_NEAR(Pixels(preview->GetGeometry()->as_circle().radius), 60, 1);
  // The preview is no item of the figure.
  EXPECT_EQ(document->itemSet->Size(), 0u);
}

TEST_F(DrawCircleModeTest, TheCircleRendererDrawsThePendingCircleAndNothingElseIsAdded) {
  // Unlike the recorder test, this one reads real pixels and so needs the real circle renderer in
  // place.
  ASSERT_NE(view->images.Get(znRendererKind::Circle), nullptr);
  Start<znDrawCircleMode>();
  ClickAt({300, 300});
  Move({300, 240});
  const wxImage image = CanvasImage();
  Screenshot("pending");
  // Searches the 3 by 3 block around a pixel for a dark one, so a stroke that lands one pixel off
  // through rounding still counts.
  const auto dark = [&](int x, int y) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (image.GetRed(x + dx, y + dy) < 128) return true;
    return false;
  };
  // On the circle of radius 60 about the first click, not on one of radius 40.
  for (const wxPoint at : {wxPoint(360, 300), wxPoint(240, 300), wxPoint(300, 360)}) {
    EXPECT_TRUE(dark(at.x, at.y)) << at.x << "," << at.y;
    // Two thirds of the way out: for (360, 300) the offset 60 becomes 40, giving (340, 300), which
    // must be blank.
    const wxPoint inside = wxPoint(300, 300) + (at - wxPoint(300, 300)) * 2 / 3;
    EXPECT_FALSE(dark(inside.x, inside.y)) << inside.x << "," << inside.y;
  }
  EXPECT_EQ(document->itemSet->Size(), 0u);
}

}  // namespace
