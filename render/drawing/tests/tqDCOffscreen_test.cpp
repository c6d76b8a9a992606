// Offscreen, on an anti-aliased bitmap context: painting and recording agree, and recording
// with drawing off files the same shapes without touching the bitmap.
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "render/drawing/tqDC.h"
#include "toolkit/wxGCDCEx.h"
#include "toolkit/wxRectEx.h"

namespace tqDCOffscreen_test {

// What one run leaves behind, so that runs with drawing on and off can be compared.
struct Drawn {
  wxImage image;
  std::map<int, std::vector<wxRect>> bounds;  // per key, each shape's
};

// Draws a segment, a circle, a filled triangle and a text, each under its own key from 1 to 4, and
// returns the bitmap with the recorded bounds.
Drawn DrawScene(bool drawing) {
  wxBitmap bitmap(240, 120, 24);
  wxMemoryDC memory(bitmap);
  // On a white ground any darker pixel is ink.
  memory.SetBackground(*wxWHITE_BRUSH);
  memory.Clear();
  Drawn out;
  {
    // The inner block ends this context before the bitmap is released and read, since a graphics
    // context may hold back painting until it is destroyed.
    wxGCDCEx gc(memory);
    gc.SetBlitTarget(&memory);
    tqDC dc(&gc);
    dc.IsDrawing = drawing;
    dc.visibleRect = wxRect(0, 0, 240, 120);
    dc.BeginExtentRecording(1);
    dc.SetPen(wxPen(*wxBLACK, 2));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawSegment(s_point(10, 10), s_point(100, 40));
    // Shapes drawn from here on are filed under the new key, with the recording scope still open.
    dc.SetTargetKey(2);
    dc.DrawCircle(s_point(160, 40), ZQReal(25));
    dc.SetTargetKey(3);
    dc.SetBrush(*wxBLACK_BRUSH);
    const wxPoint triangle[] = {{20, 100}, {60, 60}, {90, 110}};
    dc.DrawPolygon(3, triangle, 0, 0, true);
    dc.SetTargetKey(4);
    dc.SetFont(wxFont(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText("Ink", s_point(140, 80));
    // Zero means that no scope is left open.
    EXPECT_EQ(dc.EndExtentRecording(), 0);
    for (const auto& [key, set] : dc.GetExtentRecorder().GetFiled())
      for (std::size_t i = 0; i < set.GetCount(); ++i) out.bounds[key].push_back(set[i].Bounds());
  }
  // A bitmap has to be deselected from the memory context before it is converted.
  memory.SelectObject(wxNullBitmap);
  out.image = bitmap.ConvertToImage();
  return out;
}

TEST(tqDCOffscreen, InkStaysWithinTheRecordedShapes) {
  const Drawn on = DrawScene(true);
  ASSERT_EQ(on.bounds.size(), 4u);
  std::vector<wxRect> boxes;
  // Growing the bounds by 2 leaves room for anti-aliased edges.
  for (const auto& [key, list] : on.bounds)
    for (const wxRect& r : list) boxes.push_back(tqShapeSet::Grown(r, 2));
  int ink = 0, stray = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 240; ++x) {
      // The scene is painted in black only, so near-white red and green mark a pixel as
      // background.
      if (on.image.GetRed(x, y) > 250 && on.image.GetGreen(x, y) > 250) continue;
      ++ink;
      bool inside = false;
      for (const wxRect& r : boxes) inside = inside || r.Contains(x, y);
      stray += !inside;
    }
  // Without a minimum of ink a blank bitmap would pass the stray check.
  EXPECT_GT(ink, 400);
  EXPECT_EQ(stray, 0);
  // Each shape has ink inside its own bounds.
  for (const auto& [key, list] : on.bounds)
    for (const wxRect& r : list) {
      int own = 0;
      // The bounds may reach past the bitmap, so they are cut to its 240 by 120 pixels before
      // reading. GetBottom and GetRight name the last row and column inside, hence the + 1.
      for (int y = std::max(r.y, 0); y < std::min(r.GetBottom() + 1, 120); ++y)
        for (int x = std::max(r.x, 0); x < std::min(r.GetRight() + 1, 240); ++x)
          own += on.image.GetRed(x, y) < 128;
      EXPECT_GT(own, 5) << "key " << key;
    }
  const Drawn off = DrawScene(false);
  EXPECT_EQ(off.bounds, on.bounds);
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 240; ++x) ASSERT_EQ(off.image.GetRed(x, y), 255) << x << "," << y;
}

// Text drawn after fonts and colours set again and again, some of them the ones already set,
// some set on the toolkit's context behind the drawing context's back: the bitmap is the one
// the toolkit's own context gives for the same calls.
TEST(tqDCOffscreen, TextStateSetAgainDrawsAsTheToolkitsOwn) {
  const wxFont regular(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
  const wxFont bold(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
  const wxFont large(17, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
  // Equal to the first font but built separately, to cover a font that is the same by value and
  // not the same object.
  const wxFont regularAgain(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
  const wxFont* fonts[] = {nullptr, &regular, &bold, &large, &regularAgain};
  const wxColour red(200, 0, 0), blue(0, 0, 220), halfGreen(0, 160, 0, 128);
  struct Step {
    int font;         // index into fonts, 0 none
    wxColour colour;  // none when not ok
    bool aside;       // set straight on the toolkit's context instead
    int measured;     // a font to measure the text in first, 0 none
    const wchar_t* text;
  };
  // Steps set apart from the drawing context are followed by steps through it. "Uv" turns the
  // toolkit's context blue; "Wx" then asks for red, the last colour the drawing context itself had
  // set. If it trusted its own memory and skipped the call, "Wx" would come out blue. The last
  // "Ab" and "Cd" differ in colour only by alpha, 128 against opaque.
  const Step steps[] = {
      {1, red, false, 0, L"Ab"},
      {1, red, false, 0, L"Cd"},
      {0, blue, false, 0, L"Ef"},
      {1, blue, false, 2, L"Gh"},
      {2, blue, false, 0, L"Ij"},
      {2, red, false, 0, L"Kl"},
      {4, red, false, 0, L"Mn"},
      {1, red, true, 0, L"Op"},
      {3, red, true, 0, L"Qr"},
      {3, red, false, 0, L"St"},
      {1, blue, true, 0, L"Uv"},
      {1, red, false, 0, L"Wx"},
      {0, halfGreen, false, 3, L"Yz"},
      {0, halfGreen, false, 0, L"Ab"},
      {1, wxColour(0, 160, 0), false, 0, L"Cd"},
      {2, red, false, 1, L"Ef"},
  };
  // Both runs draw the text through the toolkit's context; only the route by which fonts and
  // colours are set differs.
  const auto paint = [&](bool throughOurs) {
    wxBitmap bitmap(420, 200, 24);
    wxMemoryDC memory(bitmap);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    {
      wxGCDCEx gc(memory);
      tqDC dc(&gc);
      int x = 4, y = 4;
      for (const Step& step : steps) {
        if (step.font) {
          if (throughOurs && !step.aside)
            dc.SetFont(*fonts[step.font]);
          else
            gc.SetFont(*fonts[step.font]);
        }
        if (step.colour.IsOk()) {
          if (throughOurs && !step.aside)
            dc.SetTextForeground(step.colour);
          else
            gc.SetTextForeground(step.colour);
        }
        if (step.measured) {
          wxCoord width = 0, height = 0;
          // Measuring with another font must not change the font used by the next text.
          gc.GetTextExtent(step.text, &width, &height, nullptr, nullptr, fonts[step.measured]);
        }
        gc.DrawText(step.text, x, y);
        x += 100;
        // Four texts fit a row, at x = 4, 104, 204 and 304, so the 16 steps fill four rows at y =
        // 4, 52, 100 and 148.
        if (x > 320) x = 4, y += 48;
      }
    }
    memory.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
  };
  const wxImage ours = paint(true), toolkits = paint(false);
  int differing = 0, ink = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 420; ++x) {
      // Red text is low in blue, and blue and green text are low in red, so either test finds ink
      // of each colour.
      ink += toolkits.GetRed(x, y) < 128 || toolkits.GetBlue(x, y) < 128;
      differing += ours.GetRed(x, y) != toolkits.GetRed(x, y) ||
                   ours.GetGreen(x, y) != toolkits.GetGreen(x, y) ||
                   ours.GetBlue(x, y) != toolkits.GetBlue(x, y);
    }
  // Two blank bitmaps would also be equal, so some ink is required.
  EXPECT_GT(ink, 300);
  EXPECT_EQ(differing, 0);
}

}  // namespace tqDCOffscreen_test
