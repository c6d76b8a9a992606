// Tick label texts and placement.
#include "view/znTickLabel.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/ZQBigInteger.h"

namespace znTickLabel_cpp {

constexpr double kPi = 3.141592653589793;
constexpr wchar_t kDegreeSign = L'\u00B0';
constexpr wchar_t kPiSign = L'\u03C0';
// Doubles inside this bound round to a 64-bit integer exactly.
constexpr double kInt64Bound = 9.2e18;

wxString Chars(const char* first, const char* last) {
  return wxString::FromAscii(first, static_cast<size_t>(last - first));
}

// printf's "%.<n>f" without the locale.
wxString Fixed(double v, int decimals) {
  // Room for the largest double: a sign, 309 integer digits, the point and 89 decimals.
  char buffer[400];
  const auto r =
      std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
  return Chars(buffer, r.ptr);
}

// printf's "%.<n>e" without the locale.
wxString Exponent(double v, int decimals) {
  char buffer[64];
  const auto r =
      std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, decimals);
  return Chars(buffer, r.ptr);
}

// A whole number: a 64-bit integer where it fits, else its fixed form without decimals.
wxString Whole(double v) {
  // Casting a double beyond the 64-bit range would be undefined, hence the bound. The cast also
  // turns -0.0 into a plain 0.
  if (std::fabs(v) < kInt64Bound) {
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(v));
    return Chars(buffer, r.ptr);
  }
  return Fixed(v, 0);
}

// Rounds halves away from zero.
double RoundAway(double v) {
  return std::round(v);
}

// The number of decimal digits of a whole number's magnitude; 1 for 0.
int DigitCount(double v) {
  const wxString text = Whole(std::fabs(RoundAway(v)));
  return static_cast<int>(text.length());
}

wxString Degrees(double value) {
  const double d = value * 360 / (2 * kPi);
  const double r = RoundAway(d);
  // A deviation of up to 0.1 degree counts as whole: pi / 6 reads 30 despite rounding noise, while
  // pi / 8 gives 22.5 and keeps its decimal.
  wxString text = std::fabs(d - r) > 0.1 ? Fixed(d, 1) : Whole(r);
  text += kDegreeSign;
  return text;
}

// The multiple k of pi / D, as a big integer: exact for small multiples, else from the product's
// 15 significant digits.
ZQBigInteger Multiple(double product) {
  const double rounded = RoundAway(product);
  if (rounded >= -32768 && rounded <= 32767) return ZQBigInteger(static_cast<int>(rounded));
  char buffer[64];
  // Printing 15 digits and reading them back sheds the noise that the multiplication left in the
  // last places, before the result is rounded to a whole number.
  auto r = std::to_chars(buffer, buffer + sizeof buffer, product, std::chars_format::general, 15);
  double fifteen = 0;
  std::from_chars(buffer, r.ptr, fifteen);
  r = std::to_chars(buffer, buffer + sizeof buffer, RoundAway(fifteen), std::chars_format::fixed,
                    0);
  ZQBigInteger k;
  k.FromString(std::wstring(buffer, r.ptr));
  return k;
}

// Writes value as k * pi / D in lowest terms. D comes from the step alone and k counts steps, so
// the text is exact when step equals pi / D. With step pi / 4 in mode kPiFractions, D is 4; the
// value pi / 2 gives k = 2, and dividing both by their divisor 2 leaves pi / 2.
wxString PiFraction(double value, double step, int mode) {
  int denominator = 1;
  if (mode == znTickLabel::kPiFractions) {
    // Runs from the largest denominator down, so the first hit is the finest fraction the step
    // allows.
    for (int d : {32, 16, 8, 4, 2})
      if (step <= kPi / d) {
        denominator = d;
        break;
      }
  } else if (step <= kPi / 6) {
    denominator = 6;
  } else if (step <= kPi / 3) {
    denominator = 3;
  }
  // Wider steps count in whole pi: for step 2 pi and value 4 pi, D stays 1 and k becomes 4.
  if (step > kPi) step = kPi;
  // Written as a negated test so that a NaN step is refused along with zero and negative ones.
  if (!std::isfinite(value) || !(step > 0)) return wxString();
  ZQBigInteger k = Multiple(value * (1 / step));
  ZQBigInteger d(denominator);
  const ZQBigInteger g = Gcd(k, d);
  if (!g.IsZero() && g.Compare(1) != CompareResult::Equal) {
    ZQBigInteger q, rest;
    k.DivMod(g, q, rest);
    k = q;
    d.DivMod(g, q, rest);
    d = q;
  }
  wxString text;
  // The sign is written first and removed, so that the test for a factor above 1 sees the
  // magnitude.
  if (k.IsNegative()) {
    text += L'-';
    k = -k;
  }
  if (k.Compare(1) == CompareResult::After) text += wxString(k.ToString());
  text += kPiSign;
  if (d.Compare(1) == CompareResult::After) text += L'/' + wxString(d.ToString());
  return text;
}

wxString Plain(double value, double step) {
  if (!std::isfinite(value) || !std::isfinite(step)) return wxString();
  if (step < 1) {
    // Caught before the logarithm, which is infinite for 0 and could not be cast to int.
    if (step == 0) return Fixed(value, 0);
    // The step's first significant decimal sets the count: for 0.05 the logarithm is about -1.3,
    // its floor -2, so two decimals.
    const int decimals = static_cast<int>(std::fabs(std::floor(std::log10(std::fabs(step)))));
    return Fixed(value, decimals);
  }
  const int stepDigits = DigitCount(step);
  if (stepDigits > 5) {
    // Gives the mantissa enough decimals to tell neighbouring ticks apart: step 1000000 has 7
    // digits and value 12000000 has 8, so one decimal, 1.2e+07.
    const int extra = DigitCount(value) - stepDigits;
    return Exponent(value, extra > 0 ? extra : 0);
  }
  return Whole(std::trunc(value));
}

}  // namespace znTickLabel_cpp

// An infinite or NaN value yields an empty text in every mode, and an unknown mode is treated as
// plain.
wxString znTickLabel::Format(double value, double step, int mode) {
  using namespace znTickLabel_cpp;
  switch (mode) {
    case kDegrees: return std::isfinite(value) ? Degrees(value) : wxString();
    case kPiFractions:
    case kPiSixths: return PiFraction(value, step, mode);
    default: return Plain(value, step);
  }
}

wxPoint znTickLabel::Place(int placement, const wxPoint& anchor, const wxSize& text,
                           const wxSize& character, int spacing, bool stagger) {
  const int cw = character.x / 2, ch = character.y / 2;
  const int w = text.x, h = text.y;
  // Half a character is the gap to the tick and is added to the width here. A text 40 wide with
  // characters 8 wide needs 44, so a spacing of 40 is crowded. Placements 0 and 1 ignore this.
  const bool crowded = stagger && cw + w > spacing;
  switch (placement) {
    case 0: return wxPoint(anchor.x - cw - w, anchor.y - ch);
    case 1: return wxPoint(anchor.x + cw, anchor.y - ch);
    case 2: return wxPoint(anchor.x - w / 2, anchor.y - ch - h - (crowded ? h : 0));
    case 3: return wxPoint(anchor.x - w / 2, anchor.y + ch + (crowded ? h : 0));
    default: return anchor;
  }
}
