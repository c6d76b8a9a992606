// Tests of shortening a text to a width on a memory device context.
#include "toolkit/FitTextToWidth.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

namespace FitTextToWidth_test {

TEST(FitTextToWidth, WholeShortenedOrEmpty) {
  wxBitmap bitmap(200, 50);
  wxMemoryDC dc(bitmap);
  dc.SetFont(*wxNORMAL_FONT);
  const wxString text = L"A label that is rather long for its box";
  const int full = dc.GetTextExtent(text).GetWidth();
  const int dots = dc.GetTextExtent(L"...").GetWidth();
  ASSERT_GT(full, dots);
  EXPECT_EQ(FitTextToWidth(text, &dc, full), text);
  EXPECT_EQ(FitTextToWidth(text, &dc, dots - 1), L"");
  EXPECT_EQ(FitTextToWidth(text, nullptr, full), L"");
  // Every width between gives the longest head with "..." that fits.
  for (int width = dots; width < full; width += 3) {
    const wxString fitted = FitTextToWidth(text, &dc, width);
    ASSERT_TRUE(fitted.EndsWith(L"...")) << width;
    EXPECT_LE(dc.GetTextExtent(fitted).GetWidth(), width);
    const wxString head = fitted.Left(fitted.length() - 3);
    EXPECT_TRUE(text.StartsWith(head));
    if (head.length() + 1 < text.length()) {
      EXPECT_GT(dc.GetTextExtent(text.Left(head.length() + 1) + L"...").GetWidth(), width) << width;
    }
  }
}

}  // namespace FitTextToWidth_test
