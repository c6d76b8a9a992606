// The polygon tool: segments chain end to end, a click back on the first point closes the
// chain into one polygon, and the next click starts a new chain.
#include <gtest/gtest.h>

#include "document/items/znItemVisitor.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/items/znPolygon.h"
#include "document/znDoc.h"
#include "view/modes/znDrawPolyLineMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/znDrawView.h"

namespace {

class DrawPolyLineCensus final : public znItemVisitor {
 public:
  void VisitPoint(znPoint&, const znItemHandle&) override { ++points; }
  void VisitLineSegment(znLineSegment&, const znItemHandle&) override { ++segments; }
  void VisitPolygon(znPolygon&, const znItemHandle&) override { ++polygons; }
  int points = 0;
  int segments = 0;
  int polygons = 0;
};

class DrawPolyLineModeTest : public FigureViewTest {
 protected:
  DrawPolyLineCensus Census() {
    DrawPolyLineCensus census;
    document->Accept(census, false);
    return census;
  }
  void ClickAt(const wxPoint& at) {
    SendMouse(wxEVT_MOTION, at);
    SendMouse(wxEVT_LEFT_DOWN, at, 1);
    SendMouse(wxEVT_LEFT_UP, at);
    // The next click picks what this one made.
    Paint();
  }
};

TEST_F(DrawPolyLineModeTest, AClosedChainOfThreeSegmentsIsOnePolygon) {
  SendCommand("DRAW_POLYGON_MODE");
  auto* mode = dynamic_cast<znDrawPolyLineMode*>(view->CurrentMode().get());
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(frame->prompts.back(), "Drawing Polygons");
  ForgetSteps();
  ClickAt({200, 400});
  ClickAt({400, 400});
  ClickAt({300, 250});
  EXPECT_EQ(mode->segments.size(), 2u);
  EXPECT_EQ(Census().polygons, 0);
  ClickAt({200, 400});
  Screenshot("triangle");
  const auto census = Census();
  EXPECT_EQ(census.points, 3);
  EXPECT_EQ(census.segments, 3);
  EXPECT_EQ(census.polygons, 1);
  EXPECT_TRUE(mode->segments.empty());
  EXPECT_FALSE(mode->startPoint);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add Line Segment", "Add Line Segment",
                                                "Add Line Segment", "Add Polygon"}));
  // The next click starts a new chain.
  ClickAt({600, 200});
  EXPECT_TRUE(mode->startPoint);
  EXPECT_TRUE(mode->segments.empty());
  EXPECT_TRUE(TakeSteps().empty());
}

}  // namespace
