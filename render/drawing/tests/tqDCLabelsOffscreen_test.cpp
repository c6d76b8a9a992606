// Labels typeset offscreen in DejaVu Sans on the anti-aliased context: ink stays inside the
// recorded rectangle, the fraction's three rows all get ink, sizes follow the font, a tinted or
// masked picture (as the screen's depth chooses) lets the background through, and a formula
// copied from the cache looks as one typeset directly.
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include "document/results/znValueObject.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/nodes/ZQName.h"
#include "engine/parser/AlgebraParser.h"
#include "render/drawing/FormulaBitmaps.h"
#include "render/drawing/tests/support/MapValueCache.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqMath2D.h"
#include "render/drawing/tqTextLabel.h"
#include "render/drawing/znMath2DImageBuffer.h"
#include "toolkit/tests/support/RecordingScreenServices.h"
#include "toolkit/wxGCDCEx.h"

namespace tqDCLabelsOffscreen_test {

constexpr int kWidth = 400, kHeight = 300;

// A fraction with a root in its numerator: the ink test needs its numerator, bar and denominator,
// so another formula here must keep that form.
SymExpression Formula() {
  AlgebraParser parser(1);
  return parser.Parse(L"(1+sqrt(2))/3", false);
}

// Names the face, so that sizes do not hang on the platform's default font. Tests that need
// coloured ink replace the black afterwards.
tqMathStyle DejaVu(int points) {
  tqMathStyle style;
  style.SetFontCopy(wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                           false, "DejaVu Sans"));
  style.SetColour(*wxBLACK);
  return style;
}

// True when the channels average below 160. Full red or blue ink counts as dark too, while the
// faint edges of anti-aliased strokes do not.
bool Dark(const wxImage& image, int x, int y) {
  return image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 160;
}

// The rectangle and the axis are in the image's own pixels; axis is the row of the fraction bar.
struct Drawn {
  wxImage image;
  wxRect rect;
  int axis = 0;
};

Drawn DrawLabel(int points) {
  wxBitmap bitmap(kWidth, kHeight, 24);
  wxMemoryDC memory(bitmap);
  memory.SetBackground(*wxWHITE_BRUSH);
  memory.Clear();
  Drawn out;
  {
    // The inner scope ends this context, and with it any drawing still pending, before the bitmap
    // is deselected and read as an image.
    wxGCDCEx gc(memory);
    gc.SetBlitTarget(&memory);
    tqDC dc(&gc);
    dc.visibleRect = wxRect(0, 0, kWidth, kHeight);
    const tqMathStyle style = DejaVu(points);
    tqMath2D math(&dc, style);
    // A caret would be counted as ink of the formula.
    math.caretShown = false;
    const tqTextLabel label(&math, Formula(), wxPoint(200, 150), 0, style);
    EXPECT_TRUE(label.HasFormula());
    dc.BeginExtentRecording(0);
    dc.DrawLabel(math, label, style);
    dc.EndExtentRecording();
    const tqShapeSet& shapes = dc.GetExtentRecorder().GetFiled().at(0);
    // The label is the last shape recorded, and its bounds must equal the label's own rectangle.
    // The ink test therefore checks the area used for hits as well as the layout.
    out.rect = shapes[shapes.GetCount() - 1].Bounds();
    EXPECT_EQ(out.rect, label.GetRect());
    // The box's axis counts from the top of the formula, so the label's y is added to get a row of
    // the image.
    out.axis = label.GetRect().y + label.formula->Root()->Box().axis;
  }
  memory.SelectObject(wxNullBitmap);
  out.image = bitmap.ConvertToImage();
  return out;
}

