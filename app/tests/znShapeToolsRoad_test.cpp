// The shape tools in the program's own frame, with real undo snapshots and the real pointer:
// a circle drawn by a drag from the frame's command, a quarter arc traced on it, two undos that
// empty the figure; and a regular polygon whose count editor, left with Escape, takes the whole
// creation back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include <wx/cmdproc.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "document/items/znArc.h"
#include "document/items/znCircle.h"
#include "document/items/znItemVisitor.h"
#include "document/items/znNgon.h"
#include "document/items/znPoint.h"
#include "document/znDoc.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znEditRequest.h"
#include "render/renderers/znItemImage.h"
#include "render/renderers/znItemTarget.h"
#include "view/modes/znDrawPointMode.h"
#include "view/modes/znEditMode.h"
#include "view/modes/znModeId.h"
#include "view/modes/znTraceCurveMode.h"
#include "view/tests/support/CountBoxNgonImage.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"

namespace znShapeToolsRoad_test {

// The tallies start at zero and only grow, so one object serves one walk of the document; a second
// walk with it would add to the first. Items of kinds not overridden here go uncounted, and the
// tests' checks of the item set's size cover those.
class ShapeRoadCensus final : public znItemVisitor {
 public:
  void VisitPoint(znPoint&, const znItemHandle&) override { ++points; }
  void VisitCircle(znCircle&, const znItemHandle&) override { ++circles; }
  void VisitArc(znArc&, const znItemHandle&) override { ++arcs; }
  void VisitNgon(znNgon&, const znItemHandle&) override { ++ngons; }
  int points = 0, circles = 0, arcs = 0, ngons = 0;
};

class ShapeToolsRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    FrameFigureSession::SetUp();
    // A fatal failure in the base's SetUp only returns from that function, so without this check
    // the lines below would go on with a session that may be half built.
    if (HasFatalFailure()) return;
    RegisterSymbolicGeometryKinds();
    Paint();
  }
  // Walks the document afresh on each call, so the waits below can poll it and see an item as soon
  // as it has been added.
  ShapeRoadCensus Census() {
    ShapeRoadCensus census;
    document->Accept(census, false);
    return census;
  }
  // The drawing modes take a press only once their rubber point has followed the pointer there.
  bool CanvasPointerAt(const wxPoint& at) override {
    // The simulator takes screen coordinates, while the tests give their points in the canvas's
    // own.
    simulator.MouseMove(canvas->ClientToScreen(at));
    return YieldUntil([&] {
      // The mode is looked up again on each poll. One that is not a znDrawPointMode casts to null,
      // and then the pointer's position alone decides.
      const auto* mode = dynamic_cast<znDrawPointMode*>(view->CurrentMode().get());
      return wxGetMousePosition() == canvas->ClientToScreen(at) && (!mode || mode->rubberPoint);
    });
  }
};

TEST_F(ShapeToolsRoadTest, ACircleByADragThenAPolygonLeftInItsCountEditorIsTakenBackWhole) {
  Command("DRAW_CIRCLE_MODE");
  ASSERT_EQ(view->GetCurrentModeId(), kDrawCircleModeId);
  ASSERT_TRUE(Drag({300, 300}, {400, 300}));
  ASSERT_TRUE(YieldUntil([&] { return Census().circles == 1; }));
  // The circle brings its own two points, centre (300, 300) and rim (400, 300).
  EXPECT_EQ(Census().points, 2);
  EXPECT_EQ(LastStep(), "Add Circle");
  Paint();
  Screenshot("circle");
  // Taken after the circle and before the polygon, so that equal numbers at the end mean that the
  // polygon left neither an item nor a step behind.
  const std::size_t items = document->itemSet->Size(), steps = Steps();

  view->images.Set(znRendererKind::Ngon, std::make_shared<CountBoxNgonImage>());
  Command("DRAW_NGON_MODE");
  ASSERT_EQ(view->GetCurrentModeId(), kDrawNgonModeId);
  ASSERT_TRUE(Drag({550, 300}, {620, 300}));
  // No command asks for this mode: the end of the drag leads into it.
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kEditSymbolicModeId; }));
  // The polygon is in the document while its count is still being edited, so Escape has to remove
  // it, not merely refrain from adding it.
  EXPECT_EQ(Census().ngons, 1);
  Screenshot("count-editor");
  simulator.Char(WXK_ESCAPE);
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
  // Polygon, centre and vertex are gone; the circle and its step stay.
  const auto census = Census();
  EXPECT_EQ(census.ngons, 0);
  EXPECT_EQ(census.points, 2);
  EXPECT_EQ(census.circles, 1);
  EXPECT_EQ(document->itemSet->Size(), items);
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(LastStep(), "Add Circle");
  Paint();
  Screenshot("taken-back");
  view->images.Set(znRendererKind::Ngon, nullptr);
}

