// Exact signed integers of any size: one machine word until it overflows, then an array of words;
// limbs are 16 bits wide as seen from outside and in the stream body.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/CEString.h"
#include "engine/core/CompareResult.h"
#include "engine/core/ZQReal.h"

class ZQReadFile;
class ZQWriteFile;

class ZQBigInteger {
 public:
  // Special states live in bits 1-3 of the flags byte. A value in a special state is not a number:
  // it compares above every ordinary value and sticks through addition and multiplication.
  enum SpecialState : uint8_t {
    kOrdinary = 0,
    kUndefined = 1,  // the quotient of a division by zero
    kOverflow = 4,   // a product whose limb count would not fit the 16-bit count
  };
  static constexpr uint8_t kNegativeFlag = 0x01;
  static constexpr uint8_t kStateMask = 0x0E;
  static constexpr int kMaxLimbs = 65535;

  ZQBigInteger();  // 0
  explicit ZQBigInteger(int16_t value);
  ZQBigInteger(uint16_t magnitude, bool negative);
  explicit ZQBigInteger(int value);
  // Every 64-bit value, the most negative included.
  static ZQBigInteger FromInt64(int64_t value);

  // Three-way comparisons: After when this is greater, Before when smaller.
  CompareResult CompareMagnitude(const ZQBigInteger& other) const;
  CompareResult Compare(const ZQBigInteger& other) const;
  CompareResult Compare(int value) const;
  bool Equals(const ZQBigInteger& other) const { return Compare(other) == CompareResult::Equal; }

  // In-place arithmetic.
  void Add(const ZQBigInteger& other);
  void Subtract(const ZQBigInteger& other);
  void Multiply(const ZQBigInteger& other);
  void MultiplySmall(uint16_t factor);
  // False for a divisor of 0: the value is then in the undefined state and the remainder 0.
  bool DivideSmall(uint16_t divisor, uint16_t& remainder);
  // Truncating division: the quotient is negative when the signs differ, the remainder takes the
  // dividend's sign. False for a divisor of 0: the quotient is then in the undefined state and the
  // remainder is left as passed. The outputs may alias this or the divisor.
  bool DivMod(const ZQBigInteger& divisor, ZQBigInteger& quotient, ZQBigInteger& remainder) const;

  ZQBigInteger Power(uint16_t exponent) const;
  ZQBigInteger Binomial(int k) const;  // C(this, k)
  ZQBigInteger operator-() const;

  // The nearest double, ties to even; an infinity beyond the double range.
  ZQReal ToReal() const;
  // The nearest double of numerator / denominator, ties to even, at any size of the two, subnormal
  // results included; an infinity only for a quotient beyond the double range. A nonzero value over
  // 0 is an infinity of its sign, 0/0 and a special state are indeterminate.
  static ZQReal QuotientToReal(const ZQBigInteger& numerator, const ZQBigInteger& denominator);
  // The exact value when it fits an int; otherwise *fits is set false and the result saturates at
  // INT_MAX or INT_MIN (INT_MAX for a special state).
  int ToInt(bool* fits = nullptr) const;
  // The same for 64-bit values, saturating at INT64_MAX or INT64_MIN. Inline: checks of kept
  // results read it for every integer leaf they meet.
  int64_t ToInt64(bool* fits = nullptr) const {
    if (fits) *fits = true;
    const bool negative = IsNegative();
    const uint64_t limit = static_cast<uint64_t>(INT64_MAX) + (negative ? 1 : 0);
    if (!IsSpecial() && IsWord() && word_ <= limit)
      return negative ? static_cast<int64_t>(0 - word_) : static_cast<int64_t>(word_);
    if (fits) *fits = false;
    return negative && !IsSpecial() ? INT64_MIN : INT64_MAX;
  }
  bool FitsInt16() const;
  // Decimal digits with "-" in front when negative; a special state prints its magnitude.
  CEString ToString() const;
  // An optional leading "-" and at least one decimal digit, nothing else. On any other text returns
  // false and leaves the value unchanged. A number too long for the 16-bit limb count gives the
  // overflow state.
  bool FromString(const CEString& text);