TEST(tqDCLabelsOffscreen, InkStaysInTheLabelAndFillsNumeratorBarAndDenominator) {
  const Drawn d = DrawLabel(10);
  int stray = 0;
  bool above = false, bar = false, below = false;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      if (!Dark(d.image, x, y)) continue;
      if (!d.rect.Contains(x, y)) ++stray;
      // Rows at axis - 2 and axis + 2 belong to no part, so a bar blurred by a row is not taken
      // for numerator or denominator. With the axis at 150, the numerator ends at row 147, the bar
      // covers 149 to 151 and the denominator starts at 153.
      if (y < d.axis - 2) above = true;
      if (y >= d.axis - 1 && y <= d.axis + 1) bar = true;
      if (y > d.axis + 2) below = true;
    }
  EXPECT_EQ(stray, 0);
  EXPECT_TRUE(above);
  EXPECT_TRUE(bar);
  EXPECT_TRUE(below);
  // The bar runs across most of the label.
  int barInk = 0;
  for (int x = d.rect.x; x < d.rect.GetRight(); ++x)
    for (int y = d.axis - 1; y <= d.axis + 1; ++y)
      if (Dark(d.image, x, y)) {
        // Leaving the inner loop at the first dark pixel counts a column once, however thick the
        // bar is, so barInk is a width.
        ++barInk;
        break;
      }
  EXPECT_GT(barInk, d.rect.width / 2);
}

TEST(tqDCLabelsOffscreen, ALargerFontGivesALargerLabel) {
  const Drawn small = DrawLabel(10), large = DrawLabel(20);
  EXPECT_GT(large.rect.width, small.rect.width);
  EXPECT_GT(large.rect.height, small.rect.height);
  const wxFont font(20, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                    "DejaVu Sans");
  const MUIObjectPtr layout = Formula().Object()->ToMUIObject(MathLayoutOptions());
  // Measuring without a font is allowed and must give less width than 20 points; a missing layout
  // measures as nothing.
  EXPECT_GT(MeasureFormula(layout, &font).x, MeasureFormula(layout, nullptr).x);
  EXPECT_EQ(MeasureFormula(MUIObjectPtr(), &font), wxSize(0, 0));
}

TEST(tqDCLabelsOffscreen, ATintedPictureShowsTheBackgroundThroughIt) {
  znMath2DImageBuffer picture;
  tqMathStyle style = DejaVu(14);
  style.SetColour(*wxBLUE);
  picture.Render(Formula(), style);
  ASSERT_FALSE(picture.IsEmpty());
  // No depth is set in this test, so it relies on the screen reporting at least 16 bits, below
  // which the mode would be kMasked.
  EXPECT_EQ(picture.GetMode(), znImageBuffer::kTinted);
  EXPECT_TRUE(picture.IsStyleCurrent(style));
  const wxSize size = picture.GetSize();
  EXPECT_EQ(size, wxSize(picture.GetLabelWidth(), picture.GetLabelHeight()));

  wxBitmap bitmap(kWidth, kHeight, 24);
  wxMemoryDC memory(bitmap);
  memory.SetBackground(wxBrush(wxColour(255, 255, 0)));
  memory.Clear();
  {
    wxGCDCEx gc(memory);
    gc.SetBlitTarget(&memory);
    tqDC dc(&gc);
    picture.Draw(dc, 50, 40);
  }
  memory.SelectObject(wxNullBitmap);
  const wxImage image = bitmap.ConvertToImage();
  // Sorts the pixels into bare background, clear ink and blends of the two. Ink covering 70% gives
  // about 77, 77, 179 and counts as blue; at 50% all channels are near 128 and the pixel falls
  // under other, which is not checked.
  int yellow = 0, blue = 0, other = 0;
  for (int y = 40; y < 40 + size.y; ++y)
    for (int x = 50; x < 50 + size.x; ++x) {
      const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
      if (r > 240 && g > 240 && b < 20)
        ++yellow;
      else if (b > r + 60 && b > g + 60)
        ++blue;
      else
        ++other;
    }
  EXPECT_GT(yellow, size.x * size.y / 2);
  EXPECT_GT(blue, 0);

  // With a background colour the picture is opaque in it, padded and raised to the minimum.
  znMath2DImageBuffer opaque;
  const wxColour grey(200, 200, 200);
  const wxSize padding(4, 6), minimum(10, 300);
  // The padding's 4 is added to the width, which is already above the minimum of 10. The height
  // comes from the minimum of 300, so the padding's 6 does not show in the result.
  opaque.Render(Formula(), style, &grey, &padding, &minimum);
  EXPECT_EQ(opaque.GetMode(), znImageBuffer::kPlain);
  EXPECT_EQ(opaque.GetSize(), wxSize(size.x + 4, 300));
}