TEST_F(ShapeToolsRoadTest, ACircleByADragAQuarterArcTracedOnItAndTwoUndosEmptyTheFigure) {
  Command("DRAW_CIRCLE_MODE");
  ASSERT_EQ(view->GetCurrentModeId(), kDrawCircleModeId);
  ASSERT_TRUE(Drag({300, 300}, {400, 300}));
  ASSERT_TRUE(YieldUntil([&] { return Census().circles == 1; }));
  EXPECT_EQ(LastStep(), "Add Circle");
  Paint();
  Screenshot("circle");

  Command("DRAW_ARC");
  ASSERT_EQ(view->GetCurrentModeId(), kDrawArcModeId);
  Paint();
  // From the circle's point at angle 0 a quarter turn up the screen, by two clicks.
  const auto at = [](double t) {
    // Screen y grows downwards, so the sine is subtracted to turn up the screen: t = 0 gives (400,
    // 300), t = 0.4 gives (392, 261) and a quarter turn gives (300, 200).
    return wxPoint(300 + static_cast<int>(std::lround(100 * std::cos(t))),
                   300 - static_cast<int>(std::lround(100 * std::sin(t))));
  };
  ASSERT_TRUE(CanvasPointerAt(at(0)));
  simulator.MouseClick(wxMOUSE_BTN_LEFT);
  // The trace has its start only once the mode has handled the click, so the moves along the curve
  // wait for that.
  ASSERT_TRUE(YieldUntil([&] {
    const auto* mode = dynamic_cast<znTraceCurveMode*>(view->CurrentMode().get());
    return mode && mode->startPoint;
  }));
  // Events are handled after each move, so that the mode can follow the curve step by step instead
  // of meeting one jump from start to end.
  for (const double t : {0.4, 0.8, 1.2, std::numbers::pi / 2}) {
    simulator.MouseMove(canvas->ClientToScreen(at(t)));
    YieldPending();
  }
  ASSERT_TRUE(CanvasPointerAt(at(std::numbers::pi / 2)));
  simulator.MouseClick(wxMOUSE_BTN_LEFT);
  ASSERT_TRUE(YieldUntil([&] { return Census().arcs == 1; }));
  EXPECT_EQ(LastStep(), "Add Arc");
  // Two clicks add only one point: the arc starts on the circle's rim point, which was there
  // already, and the new one is its end.
  EXPECT_EQ(Census().points, 3);
  Paint();
  Screenshot("quarter-arc");

  Command("EDIT_SELECT_MODE");
  // The first undo takes back "Add Arc", the second "Add Circle", the two steps checked above.
  for (int undo = 0; undo < 2; ++undo) ASSERT_TRUE(document->GetCommandProcessor()->Undo());
  const auto census = Census();
  EXPECT_EQ(census.arcs, 0);
  EXPECT_EQ(census.circles, 0);
  EXPECT_EQ(census.points, 0);
  EXPECT_EQ(document->itemSet->Size(), 0u);
  Paint();
  Screenshot("undone");
}

}  // namespace znShapeToolsRoad_test
