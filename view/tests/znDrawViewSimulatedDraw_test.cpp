// Drawing with the real pointer (the toolkit's input simulator): a triangle from the segment
// tool's menu command, and a point clicked at the crossing of two drawn segments. Every step
// waits for the event it caused before the next one.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include <wx/uiaction.h>
#include <wx/utils.h>

#include "document/items/znIncidence.h"
#include "document/items/znItemVisitor.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/znDoc.h"
#include "view/modes/znDrawLineMode.h"
#include "view/modes/znDrawPointMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/tests/support/YieldUntil.h"

namespace {

class SimulatedDrawCensus final : public znItemVisitor {
 public:
  void VisitPoint(znPoint& item, const znItemHandle&) override { points.insert(&item); }
  void VisitLineSegment(znLineSegment& item, const znItemHandle&) override {
    segments.push_back(&item);
  }
  void VisitIncidence(znIncidence&, const znItemHandle&) override { ++incidences; }
  std::set<znPoint*> points;
  std::vector<znLineSegment*> segments;
  int incidences = 0;
};

class SimulatedDrawTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    if (HasFatalFailure()) return;
    frame->Raise();
  }
  void TearDown() override {
    if (leftHeld) simulator.MouseUp(wxMOUSE_BTN_LEFT);
    YieldPending();
    FigureViewTest::TearDown();
  }
  SimulatedDrawCensus Census() {
    SimulatedDrawCensus census;
    document->Accept(census, false);
    return census;
  }
  // The canvas painted through the event loop with at least this many items recorded.
  bool PaintedWith(std::size_t items) {
    view->OnUpdate(nullptr, nullptr);
    return YieldUntil([&] { return view->itemExtents.GetCount() >= items; });
  }
  // The drawing mode's rubber point has followed the pointer there.
  bool MoveTo(const wxPoint& at) {
    // A step beside the target first, so the move to it is a motion of its own.
    simulator.MouseMove(canvas->ClientToScreen(at + wxPoint(1, 1)));
    YieldPending();
    simulator.MouseMove(canvas->ClientToScreen(at));
    return YieldUntil([&] {
      auto* mode = dynamic_cast<znDrawPointMode*>(view->CurrentMode().get());
      if (!mode || !mode->rubberPoint) return false;
      const wxPoint device = view->GetGeometry()->ModelToDevice(mode->rubberPoint->position());
      // Snapping may pull it a few pixels.
      return std::abs(device.x - at.x) + std::abs(device.y - at.y) <= 12 &&
             wxGetMouseState().GetPosition() == canvas->ClientToScreen(at);
    });
  }
  // A click, waited for until `done` holds.
  bool ClickAt(const wxPoint& at, const std::function<bool()>& done) {
    if (!MoveTo(at)) {
      auto* mode = dynamic_cast<znDrawPointMode*>(view->CurrentMode().get());
      ADD_FAILURE() << "pointer not at " << at.x << ", " << at.y << ": mode "
                    << view->GetCurrentModeId() << ", rubber point "
                    << (mode && mode->rubberPoint ? "set" : "none") << ", pointer "
                    << wxGetMouseState().GetPosition().x << ", "
                    << wxGetMouseState().GetPosition().y << ", canvas at "
                    << canvas->ClientToScreen(wxPoint(0, 0)).x << ", "
                    << canvas->ClientToScreen(wxPoint(0, 0)).y;
      return false;
    }
    simulator.MouseDown(wxMOUSE_BTN_LEFT);
    leftHeld = true;
    simulator.MouseUp(wxMOUSE_BTN_LEFT);
    leftHeld = false;
    if (!YieldUntil(done)) {
      ADD_FAILURE() << "click at " << at.x << ", " << at.y << " not handled";
      return false;
    }
    return true;
  }
  znDrawLineMode* LineMode() const {
    return dynamic_cast<znDrawLineMode*>(view->CurrentMode().get());
  }

  wxUIActionSimulator simulator;
  bool leftHeld = false;
};

