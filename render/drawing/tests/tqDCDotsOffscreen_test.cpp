// Points' discs, stamped where the context allows: a frame of them is the same pixels drawn
// straight on a bitmap's context and drawn by the banded painter, at every band count and part
// size, with the path's discs where no stamp is taken (a scale, another raster operation).
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

#include "render/drawing/tqBandedPainter.h"
#include "render/drawing/tqDC.h"
#include "toolkit/wxGCDCEx.h"

namespace tqDCDotsOffscreen_test {

const wxSize kSize(220, 170);

// Discs as points draw them, in the styles a figure gives them, over and between lines, near
// band edges and past the frame's; a stretch at a scale and, with `raster`, one in another raster
// operation (both left to the path), one under a clip and one moved by whole pixels. `plain`
// leaves out all but the move, and lines while moved, so that every disc and line is drawn as
// the painter's own command.
void DrawDots(wxDC& target, bool raster, bool plain = false) {
  tqDC dc(&target);
  dc.visibleRect = wxRect(0, 0, kSize.x, kSize.y);
  std::mt19937 random(41);
  std::uniform_real_distribution<double> x(-15, kSize.x + 15), y(-15, kSize.y + 15);
  std::uniform_int_distribution<int> radius(1, 7);
  const wxColour colours[] = {wxColour(204, 26, 77), wxColour(0, 0, 160),
                              wxColour(77, 153, 230, 128), wxColour(20, 20, 20)};
  for (int i = 0; i < 600; ++i) {
    if (!plain) {
      if (i == 200) dc.SetUserScale(1.5, 1.5);
      if (i == 260) dc.SetUserScale(1, 1);
      if (i == 300) dc.PushClip(30, 40, 120, 70);
      if (i == 360) {
        // A disc the toolkit draws under the clip, then one stamped on it: the stamp goes over.
        dc.SetPen(wxPen(wxColour(0, 0, 160), 2));
        dc.SetBrush(wxBrush(wxColour(0, 0, 160)));
        dc.DrawDot(s_point(90, 75), ZQReal(7));
        dc.PopClip();
        dc.SetPen(wxPen(wxColour(255, 140, 0), 2));
        dc.SetBrush(wxBrush(wxColour(255, 140, 0)));
        dc.DrawDot(s_point(90, 75), ZQReal(4));
      }
      if (i == 400 && raster) dc.SetLogicalFunction(wxXOR);
      if (i == 410) dc.SetLogicalFunction(wxCOPY);
    }
    if (i == 450) dc.SetDeviceOrigin(5, -4);
    if (i == 520) dc.SetDeviceOrigin(0, 0);
    // Moved lines are the toolkit's, composited over later parts' rows: not plain.
    const bool moved = i >= 450 && i < 520;
    if (i % 7 == 0 && !(plain && moved)) {
      dc.SetPen(wxPen(wxColour(0, 120, 0), 2));
      dc.DrawSegment(s_point(x(random), y(random)), s_point(x(random), y(random)));
    }
    const wxColour& colour = colours[i % 4];
    // Now and then a ring of another colour, as a selected point's.
    dc.SetPen(wxPen(i % 9 == 0 ? wxColour(255, 140, 0) : colour, 2));
    dc.SetBrush(wxBrush(colour));
    dc.DrawDot(s_point(x(random), y(random)), ZQReal(radius(random)));
  }
}

wxImage Straight(bool raster = true, bool plain = false) {
  wxBitmap bitmap(kSize.x, kSize.y, 24);
  {
    wxMemoryDC memory(bitmap);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    wxGCDCEx graphics(memory);
    DrawDots(graphics, raster, plain);
  }
  return bitmap.ConvertToImage();
}

wxImage InBands(int bands, int shapesPerPart, bool raster, bool plain = false) {
  wxBitmap bitmap(kSize.x, kSize.y, 24);
  {
    wxMemoryDC memory(bitmap);
    memory.SetBackground(*wxRED_BRUSH);
    memory.Clear();
    tqBandedPainter painter(bands, shapesPerPart);
    // A second frame too: the bands then lie where the first frame's cost put them.
    for (int frame = 0; frame < 2; ++frame)
      EXPECT_TRUE(painter.Paint(memory, *wxWHITE, [&](wxDC& dc) { DrawDots(dc, raster, plain); }));
  }
  return bitmap.ConvertToImage();
}

int Largest(const wxImage& a, const wxImage& b) {
  const unsigned char *p = a.GetData(), *q = b.GetData();
  int largest = 0;
  for (int i = 0; i < 3 * a.GetWidth() * a.GetHeight(); ++i)
    largest = std::max(largest, std::abs(p[i] - q[i]));
  return largest;
}

TEST(tqDCDotsOffscreen, DotsInBandsAreTheStraightDotsBitForBit) {
  const wxImage straight = Straight();
  int inked = 0;
  for (int i = 0; i < kSize.x * kSize.y; ++i) inked += straight.GetData()[3 * i] < 250;
  EXPECT_GT(inked, kSize.x * kSize.y / 5);
  for (const int bands : {1, 2, 3, 4, 8})
    EXPECT_EQ(Largest(straight, InBands(bands, 0, true)), 0) << bands << " bands";
}

// A frame handed to the bands in parts composites each later part over the rows, which rounds
// anti-aliased pixels by up to 2 whether a disc is stamped or filled and stroked (in another
// raster operation a later part's shapes meet no pixels at all, so that stretch is left out).
TEST(tqDCDotsOffscreen, DotsInPartsAreTheDotsOfTheWholeFrame) {
  const wxImage whole = InBands(4, 0, false);
  struct Case {
    int bands;
    int perPart;
  };
  const Case cases[] = {{4, 1}, {3, 17}, {4, 256}, {2, 40}};
  for (const Case& c : cases)
    EXPECT_LE(Largest(whole, InBands(c.bands, c.perPart, false)), 2)
        << c.bands << " bands, parts of " << c.perPart;
}

// Discs and lines the painter draws as its own commands are replayed straight onto the rows in
// every part, so later parts and discs across band edges are the straight frame's bits too.
TEST(tqDCDotsOffscreen, PlainDotsInPartsAreTheStraightDotsBitForBit) {
  const wxImage straight = Straight(false, true);
  struct Case {
    int bands;
    int perPart;
  };
  const Case cases[] = {{1, 0},  {2, 0}, {3, 0},   {4, 0}, {8, 0}, {2, 1},
                        {3, 17}, {4, 5}, {8, 256}, {8, 1}, {1, 7}};
  for (const Case& c : cases)
    EXPECT_EQ(Largest(straight, InBands(c.bands, c.perPart, false, true)), 0)
        << c.bands << " bands, parts of " << c.perPart;
  // Discs stamped after what the toolkit drew in their band (under the clip, at the scale) go
  // over it, in parts too: only the composited recordings' rounding is left.
  const wxImage mixed = Straight(false, false);
  for (const Case& c : cases)
    EXPECT_LE(Largest(mixed, InBands(c.bands, c.perPart, false, false)), 2)
        << c.bands << " bands, parts of " << c.perPart << ", mixed";
}

}  // namespace tqDCDotsOffscreen_test
