// Tests of the anti-aliased drawing context: its bounding box and its blit target.
#include "toolkit/wxGCDCEx.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstring>
#include <memory>
#include <vector>

namespace wxGCDCEx_test {

// Two corner points, as ArcBoundingBox returns them. A wxRect would bring in its own rule that the
// right edge is x + width - 1.
struct Box {
  wxPoint topLeft, bottomRight;
};

// Arcs run counter-clockwise on the screen from the first point to the second. From (150, 100) to
// (100, 50) is thus a quarter, while from (100, 50) to (150, 100) passes the left and bottom
// extremes and gives the full box. The box is that of the curve alone: the fourth case starts at x
// = 140 and leaves out the centre at 100.
TEST(wxGCDCEx, ArcBoundingBoxes) {
  struct Case {
    int x1, y1, x2, y2;
    Box want;
  };
  // Around (100, 100) with radius 50.
  const Case cases[] = {
      {150, 100, 100, 50, {{100, 50}, {150, 100}}},  // quarter arc
      {150, 100, 50, 100, {{50, 50}, {150, 100}}},   // upper half
      {50, 100, 150, 100, {{50, 100}, {150, 150}}},  // lower half
      {140, 130, 140, 70, {{140, 70}, {150, 130}}},  // -37 to 37 degrees
      {100, 50, 150, 100, {{50, 50}, {150, 150}}},   // three quarters
  };
  for (const auto& c : cases) {
    Box got;
    wxGCDCImplEx::ArcBoundingBox(c.x1, c.y1, c.x2, c.y2, 100, 100, got.topLeft, got.bottomRight);
    EXPECT_EQ(got.topLeft, c.want.topLeft) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    EXPECT_EQ(got.bottomRight, c.want.bottomRight) << c.x1 << "," << c.y1;
  }
}

// The checks are inequalities because the box may be larger than the shape, for the pen's width or
// smoothing, but must not cut any of it off.
TEST(wxGCDCEx, BoundingBoxCoversWhatIsDrawn) {
  wxBitmap bitmap(200, 200, 24);
  wxMemoryDC memory(bitmap);
  {
    // The inner block ends this context before the bitmap is taken out of the memory DC it draws
    // on.
    wxGCDCEx dc(memory);
    dc.ResetBoundingBox();
    dc.DrawRectangle(10, 20, 30, 40);
    EXPECT_LE(dc.MinX(), 10);
    EXPECT_LE(dc.MinY(), 20);
    EXPECT_GE(dc.MaxX(), 40);
    EXPECT_GE(dc.MaxY(), 60);
    // The box grows with each shape, so without a reset the earlier rectangle could satisfy the
    // checks meant for the arc.
    dc.ResetBoundingBox();
    dc.DrawArc(150, 100, 100, 50, 100, 100);
    EXPECT_LE(dc.MinX(), 100);
    EXPECT_LE(dc.MinY(), 50);
    EXPECT_GE(dc.MaxX(), 150);
    EXPECT_GE(dc.MaxY(), 100);
    dc.ResetBoundingBox();
    // Both end points lie at x = 140. Only the bulge of the arc, at 100 + 50, reaches 150, so a
    // box made from the end points would fail.
    dc.DrawArc(140, 130, 140, 70, 100, 100);
    EXPECT_GE(dc.MaxX(), 150);
    dc.ResetBoundingBox();
    const wxPoint lines[] = {{5, 7}, {30, 2}, {12, 40}};
    // The offset counts: x runs from 5 to 30 and y from 2 to 40, which moved by 100 gives 105 to
    // 130 and 102 to 140.
    dc.DrawLines(3, lines, 100, 100);
    EXPECT_LE(dc.MinX(), 105);
    EXPECT_LE(dc.MinY(), 102);
    EXPECT_GE(dc.MaxX(), 130);
    EXPECT_GE(dc.MaxY(), 140);
    dc.ResetBoundingBox();
    // Negative offsets bring the least corner to exactly (0, 0) and the greatest to (30 - 5, 40 -
    // 2) = (25, 38).
    dc.DrawPolygon(3, lines, -5, -2);
    EXPECT_LE(dc.MinX(), 0);
    EXPECT_LE(dc.MinY(), 0);
    EXPECT_GE(dc.MaxX(), 25);
    EXPECT_GE(dc.MaxY(), 38);
  }
  memory.SelectObject(wxNullBitmap);
}

// Where a 4 by 4 red square blitted at (5, 5) lands on a white 40 by 40 bitmap drawn at scale 2.
wxRect RedSquareAfterBlit(bool throughTarget) {
  wxBitmap red(4, 4, 24);
  {
    wxMemoryDC fill(red);
    fill.SetBackground(*wxRED_BRUSH);
    fill.Clear();
  }
  wxBitmap bitmap(40, 40, 24);
  wxMemoryDC memory(bitmap);
  memory.SetBackground(*wxWHITE_BRUSH);
  memory.Clear();
  {
    wxGCDCEx dc(memory);
    dc.SetUserScale(2, 2);
    // The target is the same memory DC the context draws on, but the user scale was set on the
    // context only, so memory itself still has a scale of one.
    if (throughTarget) dc.SetBlitTarget(&memory);
    EXPECT_EQ(dc.GetBlitTarget(), throughTarget ? &memory : nullptr);
    wxMemoryDC source(red);
    dc.Blit(5, 5, 4, 4, &source, 0, 0);
  }
  memory.SelectObject(wxNullBitmap);
  const wxImage image = bitmap.ConvertToImage();
  wxRect red_box;
  // White has a full red channel too, so a pixel counts as red only if its green is low. Blended
  // edge pixels count only while their green stays below 60.
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      if (image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 60) {
        // The first red pixel replaces the empty box, which keeps (0, 0) from being counted as
        // part of it.
        if (red_box.IsEmpty())
          red_box = wxRect(x, y, 1, 1);
        else
          red_box.Union(wxRect(x, y, 1, 1));
      }
  return red_box;
}

TEST(wxGCDCEx, BlitThroughTargetIgnoresTheScale) {
  EXPECT_EQ(RedSquareAfterBlit(true), wxRect(5, 5, 4, 4));
  // Without the target the square is scaled (its edges blended by the interpolation).
  const wxRect scaled = RedSquareAfterBlit(false);
  // At scale 2 the square should cover (10, 10) to 8 by 8 pixels. The two rectangles allow one
  // pixel more or less on each side for blended edges.
  EXPECT_TRUE(wxRect(9, 9, 10, 10).Contains(scaled)) << scaled.x << "," << scaled.width;
  EXPECT_TRUE(scaled.Contains(wxRect(11, 11, 6, 6))) << scaled.x << "," << scaled.width;
}

// Pens and brushes that differ in one property each, set over and over (more of them than are
// kept, each again after others), with shapes and lines drawn between, at three scales: the drawing
// must be the toolkit's own context's, bit for bit.
std::vector<unsigned char> DrawnWithPenChanges(bool ours) {
  wxBitmap bitmap(160, 120, 24);
  wxMemoryDC memory(bitmap);
  memory.SetBackground(*wxWHITE_BRUSH);
  memory.Clear();
  {
    // Held as a wxDC so that the same calls below drive either context. It is destroyed at the end
    // of the block, before the bitmap is released and read.
    std::unique_ptr<wxDC> dc;
    if (ours)
      dc = std::make_unique<wxGCDCEx>(memory);
    else
      dc = std::make_unique<wxGCDC>(memory);
    const wxColour red(200, 30, 40), blue(20, 40, 210), faint(20, 160, 40, 90);
    std::vector<wxPen> pens = {wxPen(red, 1),
                               wxPen(blue, 1),
                               wxPen(faint, 1),
                               wxPen(red, 0),
                               wxPen(red, 3),
                               wxPen(red, 6),
                               wxPen(red, 2, wxPENSTYLE_DOT),
                               wxPen(red, 2, wxPENSTYLE_LONG_DASH),
                               wxPen(red, 2, wxPENSTYLE_SHORT_DASH),
                               wxPen(red, 1, wxPENSTYLE_TRANSPARENT),
                               *wxBLACK_PEN};
    // Wide pens, so that a wrong cap, or a wrong join in the next loop, changes enough pixels to
    // show.
    for (const wxPenCap cap : {wxCAP_ROUND, wxCAP_PROJECTING, wxCAP_BUTT}) {
      pens.emplace_back(blue, 7);
      pens.back().SetCap(cap);
    }
    for (const wxPenJoin join : {wxJOIN_MITER, wxJOIN_BEVEL, wxJOIN_ROUND}) {
      pens.emplace_back(blue, 5);
      pens.back().SetJoin(join);
    }
    // wxPen keeps a pointer to the dash array and does not copy it, so the array has to outlive
    // the pens; static storage sees to that.
    static const wxDash dashes[] = {4, 2, 1, 2};
    pens.emplace_back(blue, 2, wxPENSTYLE_USER_DASH);
    pens.back().SetDashes(4, dashes);
    std::vector<wxBrush> brushes = {wxBrush(red),
                                    wxBrush(blue),
                                    wxBrush(faint),
                                    wxBrush(red, wxBRUSHSTYLE_TRANSPARENT),
                                    wxBrush(blue, wxBRUSHSTYLE_CROSSDIAG_HATCH),
                                    wxBrush(red, wxBRUSHSTYLE_HORIZONTAL_HATCH)};
    const wxPoint zigzag[] = {{0, 0}, {14, 9}, {2, 16}, {16, 22}};
    int step = 0;
    for (const double scale : {1.0, 0.5, 3.0}) {
      dc->SetUserScale(scale, scale);
      for (int round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < pens.size(); ++i, ++step) {
          // Null ones in between, drawing nothing.
          dc->SetPen(wxNullPen);
          dc->SetBrush(wxNullBrush);
          // There are 18 pens and 7 shares no factor with 18, so each round sets every pen once in
          // a scattered order: 0, 7, 14, 3 and so on in the first round, 1, 8, 15, 4 in the
          // second.
          dc->SetPen(pens[(i * 7 + round) % pens.size()]);
          dc->SetBrush(brushes[(i + round) % brushes.size()]);
          // Dividing by the scale keeps the shapes on the bitmap. At step 10 the device position
          // is 130: x is 260 at scale 0.5 and 43 at scale 3, which lands at 129.
          const int x = static_cast<int>(step * 13 % 140 / scale);
          const int y = static_cast<int>(step * 7 % 100 / scale);
          dc->DrawLines(4, zigzag, x, y);
          dc->DrawEllipse(x + 3, y + 2, 11, 8);
          dc->DrawCircle(x + 20, y + 9, 3);
          dc->DrawPolygon(4, zigzag, x + 5, y + 1);
          dc->DrawLine(x + 1, y + 19, x + 18, y + 5);
          dc->DrawLine(x, y + 24, x + 15, y + 24);
          // A line of no length, where the cap alone decides whether anything appears.
          dc->DrawLine(x + 9, y + 3, x + 9, y + 3);
        }
    }
  }
  memory.SelectObject(wxNullBitmap);
  const wxImage image = bitmap.ConvertToImage();
  const unsigned char* data = image.GetData();
  // wxImage holds three bytes a pixel without padding, so this copies the whole picture, 57600
  // bytes, before the image is destroyed.
  return {data, data + 3 * image.GetWidth() * image.GetHeight()};
}

TEST(wxGCDCEx, PensAndBrushesSetAgainDrawAsTheToolkitsOwn) {
  const std::vector<unsigned char> toolkit = DrawnWithPenChanges(false);
  const std::vector<unsigned char> ours = DrawnWithPenChanges(true);
  // Must stop the test on a mismatch, since the loop below indexes both by the size of one.
  ASSERT_EQ(ours.size(), toolkit.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < ours.size(); ++i) differing += ours[i] != toolkit[i];
  EXPECT_EQ(differing, 0u);
  // The scene draws something in every colour.
  std::size_t white = 0;
  for (unsigned char channel : ours) white += channel == 255;
  // Two blank pictures would also be equal. At least a tenth of the channel bytes must differ from
  // 255 for the comparison to mean anything.
  EXPECT_LT(white, ours.size() * 9 / 10);
}

}  // namespace wxGCDCEx_test