  // Stream body: the flags byte as held, int32 limb count, the limbs as uint16, least significant
  // first. Read fails through the reader's status on a count the stream cannot hold.
  void Write(ZQWriteFile& file) const;
  bool Read(ZQReadFile& file);

  bool IsZero() const;  // an ordinary value of magnitude 0
  // The negative flag set and the magnitude not 0.
  bool IsNegative() const { return (flags_ & kNegativeFlag) != 0 && !MagnitudeIsZero(); }
  bool IsSpecial() const { return (flags_ & kStateMask) != 0; }
  SpecialState State() const { return static_cast<SpecialState>((flags_ & kStateMask) >> 1); }
  uint8_t Flags() const { return flags_; }
  int LimbCount() const;       // 16-bit limbs in use
  uint16_t Limb(int i) const;  // 0 outside the limbs in use
  // The binary gcd, one step per bit: what Gcd gives, far slower on long numbers; kept as the
  // reference Gcd is checked against.
  static ZQBigInteger BinaryGcd(const ZQBigInteger& a, const ZQBigInteger& b);

 private:
  friend ZQBigInteger Gcd(const ZQBigInteger& a, const ZQBigInteger& b);
  friend ZQBigInteger operator+(const ZQBigInteger& a, const ZQBigInteger& b);
  friend ZQBigInteger operator-(const ZQBigInteger& a, const ZQBigInteger& b);
  friend ZQBigInteger operator*(const ZQBigInteger& a, const ZQBigInteger& b);
  using Words = std::vector<uint64_t>;
  struct View {
    const uint64_t* words;
    size_t count;  // at least 1; no zero word on top beyond the first
  };

  View Magnitude() const;
  bool IsWord() const { return words_.empty(); }
  // Both ordinary and one word each: the fast path of sums and products.
  bool IsOrdinaryWordPair(const ZQBigInteger& other) const {
    return ((flags_ | other.flags_) & kStateMask) == 0 && IsWord() && other.IsWord();
  }
  static ZQBigInteger CopyOf(const ZQBigInteger& a);
  void SetMagnitude(Words&& words);
  void SetWord(uint64_t word);
  void Canonicalize();        // drops zero words on top and returns to one word when it fits
  Words& Grow(size_t count);  // the magnitude as at least count words, for work in place
  void MultiplyAddWord(uint64_t factor, uint64_t addend);  // magnitude * factor + addend
  void AddSigned(const ZQBigInteger& other, bool flip);
  static ZQBigInteger GcdMagnitudes(const ZQBigInteger& a, const ZQBigInteger& b);

  void SetNegative(bool negative);
  void SetState(SpecialState state);
  void Normalize();
  bool MagnitudeIsZero() const { return IsWord() && word_ == 0; }
  void SetOverflow() { SetState(kOverflow); }

  // Bit 0 negative, bits 1-3 special state; bits 4-7 are kept as read and otherwise ignored.
  uint8_t flags_ = 0;
  // Read with a limb count of 0: the value is 0 but keeps writing no limbs until it changes.
  bool noLimbs_ = false;
  uint64_t word_ = 0;  // the magnitude while words_ is empty
  Words words_;        // a magnitude of two or more words, least significant first, top word not 0
};

ZQBigInteger operator+(const ZQBigInteger& a, const ZQBigInteger& b);
ZQBigInteger operator-(const ZQBigInteger& a, const ZQBigInteger& b);
ZQBigInteger operator*(const ZQBigInteger& a, const ZQBigInteger& b);
ZQBigInteger operator/(const ZQBigInteger& a, const ZQBigInteger& b);
ZQBigInteger Gcd(const ZQBigInteger& a, const ZQBigInteger& b);
ZQBigInteger Lcm(const ZQBigInteger& a, const ZQBigInteger& b);
