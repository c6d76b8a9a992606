// The main road's drawing in the program's own frame, with real undo snapshots and the real
// pointer: the segment tool chosen from the frame's menu command draws a triangle by clicks
// A-B, B-C, C-A; it has three corners shared by its three sides in three steps, and three undos
// empty the figure again.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include <wx/cmdproc.h>
#include <wx/dcmemory.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "app/znFrame.h"
#include "document/items/znItemVisitor.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/znDoc.h"
#include "fileformat/xml/XMLLibrary.h"
#include "fileformat/znDocFileStorage.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"
#include "render/geometry/znViewGeometry.h"
#include "toolkit/wxDocManagerEx.h"
#include "toolkit/wxGCDCEx.h"
#include "view/modes/znDrawLineMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"

namespace znDrawRoad_test {

// Sorts the items it is shown into points and line segments. The pointers are borrowed from the
// document, so a census is good only until the figure changes; the test takes a new one after each
// step.
class DrawRoadCensus final : public znItemVisitor {
 public:
  void VisitPoint(znPoint& item, const znItemHandle&) override { points.push_back(&item); }
  void VisitLineSegment(znLineSegment& item, const znItemHandle&) override {
    segments.push_back(&item);
  }
  std::vector<znPoint*> points;
  std::vector<znLineSegment*> segments;
};

// Gives the test its tools: commands sent to the frame, a count of what the document holds, and
// clicks that wait for their effect before the next one is made.
class DrawRoadTest : public FrameFigureSession {
 protected:
  // A command as the frame's menu gives it.
  void Command(int id) {
    // The event is processed before this returns, so callers can check the new mode or the undone
    // figure on the next line.
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(frame);
    frame->ProcessWindowEvent(command);
  }
  DrawRoadCensus Census() {
    DrawRoadCensus census;
    document->Accept(census, false);
    return census;
  }
  znDrawLineMode* LineMode() const {
    // Null whenever another mode is active, which callers test before they use the result.
    return dynamic_cast<znDrawLineMode*>(view->CurrentMode().get());
  }
  // The canvas painted through the event loop with at least this many items recorded.
  bool PaintedWith(std::size_t items) {
    view->OnUpdate(nullptr, nullptr);
    return YieldUntil([&] { return view->itemExtents.GetCount() >= items; });
  }
  bool ClickAt(const wxPoint& at, const std::function<bool()>& done) {
    // A pointer already at the target would give no motion on a move to the same place. That
    // happens here, since one side ends at (520, 450) and the next begins there, so the pointer
    // first goes one pixel off in x and y.
    simulator.MouseMove(canvas->ClientToScreen(at + wxPoint(1, 1)));
    YieldPending();
    simulator.MouseMove(canvas->ClientToScreen(at));
    // The press waits until the line mode has its rubber point and the pointer is really at the
    // target, so the click acts on the new position.
    if (!YieldUntil([&] {
          const auto* mode = LineMode();
          return mode && mode->rubberPoint && wxGetMousePosition() == canvas->ClientToScreen(at);
        })) {
      ADD_FAILURE() << "pointer not at " << at.x << ", " << at.y;
      return false;
    }
    simulator.MouseDown(wxMOUSE_BTN_LEFT);
    leftHeld = true;
    simulator.MouseUp(wxMOUSE_BTN_LEFT);
    leftHeld = false;
    // The caller says what shows that the click has been handled: a start point set, or one more
    // segment.
    if (!YieldUntil(done)) {
      ADD_FAILURE() << "click at " << at.x << ", " << at.y << " not handled";
      return false;
    }
    return true;
  }
};

TEST_F(DrawRoadTest, ATriangleOfThreeClicksPerSideIsThreeStepsAndThreeUndosEmptyIt) {
  Command(wxXmlResource::GetXRCID("DRAW_LINE_SEGMENT_MODE"));
  ASSERT_EQ(view->GetCurrentModeId(), kDrawLineModeId);
  ASSERT_TRUE(PaintedWith(0));
  const wxPoint a(300, 450), b(520, 450), c(410, 270);
  // Each side starts at the corner where the last one ended, and the third returns to the first
  // corner, so three of the six clicks fall on points that already exist.
  const std::pair<wxPoint, wxPoint> sides[] = {{a, b}, {b, c}, {c, a}};
  std::size_t made = 0;
  for (const auto& [from, to] : sides) {
    // The first click of a side only sets the mode's start point; the second one adds the segment.
    ASSERT_TRUE(ClickAt(from, [&] { return LineMode() && LineMode()->startPoint; }));
    ASSERT_TRUE(ClickAt(to, [&] { return Census().segments.size() == made + 1; }));
    ++made;
    // Points and segments must both be recorded: 2 + 1 = 3 after the first side, 3 + 2 = 5 after
    // the second and 3 + 3 = 6 after the third.
    ASSERT_TRUE(PaintedWith(Census().points.size() + made));
    Screenshot("side-" + std::to_string(made));
  }
  DrawRoadCensus census = Census();
  // Three points and not six shows that the clicks on existing corners reused them.
  EXPECT_EQ(census.points.size(), 3u);
  ASSERT_EQ(census.segments.size(), 3u);
  // Each side ends on two of the three corners.
  std::set<const gobject*> corners;
  for (znPoint* point : census.points) corners.insert(point->GetGeometry().Get());
  for (znLineSegment* segment : census.segments)
    for (const ZQReal t : {ZQReal(0), ZQReal(1)}) {
      // Parameters 0 and 1 give the two ends of the side.
      const s_point end = segment->GetGeometry()->point_at(t);
      int on = 0;
      for (znPoint* point : census.points) {
        s_vector p(0, 0);
        point->GetNumericPosition(p);
        if ((end - s_point(p)).length().value < 1e-9) ++on;
      }
      // Exactly one point must lie within 1e-9 of the end. None would mean a loose end, and two
      // would mean corners lying on top of each other.
      EXPECT_EQ(on, 1);
    }
  wxCommandProcessor* history = document->GetCommandProcessor();
  ASSERT_NE(history, nullptr);
  const wxList& steps = history->GetCommands();
  ASSERT_GE(steps.GetCount(), 3u);
  int segmentSteps = 0;
  // Steps are counted by name, so other commands in the history do not disturb the count.
  for (const wxObject* step : steps)
    if (static_cast<const wxCommand*>(step)->GetName() == "Add Line Segment") ++segmentSteps;
  EXPECT_GE(segmentSteps, 3);
  EXPECT_EQ(history->GetCurrentCommand()->GetName(), "Add Line Segment");

  for (int undo = 0; undo < 3; ++undo) {
    Command(wxID_UNDO);
    // Each undo must take away one whole side, leaving 2, 1 and then 0 segments.
    EXPECT_EQ(Census().segments.size(), 2u - undo);
  }
  census = Census();
  EXPECT_TRUE(census.points.empty());
  EXPECT_TRUE(census.segments.empty());
  // The census knows only points and segments; the size of the item set also covers items of other
  // kinds.
  EXPECT_EQ(document->itemSet->Size(), 0u);
  Screenshot("undone");
}

}  // namespace znDrawRoad_test
