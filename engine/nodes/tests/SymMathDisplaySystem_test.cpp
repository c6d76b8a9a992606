// Tests of the symbolic display system's metrics, font sizes and the current display system.
#include "engine/nodes/SymMathDisplaySystem.h"

#include <gtest/gtest.h>

#include "engine/core/AlgebraException.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymMUIObject.h"
#include "engine/nodes/SymMUISummation.h"

#include <string>
#include <vector>

namespace SymMathDisplaySystem_test {

namespace {

// A canvas that measures and draws nothing; only the metrics of the base are under test.
class SilentCanvas : public SymMathDisplaySystem {
 public:
  // Every canvas built this way has a sign of 7 by 13, whatever the size of X, so a sign size
  // derived from W or H would show.
  SilentCanvas(const SymScalar& w, const SymScalar& h)
      : SymMathDisplaySystem(L"m", w, h, SymScalar(7), SymScalar(13)) {}
  // With its own integral sign.
  SilentCanvas(const SymScalar& w, const SymScalar& h, const SymScalar& sw, const SymScalar& sh,
               const SymScalar& iw, const SymScalar& ih)
      : SymMathDisplaySystem(L"m") {
    // The sizes go in pairs of width and height: first X, then the sum sign, then the integral
    // sign.
    SetReferenceSizes(w, h, sw, sh, iw, ih);
  }
  // Leaves the reference sizes unset, for a derived canvas that measures them in its own
  // constructor.
  explicit SilentCanvas(const CEString& prefix) : SymMathDisplaySystem(prefix) {}
  // Leaves both output sizes untouched, so a text measured on this canvas keeps whatever its
  // handles held before the call.
  void TextSize(const CEString&, std::int32_t, SymScalar&, SymScalar&) override {}
  void DrawText(const CEString&, std::int32_t, const SymScalar&, const SymScalar&) override {}
  void DrawFractionBar(std::int32_t, const SymScalar&, const SymScalar&,
                       const SymScalar&) override {}
  void DrawLeftParenthesis(std::int32_t, const SymScalar&, const SymScalar&, const SymScalar&,
                           const SymScalar&) override {}
  void DrawRightParenthesis(std::int32_t, const SymScalar&, const SymScalar&, const SymScalar&,
                            const SymScalar&) override {}
  void DrawLeftBrace(std::int32_t, const SymScalar&, const SymScalar&, const SymScalar&,
                     const SymScalar&) override {}
  void DrawBar(std::int32_t, const SymScalar&, const SymScalar&, const SymScalar&) override {}
  void DrawRadical(std::int32_t, const SymScalar&, const SymScalar&, const SymScalar&,
                   const SymScalar&) override {}
};

// The value goes both to the node and to the handle, so that reading the handle and evaluating an
// expression over the node agree.
SymScalar DisplayVar(const wchar_t* name, double value) {
  return SymScalar(new RVVariable(ZQName(CEString(name)), ZQReal(value)), ZQReal(value));
}

TEST(SymMathDisplaySystem, ScaleAndFontSizeForLevels) {
  const struct {
    int level;
    double scale;
    // The font sizes are not simply the scaled size: 20 at level 1 becomes 14 where the scale 0.75
    // would give 15, and at level 2 it becomes 9 where 0.55 would give 11. Levels above 3 keep the
    // values of level 3.
    int font12, font20;
  } cases[] = {{0, 1.0, 12, 20}, {1, 0.75, 9, 14}, {2, 0.55, 6, 9}, {3, 0.5, 6, 9}, {7, 0.5, 6, 9}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(SymMathDisplaySystem::ScaleForLevel(c.level).value, c.scale) << c.level;
    EXPECT_EQ(SymMathDisplaySystem::FontSize(12, c.level), c.font12) << c.level;
    EXPECT_EQ(SymMathDisplaySystem::FontSize(20, c.level), c.font20) << c.level;
  }
}

// Each metric is a multiple of W or H scaled for the level; checked at two sizes of "X", so
// that a metric built on the wrong quantity or with a constant shows.
TEST(SymMathDisplaySystem, MetricsAreScaledMultiplesOfTheSizeOfX) {
  const SymScalar w = DisplayVar(L"W", 8), h = DisplayVar(L"H", 10);
  SilentCanvas canvas(w, h);
  using Metric = SymScalar (SymMathDisplaySystem::*)(std::int32_t);
  const struct {
    const char* name;
    Metric metric;
    // Expected factors of W and H at level 0. One of the two is zero in each row, so a metric that
    // uses the wrong quantity fails.
    double ofW, ofH;
  } metrics[] = {{"fraction gap", &SymMathDisplaySystem::FractionGap, 0, 0.3},
                 {"fraction side space", &SymMathDisplaySystem::FractionSideSpace, 0, 0.25},
                 {"script shift", &SymMathDisplaySystem::ScriptShift, 0, 0.5},
                 {"grid row gap", &SymMathDisplaySystem::GridRowGap, 0, 0.9},
                 {"grid column gap", &SymMathDisplaySystem::GridColumnGap, 0.9, 0},
                 {"sum sign extent", &SymMathDisplaySystem::SumSignExtent, 0, 2},
                 {"integral sign extent", &SymMathDisplaySystem::IntegralSignExtent, 0, 2}};
  // This order must match the order of the values in the array passed with it to ValueAtMany: W
  // first, then H.
  const SymScalar variables[] = {w, h};
  for (const auto& m : metrics) {
    for (int level = 0; level <= 3; ++level) {
      const double scale = SymMathDisplaySystem::ScaleForLevel(level).value;
      const SymScalar value = (canvas.*m.metric)(level);
      const ZQReal at[] = {ZQReal(3.0), ZQReal(40.0)};
      // For the fraction gap at level 1 this is 0.75 * 0.3 * 10 = 2.25, read from the cached
      // value.
      EXPECT_NEAR(value.Value().value, scale * (m.ofW * 8 + m.ofH * 10), 1e-12)
          << m.name << " " << level;
      // The same expression is evaluated again with W = 3 and H = 40. The fraction gap at level 1
      // must then be 0.75 * 0.3 * 40 = 9, so a result that had been folded to a number at layout
      // time would fail.
      EXPECT_NEAR(value.ValueAtMany(variables, at, 2).value, scale * (m.ofW * 3 + m.ofH * 40),
                  1e-12)
          << m.name << " " << level;
    }
  }
}

TEST(SymMathDisplaySystem, RadicalFenceAndSignSizes) {
  SilentCanvas canvas(DisplayVar(L"W", 8), DisplayVar(L"H", 10));
  const SymScalar bodyWidth = DisplayVar(L"bw", 50), bodyHeight = DisplayVar(L"bh", 20);
  SymScalar x, y, width, height;
  canvas.RadicalSize(1, bodyWidth, bodyHeight, x, y, width, height);
  // At level 1 the scale is 0.75, so the body starts 5.25 to the right and 0.75 down. The whole
  // radical is 56.75 wide and 21.125 high: only the added margins are scaled, not the body's own
  // 50 by 20.
  EXPECT_NEAR(x.Value().value, 0.875 * 8 * 0.75, 1e-12);
  EXPECT_NEAR(y.Value().value, 0.1 * 10 * 0.75, 1e-12);
  EXPECT_NEAR(width.Value().value, 50 + 1.125 * 8 * 0.75, 1e-12);
  EXPECT_NEAR(height.Value().value, 20 + 0.15 * 10 * 0.75, 1e-12);

  using Fence = void (SymMathDisplaySystem::*)(std::int32_t, const SymScalar&, const SymScalar&,
                                               SymScalar&, SymScalar&);
  // The three fences share one size rule, so one loop checks them all through a member pointer.
  for (const Fence fence : {&SymMathDisplaySystem::ParenthesisSize,
                            &SymMathDisplaySystem::BraceSize, &SymMathDisplaySystem::BarSize}) {
    (canvas.*fence)(2, bodyWidth, bodyHeight, width, height);
    // The width comes from W and the level alone, 8 * 0.55 = 4.4, and ignores the body width of
    // 50. The height follows the body, 20 * 1.15 = 23, without the level's scale.
    EXPECT_NEAR(width.Value().value, 8 * 0.55, 1e-12);
    EXPECT_NEAR(height.Value().value, 20 * 1.15, 1e-12);
  }
  for (int level = 0; level < 3; ++level) {
    // The sign keeps its reference size at every level; nothing is scaled here.
    canvas.LargeOperatorSize(level, width, height);
    EXPECT_EQ(width.Value().value, 7) << level;
    EXPECT_EQ(height.Value().value, 13) << level;
  }
}

TEST(SymMathDisplaySystem, CurrentDisplayIsUninstalledWithItAndRequiredForMeasuring) {
  {
    // The inner block ends the canvas's life while it is still installed. Its destructor must
    // clear the current display, or the pointer read after the block would dangle.
    SilentCanvas canvas(SymScalar(8), SymScalar(10));
    SetCurrentSymMathDisplay(&canvas);
    EXPECT_EQ(CurrentSymMathDisplay(), &canvas);
  }
  EXPECT_EQ(CurrentSymMathDisplay(), nullptr);
  EXPECT_THROW(RequireSymMathDisplay(), AlgebraException);
  // Creating a text needs no display; only measuring it asks for one and throws.
  SymMUIObjectPtr text(new SymMUIString(L"x"));
  EXPECT_THROW(text->Measure(0), AlgebraException);
}

// A canvas that measures its own reference sizes: every text is 5 wide a character and 9 high,
// and its sizes are variables named by the display's generator in the order asked.
class MeasuringCanvas : public SilentCanvas {
 public:
  // The call is made here and not in a base constructor because a virtual call during base
  // construction would not reach this class's TextSize. The two vectors below are already
  // constructed when this body runs, so the override can append to them.
  MeasuringCanvas() : SilentCanvas(L"r") { MeasureReferenceSizes(); }
  void TextSize(const CEString& text, std::int32_t level, SymScalar& width,
                SymScalar& height) override {
    measured.push_back(text);
    const double w = 5.0 * static_cast<double>(text.size());
    // The width takes its name before the height, so the first text measured gets r0 and r1, the
    // second r2 and r3, and so on. Swapping these two lines would break the names expected below.
    width = SymScalar(new RVVariable(Names().NewName(), ZQReal(w)), ZQReal(w));
    height = SymScalar(new RVVariable(Names().NewName(), ZQReal(9.0)), ZQReal(9.0));
    levels.push_back(level);
  }
  std::vector<CEString> measured;
  std::vector<std::int32_t> levels;
};

TEST(SymMathDisplaySystem, ACanvasMeasuresXAndBothSignsInThatOrder) {
  MeasuringCanvas canvas;
  EXPECT_EQ(canvas.measured, (std::vector<CEString>{L"X", L"\u03A3", L"\u222B"}));
  EXPECT_EQ(canvas.levels, (std::vector<std::int32_t>{0, 0, 0}));
  SymScalar width, height;
  const struct {
    const char* name;
    void (SymMathDisplaySystem::*size)(std::int32_t, SymScalar&, SymScalar&);
    // The names follow from the measuring order: X took r0 and r1, the sum sign r2 and r3, the
    // integral sign r4 and r5.
    const wchar_t *widthName, *heightName;
  } sizes[] = {{"character box", &SymMathDisplaySystem::CharacterBoxSize, L"r0", L"r1"},
               {"sum sign", &SymMathDisplaySystem::LargeOperatorSize, L"r2", L"r3"},
               {"integral sign", &SymMathDisplaySystem::IntegralSignSize, L"r4", L"r5"}};
  for (const auto& s : sizes) {
    for (int level = 0; level < 3; ++level) {
      (canvas.*s.size)(level, width, height);
      // A bare variable name at every level shows that the measured size is returned as it is,
      // with no scale factor around it.
      EXPECT_EQ(width.AsString(15), s.widthName) << s.name << " " << level;
      EXPECT_EQ(height.AsString(15), s.heightName) << s.name << " " << level;
    }
  }
  EXPECT_EQ(canvas.XWidth().AsString(15), L"r0");
}

TEST(SymMathDisplaySystem, APrefixMeasuresItsFirstCharacters) {
  MeasuringCanvas canvas;
  const struct {
    std::int32_t count;
    const wchar_t* want;
  } cases[] = {{-1, L""}, {0, L""}, {2, L"ab"}, {3, L"abc"}, {9, L"abc"}};
  for (const auto& c : cases) {
    SymScalar width, height;
    canvas.TextPrefixSize(L"abc", c.count, 1, width, height);
    // Only the last entry counts, since the constructor has already recorded its three reference
    // texts.
    EXPECT_EQ(canvas.measured.back(), c.want) << c.count;
    EXPECT_EQ(canvas.levels.back(), 1) << c.count;
  }
}

// An integral reserves the integral sign's box, a sum the sum sign's.
TEST(SymMathDisplaySystem, EachBigOperatorTakesItsOwnSignsSize) {
  SilentCanvas canvas(SymScalar(8), SymScalar(10), SymScalar(7), SymScalar(13), SymScalar(4),
                      SymScalar(21));
  // Measure looks up the installed display, so the canvas has to be installed before either
  // operator is measured.
  SetCurrentSymMathDisplay(&canvas);
  // The default handles stand for empty texts, which is enough here because the sign's box does
  // not depend on the limits or the body.
  SymMUISummation sum{SymMUIObjectPtr(), SymMUIObjectPtr(), SymMUIObjectPtr()};
  SymMUIIntegration integral{SymMUIObjectPtr(), SymMUIObjectPtr(), SymMUIObjectPtr()};
  sum.Measure(0);
  integral.Measure(0);
  EXPECT_EQ(sum.Sign().width.Value().value, 7);
  EXPECT_EQ(sum.Sign().height.Value().value, 13);
  EXPECT_EQ(integral.Sign().width.Value().value, 4);
  EXPECT_EQ(integral.Sign().height.Value().value, 21);
  // Leaves no display installed for the tests that run afterwards.
  SetCurrentSymMathDisplay(nullptr);
}

}  // namespace

}  // namespace SymMathDisplaySystem_test
