// Tick label texts (plain, degrees, fractions of pi) and their placement beside the tick.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <numeric>
#include <random>

#include "engine/core/tests/support/MissingConsumer.h"
#include "view/znTickLabel.h"

namespace {

constexpr double kPi = 3.141592653589793;

wxString Label(double value, double step, int mode) {
  return znTickLabel::Format(value, step, mode);
}

TEST(znTickLabel, DegreesRoundToWholeDegreesUnlessATenthAway) {
  // The division by pi can leave a value a hair off 30, which must still print as a whole number.
  EXPECT_EQ(Label(kPi / 6, kPi / 12, znTickLabel::kDegrees), wxString(L"30\u00B0"));
  // 0.1 radians is about 5.73 degrees, more than a tenth from 6, so one decimal stays.
  EXPECT_EQ(Label(0.1, 0.1, znTickLabel::kDegrees), wxString(L"5.7\u00B0"));
  EXPECT_EQ(Label(-kPi / 2, kPi / 4, znTickLabel::kDegrees), wxString(L"-90\u00B0"));
}

TEST(znTickLabel, HugeDegreeValuesPrintTheirValueNotAWrappedInteger) {
  // 1e12 radians is about 5.7e13 degrees: far beyond 32 bits.
  const wxString text = Label(1e12, 1e11, znTickLabel::kDegrees);
  // The last character is cut off before parsing, so it has to be the degree sign or a digit would
  // be lost.
  ASSERT_TRUE(text.EndsWith(L"\u00B0"));
  const double printed = std::stod(text.Left(text.length() - 1).ToStdString());
  EXPECT_NEAR(printed, 1e12 * 180 / kPi, 1);
  // A plain step of 1 prints a truncated integer, also past 32 bits.
  EXPECT_EQ(Label(5e12 + 0.7, 1, znTickLabel::kPlain), wxString("5000000000000"));
}

TEST(znTickLabel, PiFractionsAreReducedMultiplesOfTheStep) {
  // Entry i - 1 is i quarters of pi: i = 2 reduces 2/4 to a half, and i = 4 drops both the
  // coefficient and the denominator.
  const wchar_t* quarter[] = {L"\u03C0/4", L"\u03C0/2", L"3\u03C0/4", L"\u03C0", L"5\u03C0/4"};
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(Label(i * kPi / 4, kPi / 4, znTickLabel::kPiFractions), wxString(quarter[i - 1]));
  EXPECT_EQ(Label(-kPi / 4, kPi / 4, znTickLabel::kPiFractions), wxString(L"-\u03C0/4"));
  EXPECT_EQ(Label(2 * kPi, kPi, znTickLabel::kPiFractions), wxString(L"2\u03C0"));
  EXPECT_EQ(Label(-kPi, kPi, znTickLabel::kPiFractions), wxString(L"-\u03C0"));
  // A step above pi counts as pi.
  EXPECT_EQ(Label(4 * kPi, 2 * kPi, znTickLabel::kPiFractions), wxString(L"4\u03C0"));
  // Sixths and thirds.
  EXPECT_EQ(Label(kPi / 2, kPi / 6, znTickLabel::kPiSixths), wxString(L"\u03C0/2"));
  EXPECT_EQ(Label(2 * kPi / 3, kPi / 3, znTickLabel::kPiSixths), wxString(L"2\u03C0/3"));
}

TEST(znTickLabel, PiMultiplesAgreeWithAnIndependentReduction) {
  // The fixed seed makes a failure repeatable with the same standard library.
  std::mt19937 random(81);
  std::uniform_int_distribution<int> pick(-100000, 100000);
  const int denominators[] = {1, 2, 4, 8, 16, 32};
  for (int n = 0; n < 300; ++n) {
    const int d = denominators[n % 6];
    long long k = pick(random);
    // Zero would reduce to num 0 and den 1, and the code below would then expect a bare pi sign,
    // so another multiple takes its place.
    if (k == 0) k = 7;
    const wxString text = Label(k * kPi / d, kPi / d, znTickLabel::kPiFractions);
    // Taking the gcd of the magnitude keeps the sign in num and den positive: k = -6 with d = 8
    // gives g = 2, so -3 over 4.
    long long g = std::gcd(std::llabs(k), static_cast<long long>(d));
    const long long num = k / g, den = d / g;
    wxString expected = num < 0 ? "-" : "";
    // A coefficient of 1 or -1 is left unwritten; the minus sign is already in place.
    if (std::llabs(num) > 1) expected << std::llabs(num);
    expected += L"\u03C0";
    if (den > 1) expected << "/" << den;
    EXPECT_EQ(text, expected) << k << " pi / " << d;
  }
  // Multiples past 64 bits still come out as their digits.
  const wxString big = Label(1e20 * kPi, kPi, znTickLabel::kPiFractions);
  EXPECT_EQ(big, wxString(L"100000000000000000000\u03C0"));
}

TEST(znTickLabel, PlainLabelsTakeTheirDecimalsAndExponentFromTheStep) {
  struct Case {
    double value, step;
    const char* text;
  };
  // In exponent form the mantissa has enough decimals to reach the step: 1e6 is 0.1e7, so 3e7
  // prints as 3.0e+07, and it is 0.01e8, so 1.25e8 keeps two.
  const Case cases[] = {
      {1.5, 0.5, "1.5"},
      {-0.5, 0.5, "-0.5"},
      {0.15, 0.05, "0.15"},
      {0.001, 0.001, "0.001"},
      {4, 2, "4"},
      {-6, 2, "-6"},
      {99999, 10000, "99999"},
      {3e6, 1e6, "3e+06"},
      {3e7, 1e6, "3.0e+07"},
      {-2e6, 1e6, "-2e+06"},
      {1.25e8, 1e6, "1.25e+08"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Label(c.value, c.step, znTickLabel::kPlain), wxString(c.text))
        << c.value << " step " << c.step;
}

TEST(znTickLabel, NumbersIgnoreTheLocalesDecimalComma) {
  const char* saved = std::setlocale(LC_NUMERIC, nullptr);
  // A later setlocale call may overwrite the string returned here, so the name is copied before
  // the locale changes.
  const std::string keep = saved ? saved : "C";
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) QUIRELLE_SKIP_UNLESS_CI("no German locale");
  EXPECT_EQ(Label(1.5, 0.5, znTickLabel::kPlain), wxString("1.5"));
  EXPECT_EQ(Label(0.1, 0.1, znTickLabel::kDegrees), wxString(L"5.7\u00B0"));
  // The locale belongs to the whole process. The checks above are EXPECTs, which carry on after a
  // failure, so this restore is still reached.
  std::setlocale(LC_NUMERIC, keep.c_str());
}

TEST(znTickLabel, PlacementSidesAndStagger) {
  const wxPoint at(100, 50);
  const wxSize text(30, 12), character(8, 14);
  // Half the character size sets the offsets: 8 / 2 = 4 pixels of gap beside the tick, and 14 / 2
  // = 7 up from y = 50 gives 43.
  EXPECT_EQ(znTickLabel::Place(0, at, text, character, 50, false), wxPoint(100 - 4 - 30, 43));
  EXPECT_EQ(znTickLabel::Place(1, at, text, character, 50, false), wxPoint(104, 43));
  // Above and below, the text is centred on the tick, 100 - 30 / 2 = 85, and clears it by the same
  // 7 pixels.
  EXPECT_EQ(znTickLabel::Place(2, at, text, character, 50, true), wxPoint(85, 50 - 7 - 12));
  EXPECT_EQ(znTickLabel::Place(3, at, text, character, 50, true), wxPoint(85, 57));
  // Wider than the spacing: every other label (the staggered ones) one height further out.
  EXPECT_EQ(znTickLabel::Place(3, at, text, character, 20, true), wxPoint(85, 57 + 12));
  EXPECT_EQ(znTickLabel::Place(3, at, text, character, 20, false), wxPoint(85, 57));
  // Side 2 staggers upwards, so the extra height of 12 is subtracted: 31 becomes 19.
  EXPECT_EQ(znTickLabel::Place(2, at, text, character, 20, true), wxPoint(85, 50 - 7 - 24));
  // A side outside 0 to 3 gives the tick's own point back unchanged.
  EXPECT_EQ(znTickLabel::Place(9, at, text, character, 20, true), at);
}

}  // namespace
