// Tests of the conversion between engine text and UTF-16 code units.
#include "engine/core/Utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Table-driven checks of the conversion in both directions, with a whole code point in each
// wchar_t and a surrogate pair for anything above 0xFFFF. Whatever is not a character becomes
// U+FFFD, so bad input is replaced rather than rejected.
struct ToCase {
  std::wstring text;
  std::u16string want;
};

TEST(Utf16, ToUtf16) {
  const ToCase cases[] = {
      {L"", u""},
      {L"abc", u"abc"},
      {L"\u00E9\u03C0", u"\u00E9\u03C0"},
      {std::wstring(1, 0xFFFF), std::u16string(1, 0xFFFF)},
      {std::wstring(1, 0x10000), u"\xD800\xDC00"},
      {L"x\U0001F600y", u"x\xD83D\xDE00y"},
      {std::wstring(1, 0x10FFFF), u"\xDBFF\xDFFF"},
      // Surrogate code points and values outside the code space are not characters.
      {std::wstring(1, 0xD800), u"\xFFFD"},
      {std::wstring{static_cast<wchar_t>(0xD83D), static_cast<wchar_t>(0xDE00)}, u"\xFFFD\xFFFD"},
      {std::wstring(1, 0x110000), u"\xFFFD"},
      {std::wstring(1, static_cast<wchar_t>(-1)), u"\xFFFD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToUtf16(c.text), c.want) << "case " << (&c - cases);
    // The length is worked out from the same text and must count pairs and replacements as the
    // conversion does: x, U+1F600, y is three characters but four units.
    EXPECT_EQ(Utf16Length(c.text), c.want.size()) << "case " << (&c - cases);
  }
}

struct FromCase {
  std::u16string units;
  std::wstring want;
};

TEST(Utf16, FromUtf16) {
  // After a high surrogate without its partner, reading resumes at the very next unit: D800 D800
  // DC00 gives U+FFFD, then U+10000.
  const FromCase cases[] = {
      {u"", L""},
      {u"abc\u00E9", L"abc\u00E9"},
      {u"\xD83D\xDE00", L"\U0001F600"},
      {u"\xDBFF\xDFFF", std::wstring(1, 0x10FFFF)},
      {u"\xD800", L"\uFFFD"},
      {u"\xDC00", L"\uFFFD"},
      {u"\xD800"
       u"a",
       L"\uFFFDa"},
      {u"\xDC00\xD800", L"\uFFFD\uFFFD"},
      {u"\xD800\xD800\xDC00", L"\uFFFD\U00010000"},
      {u"a\xDE00", L"a\uFFFD"},
  };
  for (const auto& c : cases) EXPECT_EQ(FromUtf16(c.units), c.want) << "case " << (&c - cases);
}

TEST(Utf16, PointerAndCount) {
  const char16_t units[] = u"\xD83D\xDE00z";
  EXPECT_EQ(FromUtf16(units, 3), L"\U0001F600z");
  // A count that splits a pair leaves a lone high surrogate.
  EXPECT_EQ(FromUtf16(units, 1), L"\uFFFD");
  // A null pointer gives empty text even with a count of 5.
  EXPECT_EQ(FromUtf16(nullptr, 5), L"");
  EXPECT_EQ(FromUtf16(units, 0), L"");
}

TEST(Utf16, RoundTripOfValidText) {
  const std::wstring text = L"x_1 \u00B0 \u03B1\u2032 \U0001D465 \U0010FFFF end";
  // Holds for valid text only; a lone surrogate would come back as U+FFFD.
  EXPECT_EQ(FromUtf16(ToUtf16(text)), text);
}

}  // namespace
