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

struct Drawn {
  wxImage image;
  std::map<int, std::vector<wxRect>> bounds;  // per key, each shape's
};

Drawn DrawScene(bool drawing) {
  wxBitmap bitmap(240, 120, 24);
  wxMemoryDC memory(bitmap);
  memory.SetBackground(*wxWHITE_BRUSH);
  memory.Clear();
  Drawn out;
  {
    wxGCDCEx gc(memory);
    gc.SetBlitTarget(&memory);
    tqDC dc(&gc);
    dc.IsDrawing = drawing;
    dc.visibleRect = wxRect(0, 0, 240, 120);
    dc.BeginExtentRecording(1);
    dc.SetPen(wxPen(*wxBLACK, 2));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawSegment(s_point(10, 10), s_point(100, 40));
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
    EXPECT_EQ(dc.EndExtentRecording(), 0);
    for (const auto& [key, set] : dc.GetExtentRecorder().GetFiled())
      for (std::size_t i = 0; i < set.GetCount(); ++i) out.bounds[key].push_back(set[i].Bounds());
  }
  memory.SelectObject(wxNullBitmap);
  out.image = bitmap.ConvertToImage();
  return out;
}

TEST(tqDCOffscreen, InkStaysWithinTheRecordedShapes) {
  const Drawn on = DrawScene(true);
  ASSERT_EQ(on.bounds.size(), 4u);
  std::vector<wxRect> boxes;
  for (const auto& [key, list] : on.bounds)
    for (const wxRect& r : list) boxes.push_back(tqShapeSet::Grown(r, 2));
  int ink = 0, stray = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 240; ++x) {
      if (on.image.GetRed(x, y) > 250 && on.image.GetGreen(x, y) > 250) continue;
      ++ink;
      bool inside = false;
      for (const wxRect& r : boxes) inside = inside || r.Contains(x, y);
      stray += !inside;
    }
  EXPECT_GT(ink, 400);
  EXPECT_EQ(stray, 0);
  // Each shape has ink inside its own bounds.
  for (const auto& [key, list] : on.bounds)
    for (const wxRect& r : list) {
      int own = 0;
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

}  // namespace tqDCOffscreen_test
