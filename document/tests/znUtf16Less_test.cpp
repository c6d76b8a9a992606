// The UTF-16 code-unit order of texts, judged against the order of the texts' UTF-16 forms.
#include "document/znUtf16Less.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace znUtf16Less_test {

std::u16string Units(const std::wstring& text) {
  std::u16string units;
  for (wchar_t c : text) {
    if (c > 0xFFFF) {
      units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(c));
    }
  }
  return units;
}

TEST(Utf16Less, OrdersAsTheCodeUnitsDo) {
  const znUtf16Less less;
  EXPECT_TRUE(less(L"A", L"a"));
  EXPECT_TRUE(less(L"a", L"a0"));
  EXPECT_FALSE(less(L"a", L"a"));
  EXPECT_TRUE(less(L"\U0001D400", L"\uFF21"));
  EXPECT_TRUE(less(L"\uD7FF", L"\U0001D400"));
  // Random texts over the ranges where the orders differ, against the UTF-16 forms.
  const wchar_t pool[] = {L'a',      L'\u00e9',     L'\uD7FF',     L'\uE000',
                          L'\uFFFD', L'\U00010000', L'\U0001D400', L'\U0010FFFF'};
  std::mt19937 random(56);
  for (int i = 0; i < 2000; ++i) {
    std::wstring a, b;
    for (int n = static_cast<int>(random() % 4); n > 0; --n) a.push_back(pool[random() % 8]);
    for (int n = static_cast<int>(random() % 4); n > 0; --n) b.push_back(pool[random() % 8]);
    EXPECT_EQ(less(a, b), Units(a) < Units(b));
  }
}

}  // namespace znUtf16Less_test
