// Tests of the relation signs of result labels.
#include "render/renderers/znSymbolDisplay.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "render/drawing/tqValueBufferCache.h"
#include "toolkit/wxGCDCEx.h"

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

// A canvas's cache of pictures as far as the signs need one: present, never asked.
struct NoPictures : tqValueBufferCache {
  std::shared_ptr<znImageBuffer> Find(std::int32_t) override { return nullptr; }
  void Store(const std::shared_ptr<znImageBuffer>&,
             const std::shared_ptr<znValueObject>&) override {}
  std::shared_ptr<znNameImageBuffer> FindName(const std::wstring&, const tqMathStyle&) override {
    return nullptr;
  }
  void StoreName(const std::shared_ptr<znNameImageBuffer>&) override {}
};

struct Signs {
  wxImage image;
  std::vector<wxRect> recorded;
};

// Each sign twice in two colours on an anti-aliased bitmap, as a canvas paints, with or without
// the canvas's pictures lent, at a user scale.
Signs DrawSigns(bool canvas, double scale) {
  wxBitmap bitmap(200, 120, 24);
  Signs out;
  {
    wxMemoryDC memory(bitmap);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    wxGCDCEx graphics(memory);
    graphics.SetUserScale(scale, scale);
    tqDC dc(&graphics);
    if (canvas) dc.SetValueBufferSet(std::make_shared<NoPictures>());
    dc.BeginExtentRecording(1);
    const wxColour colours[] = {*wxBLACK, wxColour(0, 90, 200)};
    for (int round = 0; round < 2; ++round)
      for (int c = 0; c < 2; ++c)
        for (int code = 1; code <= 3; ++code) {
          dc.SetTextForeground(colours[c]);
          znSymbolDisplay::Get().Draw(&dc, 10 + 30 * code + 100 * c, 10 + 40 * round, code,
                                      10 + 4 * round);
        }
    dc.EndExtentRecording();
    const auto& filed = dc.GetExtentRecorder().GetFiled();
    for (const auto& [key, set] : filed)
      for (std::size_t i = 0; i < set.GetCount(); ++i) out.recorded.push_back(set[i].Bounds());
  }
  out.image = bitmap.ConvertToImage();
  return out;
}

// On a canvas the signs come from their pictures: the same ink and the same recorded boxes as
// the typeset signs, also the second time; scaled, they are typeset.
TEST(znSymbolDisplay, ACanvasCopiesEachSignFromAPictureOfTheTypesetSign) {
  for (const double scale : {1.0, 2.0}) {
    const Signs typeset = DrawSigns(false, scale), copied = DrawSigns(true, scale);
    EXPECT_EQ(copied.recorded, typeset.recorded) << scale;
    int ink = 0, largest = 0, differing = 0;
    const unsigned char* a = typeset.image.GetData();
    const unsigned char* b = copied.image.GetData();
    for (int i = 0; i < 200 * 120; ++i) {
      int most = 0;
      for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(a[3 * i + c] - b[3 * i + c]));
      largest = std::max(largest, most);
      differing += most > 0;
      ink += a[3 * i] + a[3 * i + 1] + a[3 * i + 2] < 600;
    }
    EXPECT_GT(ink, 100) << scale;
    EXPECT_LE(largest, scale == 1 ? 2 : 0) << scale;
    EXPECT_LE(differing, scale == 1 ? ink : 0) << scale;
  }
}

}  // namespace znSymbolDisplay_test
