// The font record of app formulas: its four mappings and the canvas and handheld font texts.
#include "export/appmodel/MathCanvasFont.h"

#include <gtest/gtest.h>

namespace math_canvas_font_test {

MathCanvasFont Font(std::int32_t size, std::int32_t family, std::int32_t italic,
                    std::int32_t weight) {
  MathCanvasFont font;
  font.size = size;
  font.family = family;
  font.italic = italic;
  font.weight = weight;
  return font;
}

TEST(MathCanvasFont, StartsAsTheCanvasDefault) {
  const MathCanvasFont font;
  EXPECT_EQ(font.JavaScriptFontText(), L"'400 16px sans-serif'");
  EXPECT_EQ(font.LuaFontText(), L"\"sansserif\",\"r\",11");
  EXPECT_EQ(font.flags, 0);
  EXPECT_TRUE(font.faceName.empty());
}

TEST(MathCanvasFont, EachRecordGivesItsCssAndLuaTexts) {
  using F = MathCanvasFont;
  struct Case {
    MathCanvasFont font;
    const wchar_t* css;
    const wchar_t* lua;
  };
  const Case cases[] = {
      {Font(12, F::kRoman, 1, F::kBold), L"'700 italic 18px serif'", L"\"serif\",\"bi\",12"},
      {Font(12, F::kRoman, 0, F::kBold), L"'700 18px serif'", L"\"serif\",\"b\",12"},
      // The handheld has no light style.
      {Font(7, F::kSwiss, 0, F::kLight), L"'300 10px sans-serif'", L"\"sansserif\",\"r\",7"},
      {Font(7, F::kSwiss, 1, F::kLight), L"'300 italic 10px sans-serif'", L"\"sansserif\",\"i\",7"},
      {Font(11, F::kDecorative, 0, F::kNormal), L"'400 16px fantasy'", L"\"serif\",\"r\",11"},
      {Font(11, F::kScript, 1, F::kNormal), L"'400 italic 16px cursive'", L"\"serif\",\"i\",11"},
      // Modern and teletype fonts: monospace on the page, the sans-serif family on the handheld.
      {Font(13, F::kModern, 0, F::kNormal), L"'400 19px monospace'", L"\"sansserif\",\"r\",13"},
      {Font(11, 9, 0, F::kNormal), L"'400 16px '", L",\"r\",11"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.font.JavaScriptFontText(), c.css) << c.css;
    EXPECT_EQ(c.font.LuaFontText(), c.lua) << c.css;
    EXPECT_EQ(c.font.CssFamilyText(), c.font.CssFamily());
  }
  // An italic flag other than 1 is upright.
  EXPECT_EQ(Font(11, F::kDefault, 2, F::kNormal).CssWeightAndStyle(), L"400 ");
}

}  // namespace math_canvas_font_test
