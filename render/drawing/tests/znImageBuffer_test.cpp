// Tests of the off-screen image buffer: drawing, copying, tinting and reuse.
#include "render/drawing/znImageBuffer.h"

#include <gtest/gtest.h>
#include <wx/image.h>

namespace znImageBuffer_test {

// The black pixels of an image, as a bounding rectangle.
wxRect DarkBox(const wxImage& image) {
  wxRect box;
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      if (image.GetRed(x, y) < 100)
        box = box.IsEmpty() ? wxRect(x, y, 1, 1) : box.Union(wxRect(x, y, 1, 1));
  return box;
}

TEST(znImageBuffer, DrawnOnceCopiedElsewhere) {
  znImageBuffer buffer;
  EXPECT_TRUE(buffer.IsEmpty());
  EXPECT_EQ(buffer.GetSize(), wxSize(0, 0));
  tqDC& dc = buffer.Begin(wxSize(30, 20), wxWHITE_BRUSH);
  ASSERT_TRUE(dc.IsOk());
  dc.SetPen(wxPen(*wxBLACK, 1));
  dc.DrawLine(2, 10, 20, 10);
  buffer.Finish();
  EXPECT_EQ(buffer.GetSize(), wxSize(30, 20));

  wxBitmap target(60, 40, 24);
  wxMemoryDC memory(target);
  memory.SetBackground(*wxWHITE_BRUSH);
  memory.Clear();
  tqDC out(&memory);
  out.BeginExtentRecording(0);
  buffer.Draw(out, 5, 5);
  out.EndExtentRecording();
  memory.SelectObject(wxNullBitmap);
  const wxRect dark = DarkBox(target.ConvertToImage());
  EXPECT_EQ(dark.y, 15);
  EXPECT_GE(dark.x, 6);
  EXPECT_LE(dark.x, 7);
  EXPECT_GE(dark.GetRight(), 24);
  EXPECT_EQ(out.GetExtentRecorder().GetKeyBounds(0), wxRect(5, 5, 30, 20));
}

TEST(znImageBuffer, TintedPixelsTakeTheColourWithAlphaFromDarkness) {
  znImageBuffer buffer;
  tqDC& dc = buffer.BeginTinted(wxSize(30, 20), *wxRED);
  dc.SetPen(*wxBLACK_PEN);
  dc.SetBrush(*wxBLACK_BRUSH);
  dc.DrawRectangle(wxRect(0, 0, 10, 20));
  buffer.Finish();
  ASSERT_EQ(buffer.GetMode(), znImageBuffer::kTinted);
  const wxImage image = buffer.GetBitmap()->ConvertToImage();
  ASSERT_TRUE(image.HasAlpha());
  EXPECT_EQ(image.GetAlpha(5, 10), 255);
  EXPECT_EQ(image.GetAlpha(25, 10), 0);
  EXPECT_EQ(wxColour(image.GetRed(5, 10), image.GetGreen(5, 10), image.GetBlue(5, 10)), *wxRED);
  // Beginning at the same size keeps the bitmap; Reset empties the buffer.
  buffer.Begin(wxSize(30, 20), wxWHITE_BRUSH);
  const wxBitmap* kept = buffer.GetBitmap().get();
  buffer.Begin(wxSize(30, 20), wxWHITE_BRUSH);
  EXPECT_EQ(buffer.GetBitmap().get(), kept);
  buffer.Reset();
  EXPECT_TRUE(buffer.IsEmpty());
  EXPECT_EQ(buffer.GetSize(), wxSize(0, 0));
  tqDC nowhere;
  buffer.Draw(nowhere, 0, 0);
}

}  // namespace znImageBuffer_test
