// Exact integer coefficients of the sparse polynomials: a machine word until it overflows.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/ZQBigInteger.h"

// Most coefficients of a polynomial computation fit a 64-bit word; those are held inline and
// cost no allocation. An operation that would overflow the word continues in ZQBigInteger,
// and a result that fits a word again goes back to it, so one value has one form.
class SparseCoefficient {
 public:
  SparseCoefficient() = default;
  explicit SparseCoefficient(std::int64_t value) : small_(value) {}
  explicit SparseCoefficient(const ZQBigInteger& value);

  ZQBigInteger ToBig() const;
  bool IsZero() const { return !big_ && small_ == 0; }
  bool IsNegative() const;
  bool IsOne() const { return !big_ && small_ == 1; }
  // 1 or -1.
  bool IsUnit() const { return !big_ && (small_ == 1 || small_ == -1); }
  // Whether the value is held in the word, and the word then.
  bool IsWord() const { return !big_; }
  std::int64_t Word() const { return small_; }
  // The 64-bit words the value takes: 1 in the word.
  std::int64_t WordCount() const { return big_ ? (big_->LimbCount() + 3) / 4 : 1; }

  friend bool operator==(const SparseCoefficient& a, const SparseCoefficient& b);
  friend SparseCoefficient operator+(const SparseCoefficient& a, const SparseCoefficient& b);
  friend SparseCoefficient operator-(const SparseCoefficient& a, const SparseCoefficient& b);
  friend SparseCoefficient operator*(const SparseCoefficient& a, const SparseCoefficient& b);
  SparseCoefficient operator-() const;
  SparseCoefficient Power(std::uint32_t n) const;
  // The exact quotient a / b: false, quotient undefined, when b is 0 or does not divide a.
  static bool DivideExactly(const SparseCoefficient& a, const SparseCoefficient& b,
                            SparseCoefficient& quotient);
  // Not negative; the gcd of 0 and 0 is 0.
  friend SparseCoefficient Gcd(const SparseCoefficient& a, const SparseCoefficient& b);

 private:
  static SparseCoefficient FromBig(const ZQBigInteger& value);

  std::int64_t small_ = 0;
  // Set only for values outside the 64-bit range; shared between copies, never changed.
  std::shared_ptr<const ZQBigInteger> big_;
};

SparseCoefficient Gcd(const SparseCoefficient& a, const SparseCoefficient& b);
