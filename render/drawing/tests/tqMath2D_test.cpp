// Tests of the typesetting display: its metric table, level and operator fonts, and the marks it
// draws, on a logging device with fixed character sizes.
#include "render/drawing/tqMath2D.h"

#include <gtest/gtest.h>

#include "render/drawing/tests/support/RecordingDC.h"
#include "render/drawing/tqDC.h"

namespace tqMath2D_test {

// A logging device whose character size is chosen by the test.
class SizedImpl : public RecordingDCImpl {
 public:
  SizedImpl(wxDC* owner, int cw, int ch) : RecordingDCImpl(owner), cw_(cw), ch_(ch) {}
  wxCoord GetCharHeight() const override { return ch_; }
  wxCoord GetCharWidth() const override { return cw_; }

 private:
  int cw_, ch_;
};

class SizedDC : public wxDC {
 public:
  // wxDC takes ownership of the implementation and deletes it with itself, so nothing here frees
  // it.
  SizedDC(int cw, int ch) : wxDC(new SizedImpl(this, cw, ch)) {}
  // The cast holds because the constructor installs a SizedImpl. The result refers to the live
  // log, so a test can clear it between steps.
  std::vector<std::string>& Calls() { return static_cast<SizedImpl*>(GetImpl())->calls; }
};

tqMathStyle StyleWithFont(const wxFont& font) {
  tqMathStyle style;
  style.SetFontCopy(font);
  return style;
}

TEST(tqMath2D, MetricsFollowTheCharacterSize) {
  struct Case {
    int cw, ch;
    int gap, pad, shift, parenW, parenH, innerX, innerY, rootW, rootH, braceW, braceH;
  };
  // Inner sizes: parenthesis (any, 30), radical (40, 20), brace (any, 30).
  const Case cases[] = {
      {8, 16, 4, 4, 8, 8, 32, 7, 1, 49, 22, 8, 32},
      {2, 2, 1, 1, 1, 2, 31, 1, 1, 42, 22, 2, 31},
      {10, 20, 6, 5, 10, 10, 33, 8, 2, 50, 23, 10, 33},
  };
  // Delimiters are as wide as a character and slightly taller than what they enclose: at 8 by 16,
  // an inner height of 30 gives 32. The radical adds room on all four sides: an inner 40 by 20
  // sits at 7,1 within 49 by 22, which leaves 2 on the right and 1 below.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cw);
    SizedDC device(c.cw, c.ch);
    tqDC dc(&device);
    tqMath2D m(&dc, tqMathStyle());
    EXPECT_EQ(m.FractionGap(0), c.gap);
    EXPECT_EQ(m.FractionGap(3), c.gap);
    EXPECT_EQ(m.FractionPadding(2), c.pad);
    EXPECT_EQ(m.ScriptShift(1), c.shift);
    std::int32_t w = 0, h = 0, x = 0, y = 0;
    m.ParenthesisExtent(0, 99, 30, &w, &h);
    EXPECT_EQ(w, c.parenW);
    EXPECT_EQ(h, c.parenH);
    m.BarExtent(2, 99, 30, &w, &h);
    EXPECT_EQ(w, c.parenW);
    EXPECT_EQ(h, c.parenH);
    m.BraceExtent(0, 99, 30, &w, &h);
    EXPECT_EQ(w, c.braceW);
    EXPECT_EQ(h, c.braceH);
    m.RadicalExtent(1, 40, 20, &x, &y, &w, &h);
    EXPECT_EQ(x, c.innerX);
    EXPECT_EQ(y, c.innerY);
    EXPECT_EQ(w, c.rootW);
    EXPECT_EQ(h, c.rootH);
    // The interface's own margins and gaps stay.
    EXPECT_EQ(m.FractionHitMargin(0), 2);
    EXPECT_EQ(m.ArrayColumnGap(0), 10);
    EXPECT_EQ(m.ArrayRowGap(0), 10);
    // Integer fractions of a 2 by 2 character can round down to zero. The listed metrics must
    // still be at least 1, or strokes and insets would vanish at tiny sizes.
    if (c.cw == 2) {
      for (int v : {m.braceExtra, m.gap, m.fractionPad, m.barInset, m.parenInset, m.delimExtra,
                    m.scriptShift, m.rootStroke, m.rootTick, m.rootLeft, m.rootRight, m.rootTop,
                    m.rootBottom})
        EXPECT_GE(v, 1);
    }
  }
}

