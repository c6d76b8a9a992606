// Exact fractions of big integers: normalisation, comparison, sum, product and the stream body.
#include "engine/core/ZQBigRational.h"

#include <cstdint>

#include "engine/core/ZQReadFile.h"
#include "engine/core/ZQWriteFile.h"

ZQBigRational::ZQBigRational() = default;

ZQBigRational::ZQBigRational(const ZQBigInteger& numerator, const ZQBigInteger& denominator)
    : numerator_(numerator), denominator_(denominator) {
  Normalize();
}

namespace {

// The callers pass 16-bit values; anything wider is taken whole rather than cut to 16 bits.
ZQBigInteger FromInt(int value) {
  if (value >= INT16_MIN && value <= INT16_MAX) return ZQBigInteger(static_cast<int16_t>(value));
  return ZQBigInteger(value);
}

bool IsPositive(const ZQBigInteger& n) {
  return !n.IsNegative() && !n.IsZero();
}

}  // namespace

ZQBigRational::ZQBigRational(int numerator, int denominator)
    : numerator_(FromInt(numerator)), denominator_(FromInt(denominator)) {
  Normalize();
}

void ZQBigRational::Normalize() {
  if (numerator_.IsSpecial() || denominator_.IsSpecial()) return;
  if (numerator_.IsZero()) {
    if (!denominator_.IsZero()) denominator_ = ZQBigInteger(static_cast<int16_t>(1));
    return;
  }
  if (denominator_.IsNegative()) {
    numerator_ = -numerator_;
    denominator_ = -denominator_;
  }
  // The numerator is not 0, so the gcd is at least 1.
  ZQBigInteger g = Gcd(numerator_, denominator_);
  if (g.Compare(1) != CompareResult::Equal) {
    numerator_ = numerator_ / g;
    denominator_ = denominator_ / g;
  }
}

CompareResult ZQBigRational::Compare(const ZQBigRational& other) const {
  return (numerator_ * other.denominator_).Compare(other.numerator_ * denominator_);
}

void ZQBigRational::AddInteger(const ZQBigInteger& n) {
  numerator_.Add(n * denominator_);
}

void ZQBigRational::Write(ZQWriteFile& file) const {
  numerator_.Write(file);
  denominator_.Write(file);
}

bool ZQBigRational::Read(ZQReadFile& file) {
  bool ok = numerator_.Read(file);
  ok = denominator_.Read(file) && ok;
  return ok;
}

ZQBigRational operator+(const ZQBigRational& a, const ZQBigRational& b) {
  const ZQBigInteger& an = a.Numerator();
  const ZQBigInteger& ad = a.Denominator();
  const ZQBigInteger& bn = b.Numerator();
  const ZQBigInteger& bd = b.Denominator();
  bool aWhole = ad.Compare(1) == CompareResult::Equal;
  bool bWhole = bd.Compare(1) == CompareResult::Equal;
  if (bWhole) {
    ZQBigRational sum = a;
    sum.AddInteger(bn);
    return sum;
  }
  if (aWhole) {
    ZQBigRational sum = b;
    sum.AddInteger(an);
    return sum;
  }
  if (ad.Equals(bd)) return ZQBigRational(an + bn, ad);
  if (an.IsSpecial() || ad.IsSpecial() || bn.IsSpecial() || bd.IsSpecial() || !IsPositive(ad) ||
      !IsPositive(bd))
    return ZQBigRational(an * bd + bn * ad, ad * bd);
  // Henrici's sum of two fractions in lowest terms: only the denominators' gcd g can divide the
  // new numerator and denominator, and only through g, so the gcds taken are of g (often small)
  // instead of the whole cross products.
  const ZQBigInteger g = Gcd(ad, bd);
  ZQBigRational sum;
  if (g.Compare(1) == CompareResult::Equal) {
    sum.Numerator() = an * bd + bn * ad;
    sum.Denominator() = ad * bd;
    return sum;
  }
  const ZQBigInteger adOverG = ad / g;
  const ZQBigInteger bdOverG = bd / g;
  const ZQBigInteger t = an * bdOverG + bn * adOverG;
  if (t.IsZero()) return ZQBigRational(t, ZQBigInteger(1));
  const ZQBigInteger h = Gcd(t, g);
  if (h.Compare(1) == CompareResult::Equal) {
    sum.Numerator() = t;
    sum.Denominator() = adOverG * bd;
  } else {
    sum.Numerator() = t / h;
    sum.Denominator() = adOverG * (bd / h);
  }
  return sum;
}

ZQBigRational operator*(const ZQBigRational& a, const ZQBigRational& b) {
  return ZQBigRational(a.Numerator() * b.Numerator(), a.Denominator() * b.Denominator());
}
