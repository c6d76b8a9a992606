// Zoom to Fit in the program's own frame: a small triangle comes to fill the window whole, its
// corners inside it and drawn as the points they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "render/geometry/znViewGeometry.h"
#include "view/tests/support/YieldUntil.h"

namespace znZoomFitRoad_test {

class ZoomFitRoadTest : public FrameFigureSession {
 protected:
  // Where each item drew, once the window has painted.
  std::vector<wxRect> Drawn(const std::vector<std::shared_ptr<znItem>>& items) {
    YieldPending();
    wxTheApp->ProcessIdle();
    YieldPending();
    Paint();
    std::vector<wxRect> bounds;
    for (const auto& item : items) {
      const znItemExtentStore::Entry* entry = view->itemExtents.Find(item);
      bounds.push_back(entry ? entry->bounds : wxRect());
    }
    return bounds;
  }
};

TEST_F(ZoomFitRoadTest, ASmallFigureFillsTheWindowWithItsPointsKeptAtTheirSize) {
  struct Case {
    const char* name;
    std::vector<wxPoint> corners;
  };
  const Case cases[] = {
      {"small triangle", {{300, 350}, {420, 350}, {360, 270}}},
      {"wide triangle", {{200, 400}, {700, 400}, {450, 360}}},
      {"tall triangle", {{400, 150}, {440, 600}, {480, 400}}},
      {"small in a corner", {{30, 30}, {150, 40}, {60, 120}}},
      {"small far corner", {{600, 560}, {680, 640}, {560, 650}}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    document->SelectAll();
    document->RemoveSelectedItems();
    std::vector<std::shared_ptr<znItem>> points;
    for (const wxPoint& at : row.corners) points.push_back(PointAt(at));
    ASSERT_NE(document->AddLineSegment(points[0], points[1]), nullptr);
    ASSERT_NE(document->AddLineSegment(points[1], points[2]), nullptr);
    const std::vector<wxRect> before = Drawn(points);
    const std::size_t steps = Steps();
    Screenshot(std::string(row.name) + "-before");
    Command("VIEW_ZOOM_FIT");
    const std::vector<wxRect> after = Drawn(points);
    // The fit is undone as one step, as a change of the figure's scale is.
    EXPECT_EQ(Steps(), steps + 1);
    Screenshot(std::string(row.name) + "-fitted");
    ScreenScreenshot(row.name);
    const wxRect client(wxPoint(0, 0), canvas->GetClientSize());
    wxRect all;
    for (std::size_t i = 0; i < points.size(); ++i) {
      SCOPED_TRACE(i);
      ASSERT_FALSE(after[i].IsEmpty());
      EXPECT_TRUE(client.Contains(after[i]))
          << after[i].x << "," << after[i].y << " " << after[i].width << "x" << after[i].height
          << " outside " << client.width << "x" << client.height;
      // A point is a mark on the screen, not a piece of the figure that grows with it.
      EXPECT_LE(after[i].width, before[i].width + 2);
      EXPECT_LE(after[i].height, before[i].height + 2);
      all = all.IsEmpty() ? after[i] : all.Union(after[i]);
    }
    // Filled to the margin on its wider side.
    EXPECT_TRUE(all.width > client.width * 0.8 || all.height > client.height * 0.8)
        << all.width << "x" << all.height << " in " << client.width << "x" << client.height;
  }
}

}  // namespace znZoomFitRoad_test
