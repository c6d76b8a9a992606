// An offscreen check of a first figure drawn through the renderers: a triangle's points, sides
// and name labels made by the document's adds and painted on a bitmap, the PNG read back by
// PIL, its ink where the figure puts it.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "document/items/znLabel.h"
#include "document/znDoc.h"
#include "render/drawing/tqDC.h"
#include "render/renderers/tests/support/OffscreenPng.h"
#include "render/renderers/tests/support/PilInk.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znLabelImage.h"
#include "render/renderers/znLineSegmentImage.h"
#include "render/renderers/znPointImage.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "toolkit/wxGCDCEx.h"

namespace FigureOffscreen_test {

class FigureOffscreenTest : public RendererFigure {};

// The document's labels, in its order.
struct LabelCollector : znItemVisitor {
  void VisitLabel(znLabel&, const znItemHandle& self) override { labels.push_back(self.lock()); }
  std::vector<std::shared_ptr<znItem>> labels;
};

TEST_F(FigureOffscreenTest, TheTrianglesInkLiesOnItsPointsSidesAndLabelsAndInsideItsRecords) {
  const s_point corners[] = {s_point(-20, -10), s_point(25, -5), s_point(3, 18)};
  std::vector<std::shared_ptr<znItem>> points, sides;
  for (const s_point& c : corners) {
    points.push_back(document.AddPoint(c, 0, ZQReal(0)));
    ASSERT_NE(points.back(), nullptr);
    document.AddPointLabel(points.back());
  }
  for (int i = 0; i < 3; ++i) {
    sides.push_back(document.AddLineSegment(points[i], points[(i + 1) % 3]));
    ASSERT_NE(sides.back(), nullptr);
  }
  Settle();
  LabelCollector found;
  document.Accept(found, false);
  ASSERT_EQ(found.labels.size(), 3u);

  TemporaryFolder folder;
  const std::string path = folder.File("triangle.png");
  std::vector<wxRect> records, labelRecords;
  ASSERT_TRUE(PaintToPng(
      path,
      [&](tqDC& paint) {
        znPointImage pointImage;
        znLineSegmentImage segmentImage;
        znLabelImage labelImage;
        const auto draw = [&](znItemImage& image, const znItemHandle& item) {
          records.push_back(DrawRecorded(paint, image, &geometry, item));
        };
        for (const auto& side : sides) draw(segmentImage, side);
        for (const auto& point : points) draw(pointImage, point);
        for (const auto& label : found.labels) {
          draw(labelImage, label);
          labelRecords.push_back(records.back());
        }
      },
      wxFont(wxFontInfo(10).FaceName(L"DejaVu Sans"))));
  // One entry per item.
  ASSERT_EQ(records.size(), 9u);
  for (const wxRect& r : records) EXPECT_FALSE(r.IsEmpty());

  const PilInk ink = PilInk::Read(path, PilInk::kNotWhite);
  ASSERT_TRUE(ink.read) << ink.output;
  ASSERT_EQ(wxSize(ink.width, ink.height), wxSize(800, 600));
  ASSERT_FALSE(ink.pixels.empty());

  const auto inkNear = [&](const s_point& device) { return ink.Near(ToDevicePoint(device)); };
  for (int i = 0; i < 3; ++i) {
    const s_point at = geometry.ModelToDeviceReal(corners[i]);
    EXPECT_TRUE(inkNear(at)) << "point " << i;
    const s_point next = geometry.ModelToDeviceReal(corners[(i + 1) % 3]);
    EXPECT_TRUE(inkNear(s_point((at.x + next.x) / ZQReal(2), (at.y + next.y) / ZQReal(2))))
        << "side " << i;
    // The label hangs from its point: its rectangle starts within a few pixels of it, and its
    // letters are inked inside it.
    const wxPoint device = ToDevicePoint(at);
    const wxRect& label = labelRecords[i];
    EXPECT_LE(std::abs(label.x - device.x), 4) << "label " << i;
    EXPECT_LE(std::abs(label.y - device.y), 4) << "label " << i;
    int letters = 0;
    for (const auto& [x, y] : ink.pixels)
      letters += label.Contains(x, y) && !records[3 + i].Contains(x, y);
    EXPECT_GT(letters, 0) << "label " << i;
  }
  EXPECT_EQ(ink.Outside(records), 0);
}

}  // namespace FigureOffscreen_test
