// Tests of the engine text helpers: widening, formatting, clamped indexes, escaping, XML.
#include "engine/core/CEString.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "engine/core/tests/support/MissingConsumer.h"

namespace {

TEST(CEStringWidenAscii, OneUnitPerByte) {
  EXPECT_EQ(WidenAscii(nullptr), L"");
  EXPECT_EQ(WidenAscii(""), L"");
  EXPECT_EQ(WidenAscii("x_1 + 2"), L"x_1 + 2");
  // High bytes give the units of a 16-bit sign extension.
  const CEString high = WidenAscii("\x80\xff");
  ASSERT_EQ(high.size(), 2u);
  EXPECT_EQ(static_cast<unsigned>(high[0]), 0xFF80u);
  EXPECT_EQ(static_cast<unsigned>(high[1]), 0xFFFFu);
}

TEST(CEStringFormat, PrintfStyle) {
  CEString out = L"old";
  EXPECT_TRUE(FormatString(out, L"%d-%ls", 42, L"x\u00E9"));
  EXPECT_EQ(out, L"42-x\u00E9");
  EXPECT_TRUE(FormatString(out, L"%1.*g", 15, 0.1));
  EXPECT_EQ(out, L"0.1");
  EXPECT_TRUE(FormatString(out, L"%1.*f", 3, 2.5));
  EXPECT_EQ(out, L"2.500");
  EXPECT_TRUE(FormatString(out, L""));
  EXPECT_EQ(out, L"");
}

TEST(CEStringFormat, LongResultIsComplete) {
  // Longer than a 255-unit buffer: nothing may be cut off.
  const CEString piece(1000, L'a');
  CEString out;
  EXPECT_TRUE(FormatString(out, L"<%ls>", piece.c_str()));
  EXPECT_EQ(out, L"<" + piece + L">");
  EXPECT_TRUE(FormatString(out, L"%1.*f", 5, 1e300));
  EXPECT_EQ(out.size(), 301u + 1 + 5);
}

TEST(CEStringFormat, OutStringMayBeAnArgument) {
  // The old text is read before it is replaced.
  CEString out = L"x";
  EXPECT_TRUE(FormatString(out, L"%ls+%ls", out.c_str(), out.c_str()));
  EXPECT_EQ(out, L"x+x");
}

TEST(CEStringFormat, BadFormatIsReported) {
  CEString out = L"old";
  EXPECT_FALSE(FormatString(out, L"%"));
  EXPECT_EQ(out, L"");
  out = L"old";
  EXPECT_FALSE(FormatString(out, nullptr));
  EXPECT_EQ(out, L"");
}

TEST(CEStringFormat, IndependentOfTheCLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = previous ? previous : "C";
  bool comma = false;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE", "fr_FR"})
    if (std::setlocale(LC_NUMERIC, name)) {
      comma = true;
      break;
    }
  if (!comma) QUIRELLE_SKIP_UNLESS_CI("no decimal-comma locale installed");
  CEString out;
  FormatString(out, L"%1.*f|%g", 2, 2.5, 0.25);
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(out, L"2.50|0.25");
}

TEST(CEStringIndex, CharAtClamped) {
  struct Case {
    const wchar_t* text;
    int index;
    wchar_t want;
  };
  const Case cases[] = {
      {L"abc", -5, L'a'}, {L"abc", 0, L'a'}, {L"abc", 1, L'b'}, {L"abc", 2, L'c'},
      {L"abc", 7, L'c'},  {L"", 0, 0},       {L"", -1, 0},      {L"", 3, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CharAtClamped(c.text, c.index), c.want) << c.text << " at " << c.index;
}

TEST(CEStringIndex, SetCharAtIgnoresOutOfRange) {
  struct Case {
    int index;
    const wchar_t* want;
  };
  const Case cases[] = {{0, L"Xbc"}, {2, L"abX"}, {-1, L"abc"}, {3, L"abc"}, {100, L"abc"}};
  for (const auto& c : cases) {
    CEString text = L"abc";
    SetCharAt(text, c.index, L'X');
    EXPECT_EQ(text, c.want) << "index " << c.index;
  }
}

TEST(CEStringIndex, SubstringFromAndLeftPart) {
  struct Case {
    int n;
    const wchar_t* from;
    const wchar_t* left;
  };
  const Case cases[] = {
      {-1, L"abc", L""}, {0, L"abc", L""}, {1, L"bc", L"a"},
      {3, L"", L"abc"},  {5, L"", L"abc"}, {10, L"", L"abc"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SubstringFrom(L"abc", c.n), c.from) << "SubstringFrom " << c.n;
    EXPECT_EQ(LeftPart(L"abc", c.n), c.left) << "LeftPart " << c.n;
  }
  EXPECT_EQ(SubstringFrom(L"", 0), L"");
  EXPECT_EQ(LeftPart(L"", 2), L"");
}

TEST(CEStringIndex, DropLast) {
  struct Case {
    int n;
    const wchar_t* want;
  };
  const Case cases[] = {{0, L"abc"}, {1, L"ab"}, {3, L""}, {5, L""}, {-2, L"abc"}};
  for (const auto& c : cases) {
    CEString text = L"abc";
    DropLast(text, c.n);
    EXPECT_EQ(text, c.want) << "n " << c.n;
  }
}

TEST(CEStringIndex, ReverseAndFind) {
  CEString text = L"abc";
  ReverseInPlace(text);
  EXPECT_EQ(text, L"cba");
  CEString empty;
  ReverseInPlace(empty);
  EXPECT_EQ(empty, L"");
  EXPECT_EQ(FindChar(L"abab", L'b'), 1);
  EXPECT_EQ(FindChar(L"abab", L'a'), 0);
  EXPECT_EQ(FindChar(L"abab", L'z'), -1);
  EXPECT_EQ(FindChar(L"", L'a'), -1);
}

TEST(CEStringSplit, SplitAtChar) {
  struct Case {
    const wchar_t* text;
    bool found;
    const wchar_t* left;
    const wchar_t* right;
  };
  const Case cases[] = {
      {L"x_1", true, L"x", L"1"}, {L"x", false, L"L", L"R"},      {L"_a", true, L"", L"a"},
      {L"a_", true, L"a", L""},   {L"a_b_c", true, L"a", L"b_c"}, {L"", false, L"L", L"R"},
  };
  for (const auto& c : cases) {
    CEString left = L"L", right = L"R";
    EXPECT_EQ(SplitAtChar(c.text, L'_', left, right), c.found) << c.text;
    EXPECT_EQ(left, c.left) << c.text;
    EXPECT_EQ(right, c.right) << c.text;
  }
  // The outputs may be the input itself.
  CEString text = L"base_sub";
  CEString right;
  EXPECT_TRUE(SplitAtChar(text, L'_', text, right));
  EXPECT_EQ(text, L"base");
  EXPECT_EQ(right, L"sub");
}

TEST(CEStringEscape, SingleQuotes) {
  EXPECT_EQ(EscapeQuoteChar(L'\''), L"\\'");
  EXPECT_EQ(EscapeQuoteChar(L'a'), L"a");
  EXPECT_EQ(EscapeQuoteChar(L'\\'), L"\\");
}

TEST(CEStringXml, Elements) {
  EXPECT_EQ(XmlOpenTag(L"ci"), L"<ci>");
  EXPECT_EQ(XmlCloseTag(L"ci"), L"</ci>");
  EXPECT_EQ(XmlEmptyElement(L"list"), L"<list/>");
  EXPECT_EQ(XmlElement(L"cn", L"2"), L"<cn>2</cn>");
  EXPECT_EQ(MathMLApply(L"<plus/><ci>x</ci>"), L"<apply><plus/><ci>x</ci></apply>");
  EXPECT_EQ(MathMLApply(L""), L"<apply></apply>");
}

TEST(CEStringConcat, Plus) {
  const CEString a = L"ab", b = L"\u00E9c";
  EXPECT_EQ(a + b, L"ab\u00E9c");
  EXPECT_EQ(a + CEString(), a);
}

}  // namespace
