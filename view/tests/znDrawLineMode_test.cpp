// The segment and vector tools: two clicks or a drag of 6 pixels, Shift along an axis, a
// gesture that makes nothing leaves nothing, and Undo while pending drops only the gesture.
#include <gtest/gtest.h>

#include <cmath>

#include "document/items/znItemVisitor.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/znDoc.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znItemImage.h"
#include "view/modes/znDrawLineMode.h"
#include "view/modes/znDrawVectorMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/znDrawView.h"

namespace {

// Counts what the document holds at the moment it is visited. It is a snapshot, so a test has to
// take a new census after each change.
class DrawLineModeCensus final : public znItemVisitor {
 public:
  void VisitPoint(znPoint&, const znItemHandle&) override { ++points; }
  void VisitLineSegment(znLineSegment& item, const znItemHandle&) override {
    segments.push_back(&item);
  }
  void VisitVector(znVector&, const znItemHandle&) override { ++vectors; }
  int points = 0;
  // Plain pointers that do not keep the items alive: use them only while the document still holds
  // the segments.
  std::vector<znLineSegment*> segments;
  int vectors = 0;
};

// A segment tool whose document refuses every segment.
class RefusedSegmentMode final : public znDrawLineMode {
 public:
  using znDrawLineMode::znDrawLineMode;

