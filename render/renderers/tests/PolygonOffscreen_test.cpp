// An offscreen check of a semi-transparent polygon: a triangle painted over white on a bitmap,
// the PNG read back by PIL, its inside the fill blended half with white, its sides in the line
// colour.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "document/items/znPolygon.h"
#include "document/znDoc.h"
#include "render/drawing/tqDC.h"
#include "render/renderers/tests/support/OffscreenPng.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znPolygonImage.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "toolkit/wxGCDCEx.h"

namespace PolygonOffscreen_test {

// Adds three points and a polygon to the fixture's document, gives the polygon its own display
// properties and paints it through znPolygonImage into a PNG in a temporary folder. A Python
// command then prints two pixels of that file, and their six channel values are compared with
// computed colours. The polygon, the painted file and the parsed numbers are each checked fatally,
// because the steps after them cannot work without them.
class PolygonOffscreenTest : public RendererFigure {};

TEST_F(PolygonOffscreenTest, AHalfTransparentFillBlendsWithWhiteUnderSidesInTheLineColour) {
  // Device corners (200, 400), (600, 400), (400, 100).
  const auto a = Point(-20, -10), b = Point(20, -10), c = Point(0, 20);
  Settle();
  document.SetItemsSelected({a, b, c}, true, true);
  const auto polygon = std::dynamic_pointer_cast<znPolygon>(document.AddPolygon({a, b, c}));
  ASSERT_NE(polygon, nullptr);
  document.SetItemsSelected({a, b, c}, false, true);
  Settle();
  // The style is edited on a copy, so none of it reaches the polygon before SetDisplayProperties
  // below.
  znDisplayProperties own = *polygon->GetDisplayProperties();
  own.SetFillColour(wxColour(200, 40, 10));
  own.SetFillStyle(wxBRUSHSTYLE_SOLID);
  own.SetLineColour(wxColour(0, 0, 120));
  own.SetLineWidth(3);
  own.SetTransparency(50);
  polygon->SetDisplayProperties(own);

  TemporaryFolder folder;
  const std::string path = folder.File("polygon.png");
  ASSERT_TRUE(PaintToPng(path, [&](tqDC& paint) {
    znPolygonImage image;
    paint.BeginExtentRecording(0);
    image.Draw(&paint, &geometry, polygon);
    paint.EndExtentRecording();
    EXPECT_FALSE(paint.GetExtentRecorder().GetKeyBounds(1).IsEmpty());
  }));
  int status = 0;
  // The centroid (400, 300) and the bottom side's middle (400, 400).
  const std::string read = RunCommand(
      "/usr/bin/python3 -c \"import sys; from PIL import Image\n"
      "px = Image.open(sys.argv[1]).convert('RGB').load()\n"
      "print(*px[400, 300], *px[400, 400])\" " +
          path,
      &status);
  ASSERT_EQ(status, 0) << read;
  std::istringstream in(read);
  int inside[3] = {}, side[3] = {};
  in >> inside[0] >> inside[1] >> inside[2] >> side[0] >> side[1] >> side[2];
  // Fewer than six numbers in the output leave the stream failed, which stops the test before it
  // compares the zeros the arrays start with.
  ASSERT_TRUE(in) << read;
  const int fill[3] = {200, 40, 10}, line[3] = {0, 0, 120};
  for (int i = 0; i < 3; ++i) {
    // Half fill and half white gives 227.5, 147.5 and 132.5 for red, green and blue; the tolerance
    // of 3 leaves room for rounding.
    EXPECT_NEAR(inside[i], (fill[i] + 255) / 2.0, 3.0) << "channel " << i;
    // The side is held to the unblended line colour, so the 50 set as transparency must not
    // lighten it.
    EXPECT_NEAR(side[i], line[i], 3.0) << "channel " << i;
  }
}

}  // namespace PolygonOffscreen_test
