// Tests of the out-bar item's drawing, read back from its off-screen bitmap.
#include "toolkit/wxOutBarItemEx.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <memory>

namespace wxOutBarItemEx_test {

// The leftmost column in the label's band (rows 50 to 69) that holds a dark pixel; -1 for none.
int LeftmostInk(const wxBitmap& bitmap) {
  const wxImage image = bitmap.ConvertToImage();
  for (int x = 0; x < image.GetWidth(); ++x)
    for (int y = 50; y < 70 && y < image.GetHeight(); ++y)
      if (image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128) return x;
  return -1;
}

TEST(wxOutBarItemEx, LabelIsCentredInItsColumnButNeverLeftOfZero) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, L"out-bar");
  frame->SetFont(wxFontInfo(9).Family(wxFONTFAMILY_SWISS));
  auto picture = std::make_unique<wxBitmap>(48, 48);
  {
    wxMemoryDC dc(*picture);
    dc.SetBackground(*wxRED_BRUSH);
    dc.Clear();
  }
  struct Case {
    const wchar_t* label;
  };
  for (const wchar_t* label : {L"WWWWWWWWWWWWWWWWWWWWWWWW", L"Ab", L"Points"}) {
    auto* item =
        new wxOutBarItemEx(frame, wxID_ANY, label, L"", std::make_unique<wxBitmap>(*picture));
    item->SetSize(130, 72);
    item->SetFont(frame->GetFont());
    const wxBitmap& drawn = item->RenderOffscreen();
    wxMemoryDC measure;
    measure.SetFont(item->GetFont());
    const int width = measure.GetTextExtent(label).x;
    const int expected = std::max(0, (104 - width) / 2);
    const int ink = LeftmostInk(drawn);
    // Glyphs start within two pixels of where their text is drawn.
    EXPECT_GE(ink, expected) << label;
    EXPECT_LE(ink, expected + 2) << label << " width " << width;
    // The picture at (28, 2), on white.
    const wxImage image = drawn.ConvertToImage();
    EXPECT_EQ(wxColour(image.GetRed(30, 4), image.GetGreen(30, 4), image.GetBlue(30, 4)), *wxRED);
    EXPECT_EQ(wxColour(image.GetRed(2, 2), image.GetGreen(2, 2), image.GetBlue(2, 2)), *wxWHITE);
    item->SetSelected(true);
    const wxImage selected = item->RenderOffscreen().ConvertToImage();
    EXPECT_EQ(wxColour(selected.GetRed(2, 2), selected.GetGreen(2, 2), selected.GetBlue(2, 2)),
              wxColour(169, 209, 255));
  }
  frame->Destroy();
}

}  // namespace wxOutBarItemEx_test
