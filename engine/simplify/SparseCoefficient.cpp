// Word-sized exact integers that continue in ZQBigInteger on overflow.
#include "engine/simplify/SparseCoefficient.h"

#include <limits>

SparseCoefficient::SparseCoefficient(const ZQBigInteger& value) {
  *this = FromBig(value);
}

SparseCoefficient SparseCoefficient::FromBig(const ZQBigInteger& value) {
  SparseCoefficient c;
  bool fits = false;
  c.small_ = value.ToInt64(&fits);
  if (!fits) {
    c.small_ = 0;
    c.big_ = std::make_shared<const ZQBigInteger>(value);
  }
  return c;
}

ZQBigInteger SparseCoefficient::ToBig() const {
  if (big_) return *big_;
  return ZQBigInteger::FromInt64(small_);
}

bool SparseCoefficient::IsNegative() const {
  return big_ ? big_->IsNegative() : small_ < 0;
}

bool operator==(const SparseCoefficient& a, const SparseCoefficient& b) {
  if (!a.big_ && !b.big_) return a.small_ == b.small_;
  if (!a.big_ || !b.big_) return false;
  return a.big_->Equals(*b.big_);
}

SparseCoefficient operator+(const SparseCoefficient& a, const SparseCoefficient& b) {
  std::int64_t r;
  if (!a.big_ && !b.big_ && !__builtin_add_overflow(a.small_, b.small_, &r))
    return SparseCoefficient(r);
  return SparseCoefficient::FromBig(a.ToBig() + b.ToBig());
}

SparseCoefficient operator-(const SparseCoefficient& a, const SparseCoefficient& b) {
  std::int64_t r;
  if (!a.big_ && !b.big_ && !__builtin_sub_overflow(a.small_, b.small_, &r))
    return SparseCoefficient(r);
  return SparseCoefficient::FromBig(a.ToBig() - b.ToBig());
}

SparseCoefficient operator*(const SparseCoefficient& a, const SparseCoefficient& b) {
  std::int64_t r;
  if (!a.big_ && !b.big_ && !__builtin_mul_overflow(a.small_, b.small_, &r))
    return SparseCoefficient(r);
  return SparseCoefficient::FromBig(a.ToBig() * b.ToBig());
}

SparseCoefficient SparseCoefficient::operator-() const {
  std::int64_t r;
  if (!big_ && !__builtin_sub_overflow(std::int64_t{0}, small_, &r)) return SparseCoefficient(r);
  return FromBig(-ToBig());
}

SparseCoefficient SparseCoefficient::Power(std::uint32_t n) const {
  SparseCoefficient result(1);
  SparseCoefficient base = *this;
  while (n > 0) {
    if (n & 1u) result = result * base;
    n >>= 1;
    if (n > 0) base = base * base;
  }
  return result;
}

bool SparseCoefficient::DivideExactly(const SparseCoefficient& a, const SparseCoefficient& b,
                                      SparseCoefficient& quotient) {
  if (b.IsZero()) return false;
  if (!a.big_ && !b.big_) {
    // The one quotient that overflows a word: the most negative word by -1.
    if (!(b.small_ == -1 && a.small_ == std::numeric_limits<std::int64_t>::min())) {
      if (a.small_ % b.small_ != 0) return false;
      quotient = SparseCoefficient(a.small_ / b.small_);
      return true;
    }
  }
  if (!a.big_ && b.big_) {
    // |b| beyond a word divides a word only when that word is 0.
    if (a.small_ != 0) return false;
    quotient = SparseCoefficient();
    return true;
  }
  ZQBigInteger q, r;
  if (!a.ToBig().DivMod(b.ToBig(), q, r) || !r.IsZero()) return false;
  quotient = FromBig(q);
  return true;
}

SparseCoefficient Gcd(const SparseCoefficient& a, const SparseCoefficient& b) {
  if (!a.big_ && !b.big_ && a.small_ != std::numeric_limits<std::int64_t>::min() &&
      b.small_ != std::numeric_limits<std::int64_t>::min()) {
    std::int64_t x = a.small_ < 0 ? -a.small_ : a.small_;
    std::int64_t y = b.small_ < 0 ? -b.small_ : b.small_;
    while (y != 0) {
      const std::int64_t t = x % y;
      x = y;
      y = t;
    }
    return SparseCoefficient(x);
  }
  ZQBigInteger g = Gcd(a.ToBig(), b.ToBig());
  if (g.IsNegative()) g = -g;
  return SparseCoefficient::FromBig(g);
}
