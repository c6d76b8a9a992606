// The drawing context's text sizes: the toolkit's own answers for every text, font and scale,
// each measured once while the target stays.
#include <cairo.h>
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "render/drawing/tests/support/RecordingDC.h"
#include "render/drawing/tqBandedPainter.h"
#include "render/drawing/tqDC.h"
#include "toolkit/wxGCDCEx.h"

namespace tqTextMetrics_test {

// Sizes that follow the font's point size, and a count of every question the toolkit gets.
class CountingDCImpl : public RecordingDCImpl {
 public:
  explicit CountingDCImpl(wxDC* owner) : RecordingDCImpl(owner) {}
  mutable int questions = 0;
  wxCoord GetCharHeight() const override { return ++questions, 2 * PointSize(nullptr); }
  wxCoord GetCharWidth() const override { return ++questions, PointSize(nullptr); }
  void DoGetTextExtent(const wxString& text, wxCoord* x, wxCoord* y, wxCoord*, wxCoord*,
                       const wxFont* font) const override {
    ++questions;
    if (x) *x = PointSize(font) * static_cast<wxCoord>(text.length());
    if (y) *y = 2 * PointSize(font);
  }

 private:
  int PointSize(const wxFont* font) const {
    const wxFont& used = font && font->IsOk() ? *font : m_font;
    return used.IsOk() ? used.GetPointSize() : 8;
  }
};

class CountingDC : public wxDC {
 public:
  CountingDC() : wxDC(new CountingDCImpl(this)) {}
  int Questions() const { return static_cast<const CountingDCImpl&>(*GetImpl()).questions; }
};

wxFont Face(int points, const wxString& face, wxFontWeight weight = wxFONTWEIGHT_NORMAL,
            wxFontStyle style = wxFONTSTYLE_NORMAL) {
  return wxFont(wxFontInfo(points).FaceName(face).Weight(weight).Style(style));
}

// Twice over, interleaved so that a key missing the font, the scale or the text would hand
// back another question's answer.
TEST(tqTextMetrics, AnswersAsTheToolkitForEveryTextFontAndScale) {
  wxBitmap bitmap(200, 100, 24);
  wxMemoryDC memory(bitmap);
  wxGCDCEx target(memory);
  tqDC dc(&target);
  const std::vector<wxFont> fonts = {
      Face(10, "DejaVu Sans"), Face(14, "DejaVu Sans", wxFONTWEIGHT_BOLD),
      Face(10, "DejaVu Serif", wxFONTWEIGHT_NORMAL, wxFONTSTYLE_ITALIC),
      Face(22, "DejaVu Sans Mono")};
  const std::vector<wxString> texts = {L"", L" ", L"d\u2081 =", L"\u21D2", L"W", L"iii"};
  for (int pass = 0; pass < 2; ++pass)
    for (const double scale : {1.0, 2.0, 0.5})
      for (const wxFont& font : fonts) {
        target.SetUserScale(scale, scale);
        // Set on the target directly: the context must not rely on its own setter.
        target.SetFont(font);
        const std::string where = std::to_string(pass) + " " + std::to_string(scale) + " " +
                                  font.GetNativeFontInfoDesc().ToStdString();
        EXPECT_EQ(dc.GetCharWidth(), target.GetCharWidth()) << where;
        EXPECT_EQ(dc.GetCharHeight(), target.GetCharHeight()) << where;
        for (const wxString& text : texts) {
          wxCoord w = 0, h = 0;
          dc.GetTextExtent(text, &w, &h);
          EXPECT_EQ(wxSize(w, h), target.GetTextExtent(text)) << where << " '" << text << "'";
          // In another font than the target's.
          const wxFont& other = fonts[(&font - fonts.data() + 1) % fonts.size()];
          wxCoord ow = 0, oh = 0;
          target.GetTextExtent(text, &ow, &oh, nullptr, nullptr, &other);
          EXPECT_EQ(dc.GetTextExtent(text, &other), wxSize(ow, oh)) << where << " '" << text;
        }
      }
}

// One font changed in place after each measure, as a style's font is: each change is measured
// anew, although the font was seen before under the same variable.
TEST(tqTextMetrics, AFontChangedAfterItWasMeasuredIsMeasuredAgain) {
  wxBitmap bitmap(200, 100, 24);
  wxMemoryDC memory(bitmap);
  wxGCDCEx target(memory);
  tqDC dc(&target);
  wxFont font = Face(10, "DejaVu Sans");
  const std::vector<std::pair<const char*, std::function<void(wxFont&)>>> changes = {
      {"none", [](wxFont&) {}},
      {"size", [](wxFont& f) { f.SetPointSize(19); }},
      {"weight", [](wxFont& f) { f.SetWeight(wxFONTWEIGHT_BOLD); }},
      {"style", [](wxFont& f) { f.SetStyle(wxFONTSTYLE_ITALIC); }},
      {"face", [](wxFont& f) { f.SetFaceName("DejaVu Sans Mono"); }},
      {"fraction", [](wxFont& f) { f.SetFractionalPointSize(7.5); }},
      {"size back", [](wxFont& f) { f.SetPointSize(10); }}};
  for (const auto& [what, change] : changes) {
    change(font);
    target.SetFont(font);
    EXPECT_EQ(dc.GetCharWidth(), target.GetCharWidth()) << what;
    EXPECT_EQ(dc.GetCharHeight(), target.GetCharHeight()) << what;
    EXPECT_EQ(dc.GetTextExtent(L"W = iii", nullptr), target.GetTextExtent(L"W = iii")) << what;
    // Asked in another font between, then in this one again.
    const wxFont other = Face(14, "DejaVu Serif");
    wxCoord ow = 0, oh = 0;
    target.GetTextExtent(L"W", &ow, &oh, nullptr, nullptr, &other);
    EXPECT_EQ(dc.GetTextExtent(L"W", &other), wxSize(ow, oh)) << what;
    EXPECT_EQ(dc.GetTextExtent(L"W", &font), target.GetTextExtent(L"W")) << what;
  }
}

TEST(tqTextMetrics, MeasuresEachTextFontAndScaleOnceWhileTheTargetStays) {
  CountingDC counting;
  tqDC dc(&counting);
  const wxFont small = Face(10, "DejaVu Sans"), large = Face(20, "DejaVu Sans");
  counting.SetFont(small);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(dc.GetTextExtent(L" =", nullptr), wxSize(20, 20));
    EXPECT_EQ(dc.GetTextExtent(L" =", &large), wxSize(40, 40));
    EXPECT_EQ(dc.GetCharWidth(), 10);
  }
  EXPECT_EQ(counting.Questions(), 3);
  // A font set past the context asks again, except what was asked in that font already; so do
  // a new scale and a new target.
  counting.SetFont(large);
  EXPECT_EQ(dc.GetTextExtent(L" =", nullptr), wxSize(40, 40));
  EXPECT_EQ(counting.Questions(), 3);
  EXPECT_EQ(dc.GetCharWidth(), 20);
  EXPECT_EQ(counting.Questions(), 4);
  counting.SetUserScale(2, 2);
  EXPECT_EQ(dc.GetCharWidth(), 20);
  EXPECT_EQ(counting.Questions(), 5);
  CountingDC other;
  other.SetFont(large);
  other.SetUserScale(2, 2);
  dc.SetDC(&other);
  EXPECT_EQ(dc.GetCharWidth(), 20);
  EXPECT_EQ(other.Questions(), 1);
  // Past the limit everything is forgotten and measured again, still right.
  for (std::size_t i = 0; i <= tqTextMetrics::kLimit; ++i)
    ASSERT_EQ(dc.GetTextExtent(wxString(i % 7 + 1, L'x') + std::to_wstring(i), nullptr).y, 40);
  EXPECT_EQ(other.Questions(), static_cast<int>(tqTextMetrics::kLimit) + 2);
  EXPECT_EQ(dc.GetCharWidth(), 20);
  EXPECT_EQ(other.Questions(), static_cast<int>(tqTextMetrics::kLimit) + 3);
}

