// Tests of the relation signs of result labels.
#include "render/renderers/znSymbolDisplay.h"

#include <gtest/gtest.h>

#include "render/renderers/tests/support/RendererFigure.h"

namespace znSymbolDisplay_test {

class znSymbolDisplayTest : public RendererFigure {};

TEST_F(znSymbolDisplayTest, CodesOneToThreeDrawTheirSignAndOthersNothing) {
  znSymbolDisplay& display = znSymbolDisplay::Get();
  const wxFont before(wxFontInfo(9).Family(wxFONTFAMILY_ROMAN));
  dc.SetFont(before);
  const wchar_t signs[] = {0x223C, 0x21D2, 0x2236};
  for (int code = 1; code <= 3; ++code) {
    Calls().clear();
    display.Draw(&dc, 5, 7, code);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(znSymbolDisplay::SymbolText(code), wxString(signs[code - 1]));
    EXPECT_EQ(Calls()[0].rfind("Text ", 0), 0u);
    EXPECT_TRUE(wxString(Calls()[0]).EndsWith(L" 5 7"));
    EXPECT_EQ(display.Measure(&dc, code),
              wxSize(RecordingDCImpl::kCharWidth, RecordingDCImpl::kCharHeight));
    EXPECT_EQ(recording.GetFont(), before);
  }
  Calls().clear();
  display.Draw(&dc, 5, 7, 4);
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(display.Measure(&dc, 4), wxSize(0, 0));
  EXPECT_EQ(display.Measure(nullptr, 1), wxSize(0, 0));
  EXPECT_TRUE(znSymbolDisplay::SymbolText(0).empty());
}

}  // namespace znSymbolDisplay_test