// A target of the canvas's size in one colour, drawn on through the anti-aliased context.
wxImage Painted(const wxColour& colour, const std::function<void(tqDC&)>& draw) {
  // The canvas has 24 bits whatever depth the recorded screen reports, so the colours can be
  // compared exactly even in the 8-bit cases.
  wxBitmap bitmap(kWidth, kHeight, 24);
  wxMemoryDC memory(bitmap);
  memory.SetBackground(wxBrush(colour));
  memory.Clear();
  {
    wxGCDCEx gc(memory);
    gc.SetBlitTarget(&memory);
    tqDC dc(&gc);
    dc.visibleRect = wxRect(0, 0, kWidth, kHeight);
    draw(dc);
  }
  memory.SelectObject(wxNullBitmap);
  return bitmap.ConvertToImage();
}

TEST(tqDCLabelsOffscreen, BelowSixteenBitsAFormulaIsMaskedElseTinted) {
  struct Case {
    int depth;
    int mode;
  };
  // 15 and 16 stand on either side of the limit; 8 and 24 are the usual depths further out.
  const Case cases[] = {{8, znImageBuffer::kMasked},
                        {15, znImageBuffer::kMasked},
                        {16, znImageBuffer::kTinted},
                        {24, znImageBuffer::kTinted}};
  const wxColour yellow(255, 255, 0), grey(200, 200, 200);
  ScopedScreenRecorder screen;
  for (const Case& c : cases) {
    // Must be set before Render, which chooses the picture's mode from the screen's depth.
    screen->depth = c.depth;
    tqMathStyle style = DejaVu(14);
    style.SetColour(*wxBLUE);
    znMath2DImageBuffer picture;
    picture.Render(Formula(), style);
    ASSERT_FALSE(picture.IsEmpty()) << c.depth;
    EXPECT_EQ(picture.GetMode(), c.mode) << c.depth;
    const wxSize size = picture.GetSize();
    const wxImage image = Painted(yellow, [&](tqDC& dc) { picture.Draw(dc, 50, 40); });
    // Blue ink blended over yellow loses red and green as it gains blue, so it cannot come out
    // pure white. A white pixel would therefore be the picture's own ground, copied where the
    // yellow should show.
    int shown = 0, blue = 0, white = 0;
    for (int y = 40; y < 40 + size.y; ++y)
      for (int x = 50; x < 50 + size.x; ++x) {
        const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
        shown += r == 255 && g == 255 && b == 0;
        blue += b > r + 60 && b > g + 60;
        white += r == 255 && g == 255 && b == 255;
      }
    EXPECT_GT(shown, size.x * size.y / 2) << c.depth;
    EXPECT_GT(blue, 0) << c.depth;
    EXPECT_EQ(white, 0) << c.depth;
    // With a background colour the picture is opaque in it at every depth.
    picture.Render(Formula(), style, &grey);
    EXPECT_EQ(picture.GetMode(), znImageBuffer::kPlain) << c.depth;
  }
  // White ink is masked on black, or it would vanish with a white background.
  screen->depth = 8;
  tqMathStyle style = DejaVu(14);
  style.SetColour(*wxWHITE);
  znMath2DImageBuffer picture;
  picture.Render(Formula(), style);
  const wxSize size = picture.GetSize();
  const wxImage image = Painted(*wxBLUE, [&](tqDC& dc) { picture.Draw(dc, 50, 40); });
  // Over blue, white ink keeps the blue channel full at any coverage, so a black pixel can only
  // come from the ground the ink was masked on.
  int white = 0, black = 0;
  for (int y = 40; y < 40 + size.y; ++y)
    for (int x = 50; x < 50 + size.x; ++x) {
      const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
      white += r > 200 && g > 200 && b > 200;
      black += r == 0 && g == 0 && b == 0;
    }
  EXPECT_GT(white, 0);
  EXPECT_EQ(black, 0);
}