// Contexts made one after another, as a canvas makes one per paint, each of other traits than
// the last: each gets its own context's sizes, although sizes are shared between contexts.
TEST(tqTextMetrics, ContextsOfOtherTraitsGetTheirOwnSizes) {
  const auto cairoOf = [](wxDC& dc) {
    return static_cast<cairo_t*>(dc.GetGraphicsContext()->GetNativeContext());
  };
  const auto hinting = [](cairo_t* cr, cairo_hint_metrics_t metrics, cairo_antialias_t edges) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, metrics);
    cairo_font_options_set_antialias(options, edges);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
  };
  const std::vector<std::pair<const char*, std::function<void(wxDC&)>>> changes = {
      {"plain", [](wxDC&) {}},
      // Scaled under the toolkit, which does not know.
      {"cairo scale", [&](wxDC& dc) { cairo_scale(cairoOf(dc), 1.7, 1.7); }},
      {"no hinted metrics",
       [&](wxDC& dc) { hinting(cairoOf(dc), CAIRO_HINT_METRICS_OFF, CAIRO_ANTIALIAS_DEFAULT); }},
      {"cairo scale, no hinted metrics",
       [&](wxDC& dc) {
         cairo_scale(cairoOf(dc), 1.7, 1.7);
         hinting(cairoOf(dc), CAIRO_HINT_METRICS_OFF, CAIRO_ANTIALIAS_DEFAULT);
       }},
      {"hinted metrics",
       [&](wxDC& dc) { hinting(cairoOf(dc), CAIRO_HINT_METRICS_ON, CAIRO_ANTIALIAS_NONE); }},
      {"plain again", [](wxDC&) {}}};
  const wxFont font = Face(11, "DejaVu Serif");
  const wxString text = L"The quick brown fox jumps over 0123456789 = \u221A2";
  const auto check = [&](wxDC& target, const std::string& where) {
    target.SetFont(font);
    tqDC dc(&target);
    EXPECT_EQ(dc.GetTextExtent(text, nullptr), target.GetTextExtent(text)) << where;
    EXPECT_EQ(dc.GetTextExtent(text, &font), target.GetTextExtent(text)) << where;
    EXPECT_EQ(dc.GetCharWidth(), target.GetCharWidth()) << where;
    EXPECT_EQ(dc.GetCharHeight(), target.GetCharHeight()) << where;
  };
  for (int pass = 0; pass < 2; ++pass)
    for (const bool alpha : {false, true})
      for (const auto& [what, change] : changes) {
        wxBitmap bitmap(200, 100, alpha ? 32 : 24);
        wxMemoryDC memory(bitmap);
        wxGCDCEx target(memory);
        change(target);
        check(target,
              std::string(what) + (alpha ? " 32" : " 24") + " pass " + std::to_string(pass));
      }
  // The banded painter's recording of a frame.
  wxBitmap frame(120, 80, 24);
  wxMemoryDC memory(frame);
  tqBandedPainter painter(2);
  for (const auto& change : changes)
    EXPECT_TRUE(painter.Paint(memory, *wxWHITE, [&](wxDC& target) {
      change.second(target);
      check(target, std::string("bands ") + change.first);
    }));
}

}  // namespace tqTextMetrics_test