TEST(tqMath2D, LevelAndOperatorFonts) {
  struct Case {
    int base;
    int levels[5];
  };
  // Sizes shrink with the level but stop at half the base, and never fall below one point: base 20
  // goes 20, 15, 11, then stays at 10, while base 1 has no room to shrink.
  const Case cases[] = {{10, {10, 7, 5, 5, 5}}, {1, {1, 1, 1, 1, 1}}, {20, {20, 15, 11, 10, 10}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    RecordingDC device;
    tqDC dc(&device);
    const tqMathStyle style =
        StyleWithFont(wxFont(c.base, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    tqMath2D m(&dc, style);
    for (int level = 0; level < 5; ++level) {
      std::int32_t w = 0, h = 0;
      m.TextExtent(L"ab", level, &w, &h);
      // Measuring leaves its font selected in the device, so the size is read back right after
      // each call, before the next one selects another font.
      EXPECT_EQ(device.GetFont().GetPointSize(), c.levels[level]) << level;
      EXPECT_EQ(w, 16);
      EXPECT_EQ(h, 16);
      // Operator signs use twice the base size whatever the level, so base 10 gives 20 even at
      // level 4, where text has shrunk to 5.
      m.SumSignExtent(level, &w, &h);
      EXPECT_EQ(device.GetFont().GetPointSize(), 2 * c.base) << level;
      std::int32_t iw = 0, ih = 0;
      m.IntegralSignExtent(level, &iw, &ih);
      EXPECT_EQ(iw, w);
      EXPECT_EQ(ih, h);
      EXPECT_EQ(m.IntegralSignHeight(level), m.SumSignHeight(level));
    }
  }
  // Level 0 and below keep the base size.
  EXPECT_EQ(tqMath2D::LevelPointSize(12, -1), 12);
}

TEST(tqMath2D, TextIsMeasuredAndDrawnCharacterByCharacter) {
  RecordingDC device;
  tqDC dc(&device);
  tqMath2D m(&dc, tqMathStyle());
  struct Case {
    int count, width, height;
  };
  // The count is clamped to the text: zero and negative counts measure nothing, not even a height,
  // and 9 measures the three characters there are, 3 * 8 = 24.
  for (const Case& c :
       {Case{0, 0, 0}, Case{-2, 0, 0}, Case{2, 16, 16}, Case{3, 24, 16}, Case{9, 24, 16}}) {
    std::int32_t w = 0, h = 0;
    m.TextPrefixExtent(L"xyz", c.count, 0, &w, &h);
    EXPECT_EQ(w, c.width) << c.count;
    EXPECT_EQ(h, c.height) << c.count;
  }
  std::int32_t w = 0, h = 0;
  m.PlaceholderExtent(1, &w, &h);
  EXPECT_EQ(w, 8);
  EXPECT_EQ(h, 16);
  device.Calls().clear();
  // Each character is drawn by its own call, advanced by the measured width of the one before: "a"
  // at 10, "b" at 10 + 8 = 18.
  m.DrawText(L"ab", 1, 10, 20);
  EXPECT_EQ(device.Calls(), (std::vector<std::string>{"Text a 10 20", "Text b 18 20"}));
}

TEST(tqMath2D, MarksLieWhereTheirGeometrySaysAndSkipPaintingWhenDrawingIsOff) {
  SizedDC device(10, 16);
  tqDC dc(&device);
  tqMath2D m(&dc, tqMathStyle());
  // The coordinates expected below are built on these two values, so the test stops here if they
  // differ.
  ASSERT_EQ(m.rootTick, 2);
  ASSERT_EQ(m.rootStroke, 4);
  // A brace is one polyline down the middle of its box, x = 5, that runs out to the tip at half
  // height and back again. The right brace is the same path with x mirrored, 10 - x.
  m.DrawLeftBrace(0, 0, 0, 10, 40);
  m.DrawRightBrace(0, 0, 0, 10, 40);
  // The radical's strokes join end to end: the tick ends at 2, the falling stroke at 2 + 4 = 6,
  // the rising one at 6 + 4 = 10, where the top line starts and runs to the full width of 50.
  m.DrawRadical(2, 0, 0, 50, 40);
  m.DrawFractionBar(0, 0, 30, 7);
  m.DrawBar(0, 3, 4, 20);
  const std::vector<std::string> expected = {"Lines 10,0 5,0 5,12 5,20 0,20 5,20 5,28 5,40 10,40",
                                             "Lines 0,0 5,0 5,12 5,20 10,20 5,20 5,28 5,40 0,40",
                                             "Line 0 25 2 25",
                                             "Line 2 25 6 40",
                                             "Line 6 40 10 0",
                                             "Line 10 0 50 0",
                                             "Line 2 7 28 7",
                                             "Line 3 4 3 24"};
  EXPECT_EQ(device.Calls(), expected);

  device.Calls().clear();
  // With drawing off, marks must not reach the device, yet a recording still collects shapes. The
  // final count of 4 also shows that the brace and the parenthesis file none.
  dc.IsDrawing = false;
  dc.BeginExtentRecording(0);
  m.DrawLeftBrace(0, 0, 0, 10, 40);
  m.DrawRadical(0, 0, 0, 50, 40);
  m.DrawLeftParenthesis(0, 0, 0, 10, 40);
  EXPECT_EQ(dc.EndExtentRecording(), 0);
  // Only stroke calls are ruled out; the log may hold others. The prefix "Line" matches "Lines" as
  // well.
  for (const std::string& call : device.Calls())
    EXPECT_TRUE(call.rfind("Line", 0) != 0 && call.rfind("Rounded", 0) != 0) << call;
  // The radical's four strokes still count for the extent.
  EXPECT_EQ(dc.GetExtentRecorder().GetFiled().at(0).GetCount(), 4u);
}

TEST(tqMath2D, ParenthesesAreClippedHalvesOfARoundedRectangle) {
  SizedDC device(8, 16);
  tqDC dc(&device);
  tqMath2D m(&dc, tqMathStyle());
  // The rounded rectangle is twice the mark's width and the clip keeps one half: for the right
  // mark it spans 32 to 48 and 40 to 48 shows. The clip must be lifted after each mark, or it
  // would cut off later drawing.
  m.DrawLeftParenthesis(0, 10, 20, 8, 32);
  m.DrawRightParenthesis(0, 40, 20, 8, 32);
  const std::vector<std::string> expected = {
      "Clip 12 20 8 32", "RoundedRectangle 12 20 16 32 8", "NoClip",
      "Clip 40 20 8 32", "RoundedRectangle 32 20 16 32 8", "NoClip"};
  EXPECT_EQ(device.Calls(), expected);
}

TEST(tqMath2D, CaretSelectionAndPlaceholderRestoreThePenAndBrush) {
  RecordingDC device;
  tqDC dc(&device);
  // An unusual colour and width make a pen that was not put back show up in the checks at the end.
  const wxPen pen(*wxRED, 3);
  dc.SetPen(pen);
  dc.SetBrush(*wxBLUE_BRUSH);
  tqMath2D m(&dc, tqMathStyle());
  m.DrawCaret(5, 1, 9);
  // The selection takes two corners, so 1,2 to 11,22 becomes a 10 by 20 rectangle; the placeholder
  // takes a position and a size.
  m.DrawSelection(1, 2, 11, 22);
  m.DrawPlaceholder(3, 4, 8, 16);
  // Once the caret is marked as not shown, neither drawing nor hiding it may add to the log.
  m.caretShown = false;
  m.DrawCaret(7, 1, 9);
  m.HideCaret(7, 1, 9);
  EXPECT_EQ(device.Calls(), (std::vector<std::string>{"Line 5 1 5 9", "Rectangle 1 2 10 20",
                                                      "Rectangle 3 4 8 16"}));
  EXPECT_EQ(device.GetPen().GetColour(), *wxRED);
  EXPECT_EQ(device.GetPen().GetWidth(), 3);
  EXPECT_EQ(device.GetBrush().GetColour(), *wxBLUE);
}

TEST(tqMath2D, WithoutAContextNothingIsMeasuredOrDrawn) {
  tqMath2D m(nullptr, tqMathStyle());
  EXPECT_EQ(m.FractionGap(0), 0);
  EXPECT_EQ(m.ScriptShift(0), 0);
  EXPECT_EQ(m.SumSignHeight(0), 0);
  // Nonzero starting values tell outputs left untouched from outputs set to zero.
  std::int32_t w = 5, h = 6;
  m.TextExtent(L"abc", 0, &w, &h);
  m.ParenthesisExtent(0, 1, 1, &w, &h);
  EXPECT_EQ(w, 5);
  EXPECT_EQ(h, 6);
  m.DrawText(L"abc", 0, 0, 0);
  m.DrawRadical(0, 0, 0, 10, 10);
  m.DrawCaret(0, 0, 1);
}

TEST(tqMathDisplayScope, RestoresThePreviousDisplay) {
  MathDisplaySystem outer;
  tqMathDisplayScope a(&outer);
  {
    tqMath2D m(nullptr, tqMathStyle());
    // Declared after the display it installs, so it is destroyed first and puts the outer one back
    // while both still exist.
    tqMathDisplayScope b(&m);
    EXPECT_EQ(CurrentMathDisplay(), &m);
  }
  EXPECT_EQ(CurrentMathDisplay(), &outer);
}

}  // namespace tqMath2D_test
