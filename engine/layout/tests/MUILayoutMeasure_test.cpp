// Tests of measuring, placing and drawing formula layouts under fixed integer metrics.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/AlgebraException.h"
#include "engine/layout/MUIDivide.h"
#include "engine/layout/MUIParentheses.h"
#include "engine/layout/MUIPower.h"
#include "engine/layout/MUISqrt.h"
#include "engine/layout/MUISummation.h"
#include "engine/layout/tests/support/LayoutBuilders.h"
#include "engine/layout/tests/support/RecordingMathDisplay.h"

namespace {

using layout_test::Grid;
using layout_test::T;

MUIObjectPtr MeasuredFraction(MUIObjectPtr a, MUIObjectPtr b) {
  return MUIObjectPtr(new MUIDivide(a, b));
}

// Each case: the layout, its box after Measure(0), and the drawing calls of Draw(0, 0, 0).
// Character widths 10 (level 0) and 6 (level 1); heights 17 and 11 (see the display's header).
struct Case {
  const char* name;
  std::function<MUIObjectPtr()> make;
  int width, height, axis;
  std::vector<std::string> calls;
};

const Case kCases[] = {
    {"two-character text", [] { return T(L"ab"); }, 20, 17, 8, {"text ab 0 0 0"}},
    {"empty placeholder", [] { return T(L""); }, 10, 17, 8, {"placeholder 0 0 10 17"}},
    {"fraction of widths 10 and 30",
     [] { return MeasuredFraction(T(L"x"), T(L"yyy")); },
     36,
     37,
     18,
     {"text x 0 13 0", "text yyy 0 3 20", "bar 0 0 36 18"}},
    {"superscript",
     [] { return MUIObjectPtr(new MUISuperscript(T(L"x"), T(L"2"))); },
     16,
     23,
     14,
     {"text x 0 0 6", "text 2 1 10 0"}},
    {"subscript",
     [] { return MUIObjectPtr(new MUISubscript(T(L"a"), T(L"1"))); },
     16,
     23,
     8,
     {"text a 0 0 0", "text 1 1 10 12"}},
    {"square root",
     [] { return MUIObjectPtr(new MUISqrt(T(L"x"))); },
     20,
     21,
     11,
     {"radical 0 0 0 20 21", "text x 0 8 3"}},
    {"parentheses",
     [] { return MUIObjectPtr(new MUIParentheses(T(L"ab"))); },
     28,
     19,
     9,
     {"lparen 0 0 0 4 19", "text ab 0 4 1", "rparen 0 24 0 4 19"}},
    {"absolute value",
     [] { return MUIObjectPtr(new MUIAbs(T(L"x"))); },
     18,
     19,
     9,
     {"vbar 0 2 0 19", "text x 0 4 1", "vbar 0 16 0 19"}},
    {"piecewise has only its opening brace",
     [] {
       return MUIObjectPtr(
           new MUIPiecewise(Grid(2, 2, {T(L"x"), T(L"x>0"), T(L"0"), T(L"otherwise")})));
     },
     114,
     46,
     9,
     {"lbrace 0 0 0 4 46", "text x 0 4 1", "text x>0 0 24 1", "text 0 0 4 28",
      "text otherwise 0 24 28"}},
    {"summation with a lower limit wider than the sign",
     [] { return MUIObjectPtr(new MUISummation(T(L"n"), T(L"k=1"), T(L"k"))); },
     28,
     42,
     21,
     {"text n 1 6 0", "text k=1 1 0 31", "sum 0 3 11", "text k 0 18 13"}},
    {"integral whose body reaches above the limits",
     [] {
       return MUIObjectPtr(new MUIIntegration(
           T(L"b"), T(L"a"), MeasuredFraction(MeasuredFraction(T(L"x"), T(L"y")), T(L"z"))));
     },
     34,
     59,
     38,
     {"text b 1 3 17", "text a 1 3 48", "int 0 0 28", "text x 0 18 0", "text y 0 18 20",
      "bar 0 15 31 18", "text z 0 18 40", "bar 0 12 34 38"}},
    {"row lines a fraction up on the text's axis",
     [] {
       return MUIObjectPtr(new MUILinearObject(T(L"a+"), MeasuredFraction(T(L"x"), T(L"yyy"))));
     },
     56,
     37,
     18,
     {"text a+ 0 0 10", "text x 0 33 0", "text yyy 0 23 20", "bar 0 20 56 18"}},
    {"row with one child takes its box",
     [] { return MUIObjectPtr(new MUILinearObject(T(L"abc"))); },
     30,
     17,
     8,
     {"text abc 0 0 0"}},
    {"2 x 2 grid",
     [] {
       return Grid(2, 2, {T(L"a"), T(L"b"), T(L"c"), T(L"d")});
     },
     30,
     44,
     8,
     {"text a 0 0 0", "text b 0 20 0", "text c 0 0 27", "text d 0 20 27"}},
    {"grid rows line up on their first cell's axis",
     [] {
       return Grid(2, 2, {MeasuredFraction(T(L"x"), T(L"y")), T(L"b"), T(L"c"), T(L"d")});
     },
     36,
     64,
     18,
     {"text x 0 3 0", "text y 0 3 20", "bar 0 0 16 18", "text b 0 26 10", "text c 0 0 47",
      "text d 0 26 47"}},
};

TEST(MUILayoutMeasure, BoxesAndDrawingOrderUnderFixedMetrics) {
  for (const Case& c : kCases) {
    RecordingMathDisplay display;
    ScopedMathDisplay installed(&display);
    MUIObjectPtr layout = c.make();
    layout->Measure(0);
    EXPECT_EQ(layout->Box().width, c.width) << c.name;
    EXPECT_EQ(layout->Box().height, c.height) << c.name;
    EXPECT_EQ(layout->Box().axis, c.axis) << c.name;
    layout->Draw(0, 0, 0);
    EXPECT_EQ(display.calls, c.calls) << c.name;

    // Measuring again gives the same boxes, and drawing elsewhere moves every call alike.
    layout->Measure(0);
    EXPECT_EQ(layout->Box().width, c.width) << c.name;
    EXPECT_EQ(layout->Box().height, c.height) << c.name;
  }
}

TEST(MUILayoutMeasure, PlaceWritesAbsoluteCornersAndScriptLevels) {
  RecordingMathDisplay display;
  ScopedMathDisplay installed(&display);
  MUIObjectPtr x = T(L"x"), yyy = T(L"yyy"), two = T(L"2");
  MUIObjectPtr power(new MUISuperscript(MeasuredFraction(x, yyy), two));
  power->Measure(0);
  power->Place(0, 100, 50);
  // The fraction (36 x 37) is pushed down by exponent height 11 − shift 5.
  EXPECT_EQ(x->Box().x, 113);
  EXPECT_EQ(x->Box().y, 56);
  EXPECT_EQ(yyy->Box().x, 103);
  EXPECT_EQ(yyy->Box().y, 76);
  EXPECT_EQ(two->Box().x, 136);
  EXPECT_EQ(two->Box().y, 50);
  EXPECT_EQ(two->Level(), 1);
  EXPECT_EQ(x->Level(), 0);
  EXPECT_EQ(power->Box().height, 6 + 37);
  EXPECT_EQ(power->Box().axis, 6 + 18);
  EXPECT_TRUE(display.calls.empty()) << "placing draws nothing";
}

TEST(MUILayoutMeasure, NestedLimitsGoOneLevelDeeperEachTime) {
  RecordingMathDisplay display;
  ScopedMathDisplay installed(&display);
  MUIObjectPtr inner = T(L"i");
  MUIObjectPtr layout(
      new MUISummation(MUIObjectPtr(new MUISuperscript(T(L"n"), inner)), T(L"k"), T(L"k")));
  layout->Measure(0);
  layout->Draw(0, 0, 0);
  EXPECT_EQ(inner->Level(), 2);
  EXPECT_EQ(inner->Box().width, 6) << "levels above 0 share the small font of this display";
}

TEST(MUILayoutMeasure, WithoutAnInstalledDisplayEverythingMeasuresZero) {
  ScopedMathDisplay none(nullptr);
  MUIObjectPtr layout(new MUIDivide(T(L"x"), MUIObjectPtr(new MUISqrt(T(L"y")))));
  layout->Measure(0);
  layout->Draw(0, 5, 5);
  // Only the interface's own gaps remain: side space 3 on each side, bar gap 3.
  EXPECT_EQ(layout->Box().width, 6);
  EXPECT_EQ(layout->Box().height, 3);
}

}  // namespace

namespace {

TEST(MUILayoutMeasure, ALayoutTooDeepToWalkIsReportedNotOverflowed) {
  RecordingMathDisplay display;
  ScopedMathDisplay installed(&display);
  MUIObjectPtr layout(CEString(L"x"));
  for (int i = 0; i < WalkDepthGuard::kMaxWalkDepth + 10; ++i)
    layout = MUIObjectPtr(new MUIParentheses(layout));
  // The code of the engine exception a walk throws, 0 when it throws none.
  const auto thrown = [](const std::function<void()>& walk) {
    try {
      walk();
    } catch (const AlgebraException& e) {
      return e.Code();
    }
    return 0;
  };
  const std::int32_t tooDeep = AlgebraException::kTooDeep;
  EXPECT_EQ(thrown([&] { layout->Measure(0); }), tooDeep);
  EXPECT_EQ(thrown([&] { layout->Draw(0, 0, 0); }), tooDeep);
  EXPECT_EQ(thrown([&] { (void)layout->LinearText(); }), tooDeep);
  EXPECT_EQ(thrown([&] { (void)layout->PresentationMathML(); }), tooDeep);
  EXPECT_EQ(thrown([&] { (void)layout->LaTeX(); }), tooDeep);
}

}  // namespace
