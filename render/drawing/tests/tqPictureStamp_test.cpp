// A picture's stamp lets the banded painter paint its kept copy without comparing pixels: every
// frame still shows the picture's pixels of the moment, however it was drawn again.
#include "render/drawing/tqPictureStamp.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <functional>

#include "render/drawing/tqBandedPainter.h"
#include "render/drawing/znImageBuffer.h"

namespace tqPictureStamp_test {

// Draws the picture's pixels for a look; different looks, different pixels.
void DrawLook(znImageBuffer& picture, int look, bool finish) {
  tqDC& dc = picture.Begin(wxSize(40, 18), wxWHITE_BRUSH);
  ASSERT_TRUE(dc.IsOk());
  dc.SetPen(wxPen(wxColour(40 * (look % 6), 0, 200 - 30 * (look % 5)), 1 + look % 3));
  dc.SetBrush(wxBrush(wxColour(255, 20 * (look % 12), 0)));
  dc.DrawEllipse(wxPoint(look % 7, 1), wxSize(20 + look % 9, 14));
  if (finish) picture.Finish();
}

wxImage Painted(tqBandedPainter& painter, const std::function<void(tqDC&)>& scene) {
  wxBitmap bitmap(120, 90, 24);
  {
    wxMemoryDC memory(bitmap);
    EXPECT_TRUE(painter.Paint(memory, *wxWHITE, [&](wxDC& target) {
      tqDC dc(&target);
      scene(dc);
    }));
  }
  return bitmap.ConvertToImage();
}

bool SameImages(const wxImage& a, const wxImage& b) {
  return a.GetSize() == b.GetSize() &&
         std::equal(a.GetData(), a.GetData() + 3 * a.GetWidth() * a.GetHeight(), b.GetData());
}

TEST(tqPictureStamp, EachStampIsNewAndTakingItOffLeavesNone) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4, 4);
  EXPECT_EQ(PictureStampOf(surface), 0u);
  StampPicture(surface);
  const std::uint64_t first = PictureStampOf(surface);
  StampPicture(surface);
  EXPECT_NE(first, 0u);
  EXPECT_NE(PictureStampOf(surface), first);
  UnstampPicture(surface);
  EXPECT_EQ(PictureStampOf(surface), 0u);
  EXPECT_EQ(PictureStampOf(nullptr), 0u);
  cairo_surface_destroy(surface);
}

// Frames of one painter, each against a new painter's frame of the same scene: the picture kept
// as it was, drawn again in the same size and finished, drawn again and painted before it is
// finished, and then painted once finished.
TEST(tqPictureStamp, PicturesDrawnAgainArePaintedWithTheirNewPixels) {
  for (const int bands : {1, 4}) {
    znImageBuffer picture;
    tqBandedPainter kept(bands, 3);
    const auto scene = [&](tqDC& dc) {
      for (int i = 0; i < 6; ++i) picture.Draw(dc, (i * 29) % 90, (i * 17) % 75);
    };
    const struct {
      int look;
      bool finish;
    } frames[] = {{1, true}, {1, true}, {2, true}, {2, true}, {3, false}, {3, true}, {3, true}};
    int frame = 0;
    for (const auto& step : frames) {
      DrawLook(picture, step.look, step.finish);
      const wxImage again = Painted(kept, scene);
      tqBandedPainter fresh(bands, 3);
      EXPECT_TRUE(SameImages(Painted(fresh, scene), again)) << bands << " bands, frame " << frame;
      ++frame;
    }
  }
}

}  // namespace tqPictureStamp_test
