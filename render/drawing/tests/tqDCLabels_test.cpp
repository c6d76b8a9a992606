// Tests of the drawing context's labels on a logging device of 8 by 16 pixels a character:
// layout sizes worked out by hand, label rectangles, visibility, names, and values drawn through
// a cache of pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>

#include "document/items/znDisplayProperties.h"
#include "document/results/znValueObject.h"
#include "engine/layout/MUIDivide.h"
#include "engine/layout/MUIParentheses.h"
#include "engine/layout/MUIPower.h"
#include "engine/layout/MUISqrt.h"
#include "engine/layout/MUISummation.h"
#include "engine/nodes/ZQName.h"
#include "engine/parser/AlgebraParser.h"
#include "render/drawing/AngleMode.h"
#include "render/drawing/tests/support/MapValueCache.h"
#include "render/drawing/tests/support/RecordingDC.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqMath2D.h"
#include "render/drawing/tqTextLabel.h"
#include "render/drawing/tqValueBufferCache.h"
#include "render/drawing/znMath2DImageBuffer.h"

namespace tqDCLabels_test {

// On the logging device a plain string n characters long lays out as 8 * n by 16, which is what
// the hand-worked sizes below count on.
MUIObjectPtr T(const wchar_t* text) {
  return MUIObjectPtr(CEString(text));
}

// Cells go in by one running index, row after row: in the piecewise case the first two of the four
// make the top row, so the columns are 8 and 72 wide ("x" and "otherwise").
MUIObjectPtr Grid(int rows, int columns, std::vector<MUIObjectPtr> cells) {
  auto* grid = new MUIArray(rows, columns);
  // The smart pointer takes the new array at once; the raw pointer stays only to reach Cell.
  MUIObjectPtr held(grid);
  for (std::size_t i = 0; i < cells.size(); ++i) grid->Cell(static_cast<int>(i)) = cells[i];
  return held;
}

SymExpression Parse(const wchar_t* text) {
  AlgebraParser parser(1);
  return parser.Parse(text, false);
}

struct Fixture {
  // The scope opened here under key 0 is still open when a test starts, so whatever the test draws
  // is filed under that key once the scope is closed.
  Fixture() : dc(&device) {
    dc.visibleRect = wxRect(0, 0, 400, 300);
    dc.BeginExtentRecording(0);
  }
  // Reads the filed shapes in recording order, so a test calls EndExtentRecording first. The
  // label's own rectangle is then found at the back.
  std::vector<wxRect> Recorded() {
    std::vector<wxRect> out;
    const auto& filed = dc.GetExtentRecorder().GetFiled();
    // A scope that recorded nothing may leave no entry for the key, and at() would throw on it;
    // the result is then an empty list.
    if (filed.count(0))
      for (std::size_t i = 0; i < filed.at(0).GetCount(); ++i)
        out.push_back(filed.at(0)[i].Bounds());
    return out;
  }
  // Counts log entries that begin with "Text". Expressions are logged one character at a time, so
  // "xyz" counts as 3.
  int TextCalls() const {
    int n = 0;
    // Calls() is not usable on a const device, hence the cast; the log is only read here.
    for (const std::string& call : const_cast<RecordingDC&>(device).Calls())
      n += call.rfind("Text", 0) == 0;
    return n;
  }
  // Declared before the drawing context, which is built with its address and must be destroyed
  // before it.
  RecordingDC device;
  tqDC dc;
};

// Sizes at 8 by 16 a character: gap 4, side padding 4, script shift 8, fences 8 wide and 2
// taller than their content, the radical 7 left, 2 right, 1 above and below, signs 8 by 16,
// grid gaps 10.
TEST(tqDCLabels, LayoutSizesMatchTheMetricTableAndMarksStayInside) {
  struct Case {
    // Width and height are those of the bare layout; the test adds the extra pixel that measuring
    // puts on each.
    const char* what;
    MUIObjectPtr layout;
    int width, height;
  };
  // The integral's limits are one character each, so its column is 8 wide and three rows of 16
  // high; the body adds another 8, giving 16 by 48. The matrix grid is 8 + 10 + 8 by 16 + 10 + 16,
  // and its fences add 2 * 8 and 2.
  const Case cases[] = {
      // 8 + 2 * 4; 16 + 4 + 16.
      {"x/2", MUIObjectPtr(new MUIDivide(T(L"x"), T(L"2"))), 16, 36},
      // Row 8 + 8; the base 16 - 8 below the exponent's top.
      {"x^2", MUIObjectPtr(new MUISuperscript(T(L"x"), T(L"2"))), 16, 24},
      // 7 + 8 + 2; 1 + 16 + 1.
      {"sqrt x", MUIObjectPtr(new MUISqrt(T(L"x"))), 17, 18},
      // Limits column 24 wide (the lower limit), 48 high; the body beside it.
      {"sum", MUIObjectPtr(new MUISummation(T(L"n"), T(L"i=1"), T(L"i"))), 32, 48},
      {"integral", MUIObjectPtr(new MUIIntegration(T(L"1"), T(L"0"), T(L"x"))), 16, 48},
      // Grid 8 + 10 + 72 by 16 + 10 + 16, and a brace 8 wide, 44 high.
      {"piecewise",
       MUIObjectPtr(new MUIPiecewise(Grid(2, 2, {T(L"x"), T(L"x>0"), T(L"0"), T(L"otherwise")}))),
       98, 44},
      // Grid 26 by 42 between two parentheses of 8 by 44.
      {"matrix", MUIObjectPtr(new MUIParentheses(Grid(2, 2, {T(L"a"), T(L"b"), T(L"c"), T(L"d")}))),
       42, 44},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    // Measuring reports one pixel more than the layout each way: x/2 is 16 by 36 and measures 17
    // by 37.
    EXPECT_EQ(f.dc.MeasureLayout(c.layout, tqMathStyle()), wxSize(c.width + 1, c.height + 1));
    const wxPoint anchor(200, 150);
    const wxRect r = f.dc.GetLayoutRect(c.layout, anchor, tqMathStyle());
    // The rectangle is centred with whole-number halves. For x/2 the left edge is 200 - 17 / 2 =
    // 192 and the top is 150 - 37 / 2 = 132.
    EXPECT_EQ(r, wxRect(anchor.x - (c.width + 1) / 2, anchor.y - (c.height + 1) / 2, c.width + 1,
                        c.height + 1));
    f.dc.DrawLayout(c.layout, anchor, tqMathStyle());
    f.dc.EndExtentRecording();
    const std::vector<wxRect> shapes = f.Recorded();
    // Stops the test here when nothing was recorded, since back() on an empty vector is undefined.
    ASSERT_FALSE(shapes.empty());
    // The label's own rectangle comes last.
    EXPECT_EQ(shapes.back(), r);
    // One pixel of slack on each side is allowed for the strokes of bars, signs and fences.
    for (const wxRect& shape : shapes)
      EXPECT_TRUE(wxRect(r).Inflate(1).Contains(shape))
          << shape.x << "," << shape.y << " " << shape.width << "x" << shape.height;
  }
}

// A random layout and its size worked out from the metric table alone.
struct SizedLayout {
  MUIObjectPtr layout;
  // Without the extra pixel, so that sizes can be nested without adding it again at each level.
  int width = 0, height = 0;
};

// Builds a layout and computes its size side by side, with no call to the measuring code, so the
// two results are independent. The depth drops by one at each nesting and depth 0 forces plain
// text, which ends the recursion.
SizedLayout RandomLayout(std::mt19937& random, int depth) {
  const int kind = depth == 0 ? 0 : static_cast<int>(random() % 5);
  if (kind == 0) {
    const int n = 1 + static_cast<int>(random() % 4);
    return {MUIObjectPtr(CEString(static_cast<std::size_t>(n), L'x')), 8 * n, 16};
  }
  // Operands are generated in separate statements because the order in which function arguments
  // are evaluated is not fixed; drawing both inside one call could change the layouts from one
  // compiler to another.
  const SizedLayout a = RandomLayout(random, depth - 1);
  if (kind == 1) {
    const SizedLayout b = RandomLayout(random, depth - 1);
    // "xx" over "x" gives max(16, 8) + 8 = 24 wide and 16 + 4 + 16 = 36 high.
    return {MUIObjectPtr(new MUIDivide(a.layout, b.layout)), std::max(a.width, b.width) + 8,
            a.height + 4 + b.height};
  }
  // The 9 is 7 left and 2 right of the content, the 2 is one row above and one below.
  if (kind == 2) return {MUIObjectPtr(new MUISqrt(a.layout)), a.width + 9, a.height + 2};
  // Two fences of 8 make the 16.
  if (kind == 3) return {MUIObjectPtr(new MUIParentheses(a.layout)), a.width + 16, a.height + 2};
  // With a fraction 36 high as the base and one character as the exponent, the height is 16 - 8 +
  // 36 = 44.
  const SizedLayout b = RandomLayout(random, depth - 1);
  // The base sits the script shift above the exponent's bottom.
  return {MUIObjectPtr(new MUISuperscript(a.layout, b.layout)), a.width + b.width,
          b.height - 8 + a.height};
}

TEST(tqDCLabels, RandomLayoutsMeasureAsTheMetricTableSaysAndDrawInsideTheirBox) {
  // A fixed seed, with the numbers reduced by % and not by a library distribution, gives the same
  // 150 layouts on every run, so a reported index can be reproduced.
  std::mt19937 random(68);
  for (int i = 0; i < 150; ++i) {
    // The depth cycles through 1, 2, 3 and 4, mixing small layouts with deeply nested ones.
    const SizedLayout expected = RandomLayout(random, 1 + i % 4);
    Fixture f;
    const wxRect r = f.dc.GetLayoutRect(expected.layout, wxPoint(200, 150), tqMathStyle());
    ASSERT_EQ(r.GetSize(), wxSize(expected.width + 1, expected.height + 1)) << i;
    f.dc.DrawLayout(expected.layout, wxPoint(200, 150), tqMathStyle());
    f.dc.EndExtentRecording();
    for (const wxRect& shape : f.Recorded()) ASSERT_TRUE(wxRect(r).Inflate(1).Contains(shape)) << i;
    // The device's log is checked as well as the recorded shapes, because clips and the rounded
    // rectangles of fences show up there.
    for (const std::string& call : f.device.Calls())
      if (call.rfind("RoundedRectangle", 0) == 0 || call.rfind("Clip", 0) == 0) {
        int x = 0, y = 0, w = 0, h = 0;
        // The call's name is skipped and not counted, so a well-formed entry yields exactly 4
        // numbers.
        ASSERT_EQ(std::sscanf(call.c_str(), "%*s %d %d %d %d", &x, &y, &w, &h), 4);
        // A rounded rectangle is twice its fence's width, half of it clipped away.
        if (call[0] == 'C') {
          // Unlike the recorded shapes, a clip gets no slack: it must lie wholly in the label's
          // rectangle.
          EXPECT_TRUE(r.Contains(wxRect(x, y, w, h))) << i << " " << call;
        }
      }
  }
}

TEST(tqDCLabels, DrawingOffPaintsNothingKeepsPenAndBrushAndRecordsTheRectangle) {
  Fixture f;
  // A red pen of width 3 and a blue brush differ from the default style on purpose, so that a
  // label which applied its style would be noticed.
  const wxPen pen(*wxRED, 3);
  f.dc.SetPen(pen);
  f.dc.SetBrush(*wxBLUE_BRUSH);
  f.dc.IsDrawing = false;
  const MUIObjectPtr layout(new MUIDivide(T(L"ab"), T(L"c")));
  tqMath2D math(&f.dc, tqMathStyle());
  const tqTextLabel label(&math, layout, wxPoint(50, 60), 0, tqMathStyle());
  // Cleared after the label is built, so that the check below covers DrawLabel alone.
  f.device.Calls().clear();
  f.dc.DrawLabel(math, label, tqMathStyle());
  f.dc.EndExtentRecording();
  EXPECT_TRUE(f.device.Calls().empty());
  EXPECT_EQ(f.device.GetPen().GetColour(), *wxRED);
  EXPECT_EQ(f.device.GetPen().GetWidth(), 3);
  EXPECT_EQ(f.device.GetBrush().GetColour(), *wxBLUE);
  ASSERT_FALSE(f.Recorded().empty());
  // Recording does not depend on the drawing switch: the label's rectangle is filed although
  // nothing was painted.
  EXPECT_EQ(f.Recorded().back(), label.GetRect());
}

TEST(tqDCLabels, DrawingOnSetsTheStyleAndDrawsAtTheTopLeft) {
  Fixture f;
  tqMathStyle style;
  style.SetColour(*wxGREEN);
  style.lineWidth = 2;
  f.dc.DrawExpression(Parse(L"a"), wxPoint(100, 50), style);
  // "a" is 8 by 16: the label is 9 by 17, centred on the anchor.
  EXPECT_EQ(f.device.Calls(), (std::vector<std::string>{"Text a 96 42"}));
  EXPECT_EQ(f.device.GetPen().GetColour(), *wxGREEN);
  EXPECT_EQ(f.device.GetPen().GetWidth(), 2);
  EXPECT_EQ(f.device.GetBrush().GetStyle(), wxBRUSHSTYLE_TRANSPARENT);
  EXPECT_EQ(f.device.GetTextForeground(), *wxGREEN);

  style.mode = 1;
  f.device.Calls().clear();
  // "0.25" is 32 by 16, without the formula's extra pixel.
  f.dc.DrawExpression(Parse(L"1/4"), wxPoint(100, 50), style);
  // In mode 1 the fraction becomes decimal text, one call a character, 8 pixels apart. It starts
  // at 100 - 32 / 2 = 84 and 50 - 16 / 2 = 42.
  EXPECT_EQ(f.device.Calls(), (std::vector<std::string>{"Text 0 84 42", "Text . 92 42",
                                                        "Text 2 100 42", "Text 5 108 42"}));
}

// The label's box decides, not the anchor. "xyz" takes 25 by 17, so at x = -60 it spans -72 to -48
// and reaches over the left edge at -50, while at x = 470 it starts at 458, past the right edge at
// 450. With clipToVisible off, even y = 1e6 is drawn.
TEST(tqDCLabels, NumericAnchorsOutsideTheVisibleRegionAreNotDrawn) {
  struct Case {
    double x, y;
    bool clip;
    bool drawn;
  };
  // The region is the visible rectangle grown by 50 pixels a side: (-50, -50) to (450, 350).
  const Case cases[] = {{100, 100, true, true},  {-100, 100, true, false}, {-100, 100, false, true},
                        {-60, 100, true, true},  {460, 355, true, true},   {470, 100, true, false},
                        {100, 1e6, false, true}, {100, 1e6, true, false}};
  for (const Case& c : cases) {
    Fixture f;
    f.dc.clipToVisible = c.clip;
    f.dc.DrawExpression(Parse(L"xyz"), s_point(c.x, c.y), tqMathStyle());
    EXPECT_EQ(f.TextCalls() == 3, c.drawn) << c.x << "," << c.y << " " << c.clip;
  }
  Fixture f;
  // An anchor with an indeterminate coordinate has no place on the device, so no character is
  // drawn.
  f.dc.DrawExpression(Parse(L"x"), s_point(ZQReal(ZQReal::Indeterminate), ZQReal(1)),
                      tqMathStyle());
  EXPECT_EQ(f.TextCalls(), 0);
}

TEST(tqDCLabels, MeasuringAFortyByTwelveLayout) {
  // Five characters of a 8 by 12 device: 40 by 12.
  class ShortImpl : public RecordingDCImpl {
   public:
    using RecordingDCImpl::RecordingDCImpl;
    // Widths still come from the base class, 8 a character; only the height is replaced, and only
    // when the caller asked for it.
    void DoGetTextExtent(const wxString& text, wxCoord* x, wxCoord* y, wxCoord* d, wxCoord* e,
                         const wxFont* font) const override {
      RecordingDCImpl::DoGetTextExtent(text, x, y, d, e, font);
      if (y) *y = 12;
    }
  };
  class ShortDC : public wxDC {
   public:
    // The wxDC base owns the implementation object passed to it and deletes it.
    ShortDC() : wxDC(new ShortImpl(this)) {}
  } device;
  tqDC dc(&device);
  const SymExpression e = Parse(L"abcde");
  EXPECT_EQ(dc.MeasureExpression(e, tqMathStyle()), wxSize(41, 13));
  // Centred with whole-number halves: 100 - 41 / 2 = 80 and 50 - 13 / 2 = 44.
  EXPECT_EQ(dc.GetExpressionRect(e, wxPoint(100, 50), tqMathStyle()), wxRect(80, 44, 41, 13));
}

// A name's point is its top left corner, whereas expressions and values are centred on theirs.
TEST(tqDCLabels, NamesDrawAtTheirCornerAndRecordTheLayoutPlusOne) {
  Fixture f;
  const ZQName name = ZQName(CEString(L"P"), CEString(L"1")).Prime();
  // The expected size is measured from the name's own layout and already holds the extra pixel.
  const wxSize size = f.dc.MeasureLayout(name.ToMUIObject(), tqMathStyle());
  f.dc.DrawName(name, wxPoint(30, 40), nullptr, *wxRED);
  f.dc.EndExtentRecording();
  ASSERT_FALSE(f.Recorded().empty());
  EXPECT_EQ(f.Recorded().back(), wxRect(30, 40, size.x, size.y));
  EXPECT_GT(f.TextCalls(), 0);
  EXPECT_EQ(f.device.GetPen().GetColour(), *wxRED);
  EXPECT_EQ(f.device.GetTextForeground(), *wxRED);

  // With drawing off the same rectangle must be recorded, though no text reaches the device.
  Fixture off;
  off.dc.IsDrawing = false;
  off.dc.DrawName(name, wxPoint(30, 40), nullptr, *wxRED);
  off.dc.EndExtentRecording();
  EXPECT_EQ(off.TextCalls(), 0);
  EXPECT_EQ(off.Recorded().back(), wxRect(30, 40, size.x, size.y));
}

struct ValueFixture : Fixture {
  // The base is complete by now, so the drawing context exists when the cache is attached. The
  // angle mode is shared by the whole program, so it is set here and put back in the destructor to
  // keep one test's mode out of the next.
  ValueFixture() {
    znDisplayProperties::InitDefaultsTable();
    SetAngleMode(0);
    cache = std::make_shared<MapValueCache>();
    dc.SetValueBufferSet(cache);
  }
  ~ValueFixture() { SetAngleMode(0); }
  // Null when the cache has no entry for the value's serial or holds another kind of buffer. The
  // pointer is good only while the entry stays in the cache, so tests fetch it again after
  // drawing.
  znMath2DImageBuffer* Picture(const znValuePtr& value) {
    return dynamic_cast<znMath2DImageBuffer*>(cache->Find(GetValueSerial(value)).get());
  }
  std::shared_ptr<MapValueCache> cache;
};

TEST(tqDCLabels, AValuePictureIsReusedUntilItsStyleChanges) {
  ValueFixture f;
  const znValuePtr value = MakeValueObject(Parse(L"(1+sqrt(2))/3"));
  tqMathStyle style;
  style.SetColour(*wxBLUE);
  f.dc.DrawValue(value, wxPoint(200, 100), style);
  znMath2DImageBuffer* picture = f.Picture(value);
  ASSERT_NE(picture, nullptr);
  ASSERT_FALSE(picture->IsEmpty());
  const wxSize size = picture->GetSize();
  // The bitmap's address stands for its identity: the same address later means the picture was not
  // rendered again.
  const wxBitmap* first = picture->GetBitmap().get();
  const std::string blit = "Blit " + std::to_string(200 - size.x / 2) + " " +
                           std::to_string(100 - size.y / 2) + " " + std::to_string(size.x) + " " +
                           std::to_string(size.y) + " 0 0";
  // The formula is typeset into the picture, so the device sees a single blit and no text.
  EXPECT_EQ(f.device.Calls(), (std::vector<std::string>{blit}));
  EXPECT_EQ(f.dc.MeasureValue(value, style), size);

  // Drawn again: the same picture, not drawn anew.
  f.dc.DrawValue(value, wxPoint(200, 100), style);
  EXPECT_EQ(f.Picture(value)->GetBitmap().get(), first);
  EXPECT_EQ(f.cache->entries.size(), 1u);

  // A zoom does not change the picture; a colour does.
  tqMathStyle zoomed = style;
  // The device scale is not part of what makes a picture's style current.
  zoomed.deviceScale = 3;
  f.dc.DrawValue(value, wxPoint(200, 100), zoomed);
  EXPECT_EQ(f.Picture(value)->GetBitmap().get(), first);
  tqMathStyle red = style;
  red.SetColour(*wxRED);
  f.dc.DrawValue(value, wxPoint(200, 100), red);
  EXPECT_NE(f.Picture(value)->GetBitmap().get(), first);
  EXPECT_TRUE(f.Picture(value)->IsStyleCurrent(red));
  EXPECT_EQ(f.TextCalls(), 0);
}

TEST(tqDCLabels, PlainModeGetsAFreshPictureEachTime) {
  ValueFixture f;
  const znValuePtr value = MakeValueObject(Parse(L"1/4"));
  tqMathStyle style;
  style.mode = 1;
  const auto a = f.dc.GetValueBuffer(value, style);
  const auto b = f.dc.GetValueBuffer(value, style);
  // Both must exist before they are compared; two different pointers then show that the second
  // request did not return the cached buffer.
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  // The cache keeps the first.
  EXPECT_EQ(f.cache->Find(GetValueSerial(value)), a);
}

TEST(tqDCLabels, APictureOfAnotherKindIsEmptiedAndTheFormulaDrawnDirectly) {
  ValueFixture f;
  const znValuePtr value = MakeValueObject(Parse(L"xyz"));
  // A buffer of the base class, filled with an empty 10 by 10 picture, takes the place where a
  // formula's picture would be looked up.
  auto foreign = std::make_shared<znImageBuffer>();
  foreign->Begin(wxSize(10, 10));
  foreign->Finish();
  ASSERT_FALSE(foreign->IsEmpty());
  f.cache->Store(foreign, value);
  f.dc.DrawValue(value, wxPoint(100, 100), tqMathStyle());
  EXPECT_TRUE(foreign->IsEmpty());
  EXPECT_EQ(f.cache->Find(GetValueSerial(value)), foreign);
  // One call for each character: the formula went straight to the device, not through a picture.
  EXPECT_EQ(f.TextCalls(), 3);
}

TEST(tqDCLabels, WithoutACacheTheValueIsTypesetCentredOnThePoint) {
  Fixture f;
  const znValuePtr value = MakeValueObject(Parse(L"xyz"));
  EXPECT_EQ(f.dc.GetValueBuffer(value, tqMathStyle()), nullptr);
  f.dc.DrawValue(value, wxPoint(100, 100), tqMathStyle());
  f.dc.EndExtentRecording();
  EXPECT_EQ(f.TextCalls(), 3);
  // "xyz" is 24 by 16 and gets the extra pixel, so the rectangle is 25 by 17 with its corner at
  // 88, 92.
  EXPECT_EQ(f.Recorded().back(), wxRect(100 - 25 / 2, 100 - 17 / 2, 25, 17));
  EXPECT_EQ(f.dc.MeasureValue(value, tqMathStyle()), wxSize(25, 17));
}

TEST(tqDCLabels, AnAngleDrawsItsDegreeFormAndItsPictureFollowsTheAngleMode) {
  ValueFixture f;
  auto value = std::make_shared<znValueObject>(Parse(L"pi/2"), 0, true);
  // Without a cache the formula is typeset on the device, so the log shows its characters and the
  // two modes can be compared.
  f.dc.SetValueBufferSet(nullptr);
  // Returns a copy of the log, which is needed because the next call clears it.
  auto calls = [&](int mode) {
    SetAngleMode(mode);
    f.device.Calls().clear();
    f.dc.DrawValue(value, wxPoint(100, 100), tqMathStyle());
    return f.device.Calls();
  };
  const auto radians = calls(0);
  const auto degrees = calls(1);
  f.device.Calls().clear();
  // The expression obtained for mode 1, drawn directly, must give exactly the log that the value
  // gave in degrees.
  f.dc.DrawExpression(GetValueExpression(value, 1), wxPoint(100, 100), tqMathStyle());
  EXPECT_EQ(degrees, f.device.Calls());
  EXPECT_NE(radians, degrees);

  f.dc.SetValueBufferSet(f.cache);
  SetAngleMode(0);
  f.dc.DrawValue(value, wxPoint(100, 100), tqMathStyle());
  const wxBitmap* first = f.Picture(value)->GetBitmap().get();
  f.dc.DrawValue(value, wxPoint(100, 100), tqMathStyle());
  EXPECT_EQ(f.Picture(value)->GetBitmap().get(), first);
  // Neither the value nor the style changes here; the angle mode alone must make the cached
  // picture stale.
  SetAngleMode(1);
  f.dc.DrawValue(value, wxPoint(100, 100), tqMathStyle());
  EXPECT_NE(f.Picture(value)->GetBitmap().get(), first);
}

}  // namespace tqDCLabels_test