 protected:
  // The null result reaches the inherited code after both ends are known, so the test covers what
  // it does with points it has already prepared.
  std::shared_ptr<znItem> AddStraightItem(const znItemHandle&, const znItemHandle&) override {
    return nullptr;
  }
};

class DrawLineModeTest : public FigureViewTest {
 protected:
  // Puts a new mode of the chosen type into the view and returns a plain pointer for the checks.
  // The view keeps the mode alive, so the pointer must not be used once another mode has replaced
  // it.
  template <class Mode = znDrawLineMode>
  Mode* Start() {
    auto mode = std::make_shared<Mode>(view);
    Mode* raw = mode.get();
    view->SetMode(mode);
    // Clears whatever was recorded up to now, so the first TakeSteps in a test reports only the
    // tool's own work.
    ForgetSteps();
    return raw;
  }
  DrawLineModeCensus Census() {
    DrawLineModeCensus census;
    document->Accept(census, false);
    return census;
  }
  void Move(const wxPoint& at, int buttons = 0, int modifiers = 0) {
    SendMouse(wxEVT_MOTION, at, buttons, modifiers);
  }
  // Moves first, as a real pointer would, then presses and releases at the same place. The button
  // state is 1 with the press and 0 with the release.
  void ClickAt(const wxPoint& at, int modifiers = 0) {
    Move(at, 0, modifiers);
    SendMouse(wxEVT_LEFT_DOWN, at, 1, modifiers);
    SendMouse(wxEVT_LEFT_UP, at, 0, modifiers);
  }
  // Sends the menu command through the view and not straight to the document, so a mode with a
  // pending gesture gets the chance to use it up.
  void Undo() {
    wxCommandEvent undo(wxEVT_MENU, wxID_UNDO);
    view->ProcessEvent(undo);
  }
  // The device positions of a segment's ends.
  std::pair<wxPoint, wxPoint> Ends(znLineSegment* segment) {
    const gobject_ptr object = segment->GetGeometry();
    const s_line line = object->as_line();
    (void)line;
    // Parameters 0 and 1 on a segment are its first and second end, so the pair keeps the drawing
    // order.
    return {view->GetGeometry()->ModelToDevice(object->point_at(ZQReal(0))),
            view->GetGeometry()->ModelToDevice(object->point_at(ZQReal(1)))};
  }
};

TEST_F(DrawLineModeTest, TwoClicksMakeASegmentAndTwoClicksAtOneSpotMakeNothing) {
  auto* mode = Start();
  EXPECT_EQ(mode->GetModeId(), kDrawLineModeId);
  EXPECT_EQ(frame->prompts.back(), "Drawing Segments");
  ClickAt({200, 200});
  ASSERT_TRUE(mode->startPoint);
  // Off by 3 and 2 pixels, near enough to count as the same spot. The start point is given up as
  // well, so the next click begins afresh.
  ClickAt({203, 202});
  EXPECT_FALSE(mode->startPoint);
  EXPECT_EQ(document->itemSet->Size(), 0u);
  EXPECT_TRUE(TakeSteps().empty());

  ClickAt({200, 200});
  ClickAt({400, 260});
  Screenshot("segment");
  const auto census = Census();
  ASSERT_EQ(census.segments.size(), 1u);
  EXPECT_EQ(census.points, 2);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add Line Segment"}));
  const auto [from, to] = Ends(census.segments[0]);
  // The two offsets are added, which allows an error of one pixel on one axis but not on both.
  EXPECT_LE(std::abs(from.x - 200) + std::abs(from.y - 200), 1);
  EXPECT_LE(std::abs(to.x - 400) + std::abs(to.y - 260), 1);
}

TEST_F(DrawLineModeTest, ADragOfSixPixelsMakesASegmentAndOfFiveStaysPending) {
  auto* mode = Start();
  Move({300, 300});
  SendMouse(wxEVT_LEFT_DOWN, {300, 300}, 1);
  // Five pixels are still below the drag threshold, so the release is treated as the end of a
  // click and the start point waits for another press.
  Move({305, 300}, 1);
  EXPECT_FALSE(mode->dragging);
  SendMouse(wxEVT_LEFT_UP, {305, 300});
  EXPECT_TRUE(mode->startPoint);
  EXPECT_TRUE(TakeSteps().empty());
  // The next press finishes it.
  ClickAt({360, 300});
  EXPECT_EQ(Census().segments.size(), 1u);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add Line Segment"}));

  Paint();
  Move({300, 400});
  SendMouse(wxEVT_LEFT_DOWN, {300, 400}, 1);
  // At exactly six pixels the gesture turns into a drag, and from then on the release is what
  // finishes the segment.
  Move({306, 400}, 1);
  EXPECT_TRUE(mode->dragging);
  Move({340, 420}, 1);
  SendMouse(wxEVT_LEFT_UP, {340, 420});
  EXPECT_FALSE(mode->startPoint);
  EXPECT_FALSE(mode->dragging);
  EXPECT_EQ(Census().segments.size(), 2u);
  // Two separate segments with two ends each; the second was begun away from the first and shares
  // nothing with it.
  EXPECT_EQ(Census().points, 4);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add Line Segment"}));
}

TEST_F(DrawLineModeTest, AQuickSecondPressReportedAsADoubleClickStartsTheNextSegment) {
  auto* mode = Start();
  ClickAt({200, 200});
  ClickAt({300, 200});
  Paint();
  // The end clicked again at once: the toolkit sends a double click instead of a press.
  Move({300, 200});
  // Stands in place of the second wxEVT_LEFT_DOWN, which does not arrive in this case. A tool that
  // listened for plain presses alone would lose the click.
  SendMouse(wxEVT_LEFT_DCLICK, {300, 200}, 1);
  SendMouse(wxEVT_LEFT_UP, {300, 200});
  EXPECT_TRUE(mode->startPoint);
  ClickAt({300, 300});
  const auto census = Census();
  EXPECT_EQ(census.segments.size(), 2u);
  // The points are (200, 200), (300, 200) and (300, 300): the middle one ends the first segment
  // and starts the second.
  EXPECT_EQ(census.points, 3);
}

TEST_F(DrawLineModeTest, ShiftRunsTheEndAlongTheNearerAxisFromTheStart) {
  Start();
  ClickAt({200, 300});
  // 200 across and 30 down, so the end runs along the horizontal. The later pair, 20 across and
  // 300 down, runs along the vertical.
  ClickAt({400, 330}, wxMOD_SHIFT);
  Paint();
  ClickAt({600, 100});
  ClickAt({620, 400}, wxMOD_SHIFT);
  const auto census = Census();
  ASSERT_EQ(census.segments.size(), 2u);
  const auto [a, b] = Ends(census.segments[0]);
  // Compared exactly, without a tolerance: ends at the same model height round to the same pixel
  // row.
  EXPECT_EQ(a.y, b.y);
  const auto [c, d] = Ends(census.segments[1]);
  EXPECT_EQ(c.x, d.x);
}

TEST_F(DrawLineModeTest, UndoWhilePendingDropsOnlyTheGesture) {
  auto* mode = Start();
  ClickAt({200, 200});
  ClickAt({300, 200});
  ASSERT_EQ(TakeSteps().size(), 1u);
  Paint();
  ClickAt({400, 400});
  ASSERT_TRUE(mode->startPoint);
  Undo();
  EXPECT_FALSE(mode->startPoint);
  EXPECT_EQ(Census().segments.size(), 1u);
  EXPECT_EQ(Census().points, 2);
  // Dropping the gesture is not an edit, so it must not add a step of its own.
  EXPECT_TRUE(TakeSteps().empty());
}

TEST_F(DrawLineModeTest, EscapeDropsThePendingSegmentAndSelects) {
  auto* mode = Start();
  ClickAt({200, 200});
  ASSERT_TRUE(mode->startPoint);
  SendKeyDown(WXK_ESCAPE);
  // The view has changed to another mode by now, so the checks ask the view and the document and
  // no longer go through the mode pointer.
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_EQ(document->itemSet->Size(), 0u);
  EXPECT_TRUE(TakeSteps().empty());
}

TEST_F(DrawLineModeTest, ARefusedSegmentLeavesNeitherItsPointsNorAStep) {
  Start<RefusedSegmentMode>();
  const auto existing = PointAt({500, 500});
  Paint();
  // Needed again because the existing point was added after Start had cleared the list.
  ForgetSteps();
  ClickAt({200, 200});
  ClickAt({500, 500});
  EXPECT_EQ(Census().points, 1);
  EXPECT_EQ(Census().segments.size(), 0u);
  EXPECT_EQ(document->itemSet->Size(), 1u);
  EXPECT_TRUE(TakeSteps().empty());
  // The count alone could also be met by a new point put in place of the old one; this looks up
  // the very same object.
  EXPECT_NE(document->itemSet->FindShared(existing.get()), nullptr);
}

TEST_F(DrawLineModeTest, TheVectorToolMakesAVectorFromTheFirstClickToTheSecond) {
  auto* mode = Start<znDrawVectorMode>();
  EXPECT_EQ(mode->GetModeId(), kDrawVectorModeId);
  EXPECT_EQ(frame->prompts.back(), "Drawing Vectors");
  ClickAt({200, 200});
  // Two pixels across and one down: as with segments, a second click on the start makes nothing.
  ClickAt({202, 201});
  EXPECT_EQ(document->itemSet->Size(), 0u);
  ClickAt({200, 200});
  ClickAt({350, 250});
  EXPECT_EQ(Census().vectors, 1);
  EXPECT_EQ(Census().points, 2);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add Vector"}));
  ASSERT_NE(mode->lastVector, nullptr);
  const gobject_ptr vector = mode->lastVector->GetGeometry();
  // Parameter 0 is the tail, so finding it at the first click shows that the vector was not built
  // the wrong way round.
  const wxPoint tail = view->GetGeometry()->ModelToDevice(vector->point_at(ZQReal(0)));
  EXPECT_LE(std::abs(tail.x - 200) + std::abs(tail.y - 200), 1);
}

// Keeps the ends of the vectors the overlay hands it, in device pixels.
class PreviewVectorRecorder final : public znItemImage {
 public:
  PreviewVectorRecorder() : znItemImage(znRendererKind::Vector, 2) {}
  // Paints nothing. It stores the positions at the moment of drawing, tail first and then head, so
  // the test does not depend on what happens to the preview item afterwards.
  void Draw(tqDC*, const znViewGeometry* geometry, const znItemHandle& item) override {
    const auto vector = std::dynamic_pointer_cast<znVector>(item.lock());
    // Items that are not vectors, are already gone or have no geometry are left out, so the length
    // of the list equals the number of vectors drawn.
    if (!vector || !vector->GetGeometry()) return;
    const gobject_ptr object = vector->GetGeometry();
    ends.emplace_back(geometry->ModelToDevice(object->point_at(ZQReal(0))),
                      geometry->ModelToDevice(object->point_at(ZQReal(1))));
  }
  std::vector<std::pair<wxPoint, wxPoint>> ends;
};

TEST_F(DrawLineModeTest, APendingVectorIsPreviewedAsAVectorFromItsStartToThePointer) {
  Start<znDrawVectorMode>();
  auto recorder = std::make_shared<PreviewVectorRecorder>();
  view->images.Set(znRendererKind::Vector, recorder);
  Paint();
  // With no vector in the figure and no gesture under way, painting must not reach the recorder at
  // all.
  EXPECT_TRUE(recorder->ends.empty());
  ClickAt({200, 200});
  Move({350, 250});
  Paint();
  // The recorder adds to its list with each drawing and is not emptied here, so one entry means
  // that the pending vector was drawn just once.
  ASSERT_EQ(recorder->ends.size(), 1u);
  const auto [tail, head] = recorder->ends.front();
  EXPECT_LE(std::abs(tail.x - 200) + std::abs(tail.y - 200), 1);
  EXPECT_LE(std::abs(head.x - 350) + std::abs(head.y - 250), 1);
  // Nothing of the preview is in the figure.
  EXPECT_EQ(Census().vectors, 0);
  // Takes the recorder out of the view's images again before the test ends.
  view->images.Set(znRendererKind::Vector, nullptr);
}

}  // namespace