TEST(tqDCLabelsOffscreen, AFormulaFromTheCacheLooksAsOneTypesetDirectly) {
  ScopedScreenRecorder screen;
  // One depth on each side of the limit, so both the masked and the tinted picture pass through
  // the cache.
  for (const int depth : {8, 24}) {
    screen->depth = depth;
    tqMathStyle style = DejaVu(14);
    style.SetColour(wxColour(160, 0, 0));
    const auto value = MakeValueObject(Formula());
    const auto cache = std::make_shared<MapValueCache>();
    // Each painting gets a new tqDC, so the cache installed here is all that the first and second
    // paintings share.
    const auto cached = [&](tqDC& dc) {
      dc.SetValueBufferSet(cache);
      dc.DrawValue(value, wxPoint(200, 150), style);
    };
    const wxImage first = Painted(*wxWHITE, cached);
    ASSERT_EQ(cache->entries.size(), 1u) << depth;
    // Holding the bitmap keeps its address from being used again, so the equal pointer after the
    // second painting proves that the stored picture was reused and not rendered anew.
    const std::shared_ptr<wxBitmap> bitmap = cache->entries.begin()->second->GetBitmap();
    EXPECT_EQ(cache->entries.begin()->second->GetMode(),
              depth < 16 ? znImageBuffer::kMasked : znImageBuffer::kTinted);
    const wxImage second = Painted(*wxWHITE, cached);
    EXPECT_EQ(cache->entries.size(), 1u) << depth;
    EXPECT_EQ(cache->entries.begin()->second->GetBitmap(), bitmap) << depth;
    // No cache is set on this context, so the value is typeset straight onto the canvas.
    const wxImage direct =
        Painted(*wxWHITE, [&](tqDC& dc) { dc.DrawValue(value, wxPoint(200, 150), style); });
    int ink = 0, unlike = 0, again = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        // The largest difference in one channel decides, since a sum would hide which pixels are
        // really off. Separately, again counts each channel in which the two cached paintings
        // differ at all.
        int most = 0;
        for (const auto channel : {&wxImage::GetRed, &wxImage::GetGreen, &wxImage::GetBlue}) {
          most = std::max(most, std::abs((first.*channel)(x, y) - (direct.*channel)(x, y)));
          again += (first.*channel)(x, y) != (second.*channel)(x, y);
        }
        ink += Dark(direct, x, y);
        unlike += most > 64;
      }
    // Without enough ink the comparison below would mean little. Its limit grows with the ink: 400
    // dark pixels allow 8 that differ by more than 64.
    EXPECT_GT(ink, 50) << depth;
    EXPECT_EQ(again, 0) << depth;
    // Only anti-aliased edges may differ.
    EXPECT_LE(unlike, ink / 50) << depth;
  }
}

// Reddish ink inside the measured size, none outside.
void ExpectInkWithin(const wxBitmap& bitmap, const wxSize& size) {
  const wxImage image = bitmap.ConvertToImage();
  int inside = 0, outside = 0;
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x) {
      // On white, red ink keeps red at 255 and lowers green, so the difference grows with
      // coverage: the ground gives 0, full ink 255, and edges covered by less than about a quarter
      // are skipped.
      if (image.GetRed(x, y) - image.GetGreen(x, y) < 60) continue;
      (x < size.x && y < size.y ? inside : outside)++;
    }
  EXPECT_GT(inside, 0);
  EXPECT_EQ(outside, 0);
}

TEST(tqDCLabelsOffscreen, NamesAndTextsGoIntoBitmapsAtTheirCorner) {
  const wxFont font(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                    "DejaVu Sans");
  const ZQName name(CEString(L"P"), CEString(L"12"));
  wxBitmap bitmap(120, 80, 24);
  // The bitmap is made larger than the name, so ink beyond the measured size has somewhere to
  // appear and be counted.
  RenderNameToBitmap(bitmap, name, &font, *wxRED, wxWHITE_BRUSH);
  ExpectInkWithin(bitmap, MeasureName(name, &font));

  wxBitmap text(120, 80, 24);
  RenderTextToBitmap(text, "Ab", &font, *wxRED, wxWHITE_BRUSH);
  // Text is measured through a context with a bitmap selected; one pixel is enough, as nothing is
  // drawn on it.
  wxBitmap one(1, 1);
  wxMemoryDC memory(one);
  memory.SetFont(font);
  ExpectInkWithin(text, memory.GetTextExtent("Ab"));
}

}  // namespace tqDCLabelsOffscreen_test