TEST_F(SimulatedDrawTest, ATriangleFromTheSegmentToolSharesItsCornersInThreeSteps) {
  SendCommand("DRAW_LINE_SEGMENT_MODE");
  ASSERT_NE(LineMode(), nullptr);
  ForgetSteps();
  ASSERT_TRUE(PaintedWith(0));
  const wxPoint a(250, 400), b(450, 400), c(350, 230);
  const std::pair<wxPoint, wxPoint> sides[] = {{a, b}, {b, c}, {c, a}};
  std::size_t made = 0;
  for (const auto& [from, to] : sides) {
    ASSERT_TRUE(ClickAt(from, [&] { return LineMode() && LineMode()->startPoint; }));
    ASSERT_TRUE(ClickAt(to, [&] { return Census().segments.size() == made + 1; }));
    ++made;
    ASSERT_TRUE(PaintedWith(Census().points.size() + made));
    Screenshot("side-" + std::to_string(made));
  }
  const auto census = Census();
  EXPECT_EQ(census.points.size(), 3u);
  ASSERT_EQ(census.segments.size(), 3u);
  EXPECT_EQ(census.incidences, 0);
  for (znLineSegment* segment : census.segments) {
    const gobject_ptr object = segment->GetGeometry();
    for (const ZQReal t : {ZQReal(0), ZQReal(1)}) {
      const s_point end = object->point_at(t);
      bool onCorner = false;
      for (znPoint* point : census.points) {
        s_vector p(0, 0);
        point->GetNumericPosition(p);
        onCorner = onCorner || (end - s_point(p)).length().value < 1e-9;
      }
      EXPECT_TRUE(onCorner);
    }
  }
  EXPECT_EQ(TakeSteps(),
            (std::vector<wxString>{"Add Line Segment", "Add Line Segment", "Add Line Segment"}));
}

TEST_F(SimulatedDrawTest, APointClickedAtACrossingStaysThereWhenAnEndMoves) {
  const auto a = PointAt({200, 200}), b = PointAt({450, 450});
  const auto c = PointAt({200, 450}), d = PointAt({450, 250});
  ASSERT_NE(document->AddLineSegment(a, b), nullptr);
  ASSERT_NE(document->AddLineSegment(c, d), nullptr);
  SendCommand("DRAW_POINT_MODE");
  ForgetSteps();
  ASSERT_TRUE(PaintedWith(6));
  // y = x and y = 450 - 0.8 (x - 200) meet at x = 200 + 250 / 1.8.
  const wxPoint near(339, 337);
  const std::size_t before = Census().points.size();
  ASSERT_TRUE(ClickAt(near, [&] { return Census().points.size() == before + 1; }));
  ASSERT_TRUE(PaintedWith(7));
  Screenshot("crossing-point");
  const auto census = Census();
  EXPECT_EQ(census.incidences, 2);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add Point"}));
  auto* mode = dynamic_cast<znDrawPointMode*>(view->CurrentMode().get());
  ASSERT_NE(mode, nullptr);
  const auto p = mode->placedPoint;
  ASSERT_NE(p, nullptr);
  const auto onBoth = [&] {
    const s_point q = Position(p);
    return std::abs(cross(Position(b) - Position(a), q - Position(a)).value) < 1e-9 &&
           std::abs(cross(Position(d) - Position(c), q - Position(c)).value) < 1e-9;
  };
  EXPECT_TRUE(onBoth());
  document->ClearSelection();
  document->SetItemsSelected({b}, true, false);
  document->DragSelection(Position(b), Model({500, 380}), s_point(0, 0), s_point(0, 0), 0);
  document->ClearSelection();
  EXPECT_TRUE(onBoth());
  ASSERT_TRUE(PaintedWith(7));
  Screenshot("end-moved");
}

}  // namespace
