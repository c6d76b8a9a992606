// Tests of URL encoding: the fixed cases and seeded random texts decoded by Python.
#include "toolkit/UrlEncode.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/RunCommand.h"

namespace UrlEncode_test {

// Holds UrlEncode to a table of exact results, then to an independent decoder. The second test
// writes one encoded text per line to a temporary file, lets Python decode the lines and print
// their code points in hex, and compares these with code points computed here from the original
// texts. The one intended difference between text and decoded result is the line feed, which comes
// back as two characters.
TEST(UrlEncode, FixedCases) {
  struct Case {
    const wchar_t* text;
    const wchar_t* encoded;
  };
  // Hex digits are lower case except in the pair for a line feed, and the comparison is exact, so
  // the case of the digits matters.
  const Case kCases[] = {
      {L"a b.c", L"a%20b%2ec"},
      {L"\n", L"%0D%0A"},
      {L"x_y-z*", L"x_y-z*"},
      {L"me@host", L"me@host"},
      {L"\u00e9", L"%c3%a9"},
      {L"\U0001D400", L"%f0%9d%90%80"},
      {L"\t+/%", L"%09%2b%2f%25"},
      {L"\u00c5\u0394", L"%c3%85%ce%94"},  // letters beyond ASCII
      {L"", L""},
  };
  for (const auto& c : kCases) EXPECT_EQ(UrlEncode(c.text), c.encoded) << c.text;
}

TEST(UrlEncode, PythonDecodesRandomTextsBack) {
  // The constant seed makes every run produce the same texts, so a failing index can be
  // reproduced.
  std::mt19937 random(119);
  std::vector<std::wstring> texts;
  std::string listing;
  for (int i = 0; i < 1000; ++i) {
    std::wstring text;
    // The length is drawn once, from 0 to 9; a text of length 0 becomes an empty line in the
    // listing.
    for (int n = random() % 10; n > 0; --n) {
      // The four ranges are 0x09 to 0x7E, 0xA0 to 0x79F, 0x3000 to 0xBFFF and 0x10000 to 0x1FFFF.
      // They avoid the surrogates, which strict UTF-8 decoding would reject; the last one needs a
      // wchar_t wider than 16 bits.
      const unsigned pick = random() % 4;
      wchar_t c = pick == 0   ? static_cast<wchar_t>(0x09 + random() % 0x76)
                  : pick == 1 ? static_cast<wchar_t>(0xA0 + random() % 0x700)
                  : pick == 2 ? static_cast<wchar_t>(0x3000 + random() % 0x9000)
                              : static_cast<wchar_t>(0x10000 + random() % 0x10000);
      text += c;
    }
    texts.push_back(text);
    listing += UrlEncode(text).ToStdString() + "\n";
  }
  const auto input = TempPath("url_samples.txt");
  std::ofstream(input) << listing;
  int status = -1;
  // Python prints the code points of each decoded text.
  const std::string output = RunCommand(
      "python3 -c \"import sys,urllib.parse\nfor l in open(sys.argv[1]):\n"
      "  print(' '.join('%x' % ord(c) for c in urllib.parse.unquote(l.rstrip('\\n'), "
      "errors='strict')))\" " +
          input.string(),
      &status);
  // Removed before the assertions, because a failed ASSERT leaves the test at once.
  std::filesystem::remove(input);
  ASSERT_EQ(status, 0);
  const auto decoded = Lines(output);
  // The loop below indexes both lists with one counter, so their sizes must agree first.
  ASSERT_EQ(decoded.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    std::string expected;
    char hex[16];
    // For "a\n" this builds "61 d a": 61 for the letter, d added for the line feed, then the line
    // feed's own a.
    for (wchar_t c : texts[i]) {
      // A line feed is sent as CR LF.
      if (c == L'\n') expected += expected.empty() ? "d" : " d";
      std::snprintf(hex, sizeof hex, "%s%x", expected.empty() ? "" : " ", static_cast<unsigned>(c));
      expected += hex;
    }
    EXPECT_EQ(decoded[i], expected) << i;
  }
}

}  // namespace UrlEncode_test
