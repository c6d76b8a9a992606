// An offscreen check of a first figure drawn through the renderers: a triangle's points and
// sides painted on a bitmap, the PNG read back by PIL, its ink where the figure puts it.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "render/drawing/tqDC.h"
#include "render/renderers/tests/support/PilInk.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znLineSegmentImage.h"
#include "render/renderers/znPointImage.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "toolkit/wxGCDCEx.h"

namespace FigureOffscreen_test {

class FigureOffscreenTest : public RendererFigure {};

TEST_F(FigureOffscreenTest, TheTrianglesInkLiesOnItsPointsAndSidesAndInsideItsRecords) {
  const s_point corners[] = {s_point(-20, -10), s_point(25, -5), s_point(3, 18)};
  std::vector<std::shared_ptr<znPoint>> points;
  for (const s_point& c : corners) points.push_back(Point(c.x.value, c.y.value));
  std::vector<std::shared_ptr<znLineSegment>> sides;
  for (int i = 0; i < 3; ++i) sides.push_back(Segment(points[i], points[(i + 1) % 3]));
  Settle();

  TemporaryFolder folder;
  const std::string path = folder.File("triangle.png");
  std::vector<wxRect> records;
  {
    wxBitmap bitmap(800, 600, 24);
    wxMemoryDC memory(bitmap);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    {
      wxGCDCEx gc(memory);
      gc.SetFont(wxFont(wxFontInfo(10).FaceName(L"DejaVu Sans")));
      tqDC paint(&gc);
      paint.visibleRect = wxRect(0, 0, 800, 600);
      znPointImage pointImage;
      znLineSegmentImage segmentImage;
      const auto draw = [&](znItemImage& image, const znItemHandle& item) {
        paint.BeginExtentRecording(0);
        image.Draw(&paint, &geometry, item);
        paint.EndExtentRecording();
        records.push_back(paint.GetExtentRecorder().GetBounds());
      };
      for (const auto& side : sides) draw(segmentImage, side);
      for (const auto& point : points) draw(pointImage, point);
    }
    memory.SelectObject(wxNullBitmap);
    ASSERT_TRUE(bitmap.ConvertToImage().SaveFile(path, wxBITMAP_TYPE_PNG));
  }
  ASSERT_EQ(records.size(), 6u);
  for (const wxRect& r : records) EXPECT_FALSE(r.IsEmpty());

  const PilInk ink = PilInk::Read(path, PilInk::kNotWhite);
  ASSERT_TRUE(ink.read) << ink.output;
  ASSERT_EQ(ink.width, 800);
  ASSERT_EQ(ink.height, 600);
  const std::set<std::pair<int, int>>& inked = ink.pixels;
  ASSERT_FALSE(inked.empty());

  const auto inkNear = [&](const s_point& device) {
    const wxPoint c = ToDevicePoint(device);
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (inked.count({c.x + dx, c.y + dy})) return true;
    return false;
  };
  for (int i = 0; i < 3; ++i) {
    const s_point at = geometry.ModelToDeviceReal(corners[i]);
    EXPECT_TRUE(inkNear(at)) << "point " << i;
    const s_point next = geometry.ModelToDeviceReal(corners[(i + 1) % 3]);
    EXPECT_TRUE(inkNear(s_point((at.x + next.x) / ZQReal(2), (at.y + next.y) / ZQReal(2))))
        << "side " << i;
  }
  int outside = 0;
  for (const auto& [x, y] : inked) {
    bool covered = false;
    for (const wxRect& r : records) covered = covered || r.Inflate(2, 2).Contains(x, y);
    outside += !covered;
  }
  EXPECT_EQ(outside, 0);
}

}  // namespace FigureOffscreen_test
