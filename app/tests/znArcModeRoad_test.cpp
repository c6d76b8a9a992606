// The arc tool in the program's own frame: clicks where no curve is make nothing and leave
// nothing drawn, the status bar names the tool, and two clicks on a circle make one arc.
#include <gtest/gtest.h>

#include <vector>

#include <wx/statusbr.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "document/items/znArc.h"
#include "document/items/znItemVisitor.h"
#include "document/items/znPoint.h"
#include "render/geometry/znViewGeometry.h"
#include "view/modes/znModeId.h"
#include "view/modes/znTraceCurveMode.h"
#include "view/tests/support/YieldUntil.h"

namespace znArcModeRoad_test {

class ArcModeRoadTest : public FrameFigureSession {
 protected:
  std::size_t Count(bool arcs) {
    struct Search : znItemVisitor {
      void VisitItem(znItem& item, const znItemHandle&) override {
        if (dynamic_cast<znArc*>(&item)) ++arcs;
        if (dynamic_cast<znPoint*>(&item)) ++points;
      }
      std::size_t arcs = 0, points = 0;
    } search;
    document->Accept(search, false);
    return arcs ? search.arcs : search.points;
  }
  // Dark pixels of the canvas as the window draws it, overlay included, within the box.
  int InkNear(const wxPoint& at, int half) {
    YieldPending();
    wxTheApp->ProcessIdle();
    YieldPending();
    const wxImage image = Paint();
    int ink = 0;
    for (int y = at.y - half; y <= at.y + half; ++y)
      for (int x = at.x - half; x <= at.x + half; ++x)
        if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 600) ++ink;
    return ink;
  }
  bool Click(const wxPoint& at) {
    if (!SingleClick(canvas->ClientToScreen(at))) return false;
    YieldPending();
    return true;
  }
};

TEST_F(ArcModeRoadTest, ClicksWhereNoCurveIsLeaveNothingAndTwoOnACircleMakeAnArc) {
  Command("DRAW_ARC");
  ASSERT_EQ(view->GetCurrentModeId(), kDrawArcModeId);
  YieldPending();
  wxStatusBar* bar = frame->GetStatusBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetStatusText(1), "Drawing Arcs");

  // Three clicks on an empty figure, as for an arc through three points.
  const std::vector<wxPoint> empty = {{300, 400}, {400, 300}, {500, 400}};
  for (const wxPoint& at : empty) ASSERT_TRUE(Click(at));
  Screenshot("three-clicks");
  ScreenScreenshot("three-clicks");
  EXPECT_EQ(Count(false), 0u);
  EXPECT_EQ(Count(true), 0u);
  for (const wxPoint& at : empty) EXPECT_EQ(InkNear(at, 8), 0) << at.x << "," << at.y;
  EXPECT_EQ(bar->GetStatusText(1), "Drawing Arcs");

  // Two clicks on a circle make an arc on it.
  const wxPoint centre(450, 380);
  const auto middle = PointAt(centre);
  const auto rim = PointAt(centre + wxPoint(150, 0));
  ASSERT_NE(document->AddCircle(middle, rim), nullptr);
  const std::size_t points = Count(false);
  // On the circle the preview point shows where the arc would start.
  YieldPending();
  Paint();
  simulator.MouseMove(canvas->ClientToScreen(centre + wxPoint(0, 150)));
  EXPECT_TRUE(YieldUntil([&] {
    const auto* mode = dynamic_cast<znTraceCurveMode*>(view->CurrentMode().get());
    return mode && mode->overCurve;
  }));
  ASSERT_TRUE(Click(centre + wxPoint(0, -150)));
  ASSERT_TRUE(Click(centre + wxPoint(-150, 0)));
  ASSERT_TRUE(YieldUntil([&] { return Count(true) == 1; })) << "no arc";
  Screenshot("arc");
  // Its ends are new points on the circle.
  EXPECT_EQ(Count(false), points + 2);
}

}  // namespace znArcModeRoad_test
