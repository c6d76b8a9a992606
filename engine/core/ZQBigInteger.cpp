// Exact signed integers of any size: arithmetic, division, gcd, decimal text and the stream body.
#include "engine/core/ZQBigInteger.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/QuirelleAssert.h"
#include "engine/core/ZQReadFile.h"
#include "engine/core/ZQWriteFile.h"

namespace {

using Words = std::vector<uint64_t>;
using Wide = unsigned __int128;

// Limbs are 16 bits wide outside; a magnitude of n words has 4(n-1) limbs below its top word.
int LimbsOfWords(const uint64_t* words, size_t count) {
  // The top word counts as many 16-bit pieces as its highest set bit needs: 1 has 63 leading zeros
  // and gives (79 - 63) / 16 = 1, 0x10000 has 47 and gives 2. Zero would come out as 0 limbs by
  // the formula, so it is set to one. The count must be at least 1, since the top word is read.
  uint64_t top = words[count - 1];
  int topLimbs = top == 0 ? 1 : (79 - std::countl_zero(top)) / 16;
  return static_cast<int>(4 * (count - 1)) + topLimbs;
}

// Stops at one word, so zero stays the single word 0 and callers may read the first and last word.
// An empty vector stays empty.
void TrimWords(Words& w) {
  while (w.size() > 1 && w.back() == 0) w.pop_back();
}

// Magnitudes without zero words on top compare by length first.
CompareResult CompareWords(const uint64_t* a, size_t na, const uint64_t* b, size_t nb) {
  // Valid only on trimmed input: {5, 0} would otherwise rank above {7}.
  if (na != nb) return na > nb ? CompareResult::After : CompareResult::Before;
  for (size_t i = na; i-- > 0;) {
    if (a[i] != b[i]) return a[i] > b[i] ? CompareResult::After : CompareResult::Before;
  }
  return CompareResult::Equal;
}

// (high·2^64 + low) / divisor for high < divisor; the remainder through rest.
inline uint64_t DivideWide(uint64_t high, uint64_t low, uint64_t divisor, uint64_t& rest) {
#if defined(__x86_64__)
  uint64_t quotient;
  // The divq instruction raises a divide error when the quotient needs more than 64 bits; high <
  // divisor is what rules that out, so callers must keep to it.
  __asm__("divq %[d]" : "=a"(quotient), "=d"(rest) : [d] "r"(divisor), "a"(low), "d"(high));
  return quotient;
#else
  Wide n = (static_cast<Wide>(high) << 64) | low;
  rest = static_cast<uint64_t>(n % divisor);
  return static_cast<uint64_t>(n / divisor);
#endif
}

// a += b in place; a has at least as many words as b plus one spare word on top for the carry.
void AddWordsInPlace(uint64_t* a, size_t na, const uint64_t* b, size_t nb) {
  unsigned char carry = 0;
  size_t i = 0;
  for (; i < nb; ++i) {
    uint64_t sum;
    unsigned char c1 = __builtin_add_overflow(a[i], b[i], &sum);
    unsigned char c2 = __builtin_add_overflow(sum, static_cast<uint64_t>(carry), &a[i]);
    // At most one of the two additions can wrap: after a[i] + b[i] wraps, the sum is at most 2^64
    // - 2 and takes a carry of 1 without wrapping again.
    carry = c1 | c2;
  }
  // The carry moves up only while a word turns over to 0. A carry out of the last word would be
  // lost, which is why the spare word is required.
  for (; carry != 0 && i < na; ++i) carry = ++a[i] == 0;
}

// a -= b in place for a >= b.
void SubtractWordsInPlace(uint64_t* a, size_t na, const uint64_t* b, size_t nb) {
  unsigned char borrow = 0;
  size_t i = 0;
  for (; i < nb; ++i) {
    uint64_t difference;
    unsigned char b1 = __builtin_sub_overflow(a[i], b[i], &difference);
    unsigned char b2 = __builtin_sub_overflow(difference, static_cast<uint64_t>(borrow), &a[i]);
    borrow = b1 | b2;
  }
  // A word of 0 turns into all ones and passes the borrow on. With a >= b some higher word absorbs
  // it before the end.
  for (; borrow != 0 && i < na; ++i) borrow = a[i]-- == 0;
}

// Schoolbook multiplication: one row per word of the shorter operand, each added into the product
// one word further up. The result is trimmed and shares no storage with the operands, so a number
// may be multiplied by itself.
Words MultiplyWords(const uint64_t* a, size_t na, const uint64_t* b, size_t nb) {
  if (na < nb) {
    std::swap(a, b);
    std::swap(na, nb);
  }
  Words product(na + nb, 0);
  for (size_t j = 0; j < nb; ++j) {
    const uint64_t factor = b[j];
    if (factor == 0) continue;
    uint64_t carry = 0;
    uint64_t* row = product.data() + j;
    for (size_t i = 0; i < na; ++i) {
      // Cannot overflow 128 bits: the largest case is (2^64 - 1)^2 + 2 * (2^64 - 1) = 2^128 - 1.
      Wide column = static_cast<Wide>(a[i]) * factor + row[i] + carry;
      row[i] = static_cast<uint64_t>(column);
      carry = static_cast<uint64_t>(column >> 64);
    }
    // Assigned rather than added, because no earlier row reached this word and it is still 0.
    row[na] = carry;
  }
  TrimWords(product);
  return product;
}

// w := w / divisor in place; returns the remainder.
uint64_t DivideByWord(uint64_t* w, size_t n, uint64_t divisor) {
  // Works from the top word down; the remainder so far is the high part of the next dividend. It
  // stays below the divisor, so each partial quotient fits the place it is stored in.
  QUIRELLE_ASSERT(divisor != 0);
  uint64_t rest = 0;
  if ((divisor >> 32) == 0) {
    // Two native divisions by a 32-bit divisor beat a wide one.
    for (size_t i = n; i-- > 0;) {
      // Each word is taken as two 32-bit halves. Since rest < divisor < 2^32, the shifted rest
      // fits in 64 bits and both partial quotients fit in 32.
      uint64_t high = (rest << 32) | (w[i] >> 32);
      uint64_t qHigh = high / divisor;
      rest = high % divisor;
      uint64_t low = (rest << 32) | (w[i] & 0xFFFFFFFFu);
      uint64_t qLow = low / divisor;
      rest = low % divisor;
      w[i] = (qHigh << 32) | qLow;
    }
  } else {
    for (size_t i = n; i-- > 0;) w[i] = DivideWide(rest, w[i], divisor, rest);
  }
  return rest;
}

// Knuth's Algorithm D (TAOCP vol. 2, 4.3.1) in base 2^64: u has at least as many words as v, v has
// two or more words and no zero word on top.
void DivideWords(const uint64_t* u, size_t nu, const uint64_t* v, size_t n, Words& quotient,
                 Words& remainder) {
  QUIRELLE_ASSERT(nu >= n && n >= 2 && v[n - 1] != 0);
  const size_t m = nu - n;
  // The divisor is shifted until its top bit is set, and the dividend by the same amount. This
  // leaves the quotient unchanged and keeps the estimate from the leading words close to the true
  // digit; the remainder is shifted back at the end.
  const int s = std::countl_zero(v[n - 1]);
  // Shifting by 64 is undefined: the carried-in bits vanish through a mask when s is 0.
  auto high = [s](uint64_t w) { return s == 0 ? 0 : w >> (64 - s); };
  Words vn(n);
  for (size_t i = n - 1; i > 0; --i) vn[i] = (v[i] << s) | high(v[i - 1]);
  vn[0] = v[0] << s;
  // One word longer than u, to take the bits shifted out of its top word and to give the first
  // quotient digit a word above the divisor's length.
  Words un(nu + 1);
  un[nu] = high(u[nu - 1]);
  for (size_t i = nu - 1; i > 0; --i) un[i] = (u[i] << s) | high(u[i - 1]);
  un[0] = u[0] << s;

  const uint64_t top = vn[n - 1];
  const uint64_t second = vn[n - 2];
  quotient.assign(m + 1, 0);
  for (size_t j = m + 1; j-- > 0;) {
    uint64_t qhat;
    uint64_t rhat;
    bool rhatWide = false;  // rhat reached 2^64: the estimate can no longer be too large
    // DivideWide needs its high word below the divisor. When they are equal the digit is set to
    // the largest one, 2^64 - 1, and rhat follows as un[j + n] * 2^64 + un[j + n - 1] - qhat *
    // top, which is un[j + n - 1] + top.
    if (un[j + n] >= top) {
      qhat = ~uint64_t{0};
      rhatWide = __builtin_add_overflow(un[j + n - 1], top, &rhat);
    } else {
      qhat = DivideWide(un[j + n], un[j + n - 1], top, rhat);
    }
    // Checks the estimate against the divisor's second word, lowering it until the two leading
    // divisor words fit. Once rhat passes 2^64 the right-hand side exceeds every possible product,
    // and rhat itself has wrapped, so the comparison must stop.
    while (!rhatWide &&
           static_cast<Wide>(qhat) * second > ((static_cast<Wide>(rhat) << 64) | un[j + n - 2])) {
      --qhat;
      rhatWide = __builtin_add_overflow(rhat, top, &rhat);
    }
    // Subtracts qhat times the divisor from the current window of n + 1 words in one pass; carry
    // belongs to the multiplication and borrow to the subtraction, and both end in the window's
    // top word.
    uint64_t carry = 0;
    unsigned char borrow = 0;
    for (size_t i = 0; i < n; ++i) {
      Wide product = static_cast<Wide>(qhat) * vn[i] + carry;
      carry = static_cast<uint64_t>(product >> 64);
      uint64_t difference;
      unsigned char b1 =
          __builtin_sub_overflow(un[i + j], static_cast<uint64_t>(product), &difference);
      unsigned char b2 =
          __builtin_sub_overflow(difference, static_cast<uint64_t>(borrow), &un[i + j]);
      borrow = b1 | b2;
    }
    uint64_t difference;
    unsigned char b1 = __builtin_sub_overflow(un[j + n], carry, &difference);
    unsigned char b2 =
        __builtin_sub_overflow(difference, static_cast<uint64_t>(borrow), &un[j + n]);
    if ((b1 | b2) != 0) {
      // The estimate was one too large: add the divisor back once.
      --qhat;
      unsigned char c = 0;
      for (size_t i = 0; i < n; ++i) {
        uint64_t sum;
        unsigned char c1 = __builtin_add_overflow(un[i + j], vn[i], &sum);
        unsigned char c2 = __builtin_add_overflow(sum, static_cast<uint64_t>(c), &un[i + j]);
        c = c1 | c2;
      }
      // The carry out of this addition cancels the borrow left by the subtraction, so the window
      // again holds a true remainder below the divisor.
      un[j + n] += c;
    }
    quotient[j] = qhat;
  }
  remainder.resize(n);
  // Undoes the scaling by s. The remainder fills n words of un, and un[n] is read for the bits
  // that move down into the last one. The case s == 0 is kept apart because a shift by 64 is
  // undefined.
  for (size_t i = 0; i < n; ++i) remainder[i] = (un[i] >> s) | (s == 0 ? 0 : un[i + 1] << (64 - s));
  TrimWords(quotient);
  TrimWords(remainder);
}

// For zero this returns 64 times the word count, and ShiftRightWords turns such a shift into the
// single word 0.
size_t TrailingZeroBits(const Words& w) {
  size_t bits = 0;
  for (uint64_t word : w) {
    if (word != 0) return bits + static_cast<size_t>(std::countr_zero(word));
    bits += 64;
  }
  return bits;
}

void ShiftRightWords(Words& w, size_t bits) {
  size_t skip = bits / 64;
  unsigned rest = static_cast<unsigned>(bits % 64);
  if (skip >= w.size()) {
    w.assign(1, 0);
    return;
  }
  // Whole words go first, so the bit shift that follows is below 64. For 70 bits one word is
  // dropped and the rest moves down by 6.
  w.erase(w.begin(), w.begin() + static_cast<std::ptrdiff_t>(skip));
  if (rest != 0) {
    for (size_t i = 0; i + 1 < w.size(); ++i) w[i] = (w[i] >> rest) | (w[i + 1] << (64 - rest));
    w.back() >>= rest;
  }
  TrimWords(w);
}

void ShiftLeftWords(Words& w, size_t bits) {
  size_t skip = bits / 64;
  unsigned rest = static_cast<unsigned>(bits % 64);
  // Without this test a shift by a multiple of 64 would compute word >> 64, which is undefined.
  if (rest != 0) {
    uint64_t carry = 0;
    for (uint64_t& word : w) {
      uint64_t next = word >> (64 - rest);
      word = (word << rest) | carry;
      carry = next;
    }
    if (carry != 0) w.push_back(carry);
  }
  w.insert(w.begin(), skip, 0);
}

// Binary gcd of two odd words.
uint64_t GcdOddWords(uint64_t a, uint64_t b) {
  // Both values stay odd, so their difference is even and its factors of two cannot belong to the
  // gcd. It is never 0 inside the loop, so countr_zero stays below 64. For 9 and 15: 15 - 9 = 6
  // becomes 3, then 9 - 3 = 6 becomes 3, and the gcd is 3.
  while (a != b) {
    if (a > b) std::swap(a, b);
    b -= a;
    b >>= std::countr_zero(b);
  }
  return a;
}

// Binary gcd of two odd values of at most two words.
Wide GcdOddWide(Wide a, Wide b) {
  auto trailingZeros = [](Wide w) {
    uint64_t low = static_cast<uint64_t>(w);
    return low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<uint64_t>(w >> 64));
  };
  while (a != b) {
    if (a > b) std::swap(a, b);
    b -= a;
    b >>= trailingZeros(b);
    // Changes to plain word arithmetic as soon as both values fit, since 128-bit steps cost more.
    if ((a >> 64) == 0 && (b >> 64) == 0)
      return GcdOddWords(static_cast<uint64_t>(a), static_cast<uint64_t>(b));
  }
  return a;
}

uint64_t GcdWord(uint64_t a, uint64_t b) {
  // gcd(0, b) is b, and gcd(0, 0) is 0. Zeros must leave here because shifting by their 64
  // trailing zeros is undefined.
  if (a == 0) return b;
  if (b == 0) return a;
  // The common power of two is taken out and put back at the end: 12 and 18 share one factor of
  // two, the odd parts 3 and 9 have gcd 3, and 3 << 1 is 6.
  int shift = std::min(std::countr_zero(a), std::countr_zero(b));
  return GcdOddWords(a >> std::countr_zero(a), b >> std::countr_zero(b)) << shift;
}

// Euclid's gcd of two values of at most two words.
Wide GcdWide(Wide a, Wide b) {
  while (b != 0) {
    // Tested before each remainder step, so the slow 128-bit division ends once both values fit in
    // one word.
    if ((a >> 64) == 0 && (b >> 64) == 0)
      return GcdWord(static_cast<uint64_t>(a), static_cast<uint64_t>(b));
    const Wide r = a % b;
    a = b;
    b = r;
  }
  return a;
}

// The magnitude times a word.
Words MultiplyByWord(const Words& x, uint64_t m) {
  // One word longer than x and not trimmed: the top word may be 0, and the caller has to trim.
  Words out(x.size() + 1);
  uint64_t carry = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    const Wide t = static_cast<Wide>(x[i]) * m + carry;
    out[i] = static_cast<uint64_t>(t);
    carry = static_cast<uint64_t>(t >> 64);
  }
  out[x.size()] = carry;
  return out;
}

// p*x + q*y for cofactors of one Lehmer step: of opposite signs (or one of them 0), with a
// result that is not negative.
Words CombineWords(const Words& x, int64_t p, const Words& y, int64_t q) {
  Words px = MultiplyByWord(x, static_cast<uint64_t>(p < 0 ? -p : p));
  Words qy = MultiplyByWord(y, static_cast<uint64_t>(q < 0 ? -q : q));
  const size_t n = std::max(px.size(), qy.size());
  // Both products are brought to the same length, so the words can be combined in either
  // direction.
  px.resize(n, 0);
  qy.resize(n, 0);
  // With opposite signs this branch is taken only when one cofactor is 0, so the sum is just the
  // other product and needs no spare word.
  if (p >= 0 && q >= 0) {
    AddWordsInPlace(px.data(), n, qy.data(), n);
  } else if (p >= 0) {
    SubtractWordsInPlace(px.data(), n, qy.data(), n);
  } else {
    // Here p is negative and the result is known not to be negative, so the q product is the
    // larger one and is the one to subtract from.
    SubtractWordsInPlace(qy.data(), n, px.data(), n);
    px = std::move(qy);
  }
  TrimWords(px);
  return px;
}

// The 64 bits of w that start at bit shift; words past the end read as 0. LehmerGcdWords applies
// the same shift to both operands, so that their leading parts stay comparable even when y is
// shorter in bits.
uint64_t TopBits(const Words& w, size_t shift) {
  const size_t word = shift / 64;
  const unsigned bit = static_cast<unsigned>(shift % 64);
  uint64_t low = word < w.size() ? w[word] : 0;
  if (bit == 0) return low;
  const uint64_t high = word + 1 < w.size() ? w[word + 1] : 0;
  return (low >> bit) | (high << (64 - bit));
}

bool IsZeroWords(const Words& w) {
  return w.size() == 1 && w[0] == 0;
}

// x mod y, for y of at least one word and not zero.
Words RemainderWords(const Words& x, const Words& y) {
  if (y.size() == 1) {
    // DivideByWord overwrites its input with the quotient, so it works on a copy.
    Words copy = x;
    return Words(1, DivideByWord(copy.data(), copy.size(), y[0]));
  }
  Words q;
  Words r;
  // DivideWords asks for x to have at least as many words as y; the callers ensure it by ordering
  // the two first.
  DivideWords(x.data(), x.size(), y.data(), y.size(), q, r);
  return r;
}

// Lehmer's gcd (TAOCP vol. 2, 4.5.2, Algorithm L) of two magnitudes that are not zero: the
// leading 62 bits decide many Euclidean steps at once, so a step over the whole numbers costs
// one pass over their words instead of one per bit as in the binary gcd. Polls the cancel hook.
Words LehmerGcdWords(Words x, Words y) {
  std::uint32_t polls = 0;
  for (;;) {
    // Runs on the first pass and on every sixteenth after it, so even a short gcd polls once.
    if ((polls++ & 15u) == 0) AlgebraCancel::CheckCancel();
    // Everything below relies on x >= y: the zero test on y alone, the size test on x alone, and
    // the remainder steps.
    if (CompareWords(x.data(), x.size(), y.data(), y.size()) == CompareResult::Before)
      std::swap(x, y);
    if (IsZeroWords(y)) return x;
    if (x.size() <= 2) {
      auto wide = [](const Words& w) {
        return w.size() == 1 ? Wide{w[0]} : (static_cast<Wide>(w[1]) << 64) | w[0];
      };
      const Wide g = GcdWide(wide(x), wide(y));
      Words out{static_cast<uint64_t>(g), static_cast<uint64_t>(g >> 64)};
      TrimWords(out);
      return out;
    }
    // With different word counts the leading bits of y may hold little or nothing, so one real
    // division brings the two closer first.
    if (y.size() < x.size()) {
      Words r = RemainderWords(x, y);
      x = std::move(y);
      y = std::move(r);
      continue;
    }
    const size_t bits = 64 * (x.size() - 1) + static_cast<size_t>(64 - std::countl_zero(x.back()));
    // Both windows are cut at the same bit. The top one has 62 bits, which leaves room in int64_t
    // for the cofactors added to it below. More than two words are present here, so shift is
    // positive.
    const size_t shift = bits - 62;
    auto a = static_cast<int64_t>(TopBits(x, shift));
    auto b = static_cast<int64_t>(TopBits(y, shift));
    // The cofactors express the simulated pair through the whole numbers: a stands for A*x + B*y
    // and b for C*x + D*y. They start as the identity.
    int64_t A = 1;
    int64_t B = 0;
    int64_t C = 0;
    int64_t D = 1;
    // a and b are truncated, so the true quotient lies between the two computed here. Only when
    // both agree is it certain, and the step is applied. Starting from 100 and 30, 101 / 30 and
    // 100 / 31 both give 3, leaving A, B, C, D = 0, 1, 1, -3 with a = 30, b = 10. Next 30 / 11 = 2
    // and 31 / 7 = 4 differ, and the loop ends. The loop condition keeps both divisors from being
    // 0.
    while (b + C != 0 && b + D != 0) {
      const int64_t q = (a + A) / (b + C);
      if (q != (a + B) / (b + D)) break;
      int64_t t = A - q * C;
      A = C;
      C = t;
      t = B - q * D;
      B = D;
      D = t;
      t = a - q * b;
      a = b;
      b = t;
    }
    // No step was certain, so the cofactors are still the identity and combining would change
    // nothing; a full division guarantees progress.
    if (B == 0) {
      Words r = RemainderWords(x, y);
      x = std::move(y);
      y = std::move(r);
      continue;
    }
    // Both combinations need the old x and y, so neither may be overwritten before the second is
    // computed. In the example above they give y and x - 3*y.
    Words nx = CombineWords(x, A, y, B);
    Words ny = CombineWords(x, C, y, D);
    x = std::move(nx);
    y = std::move(ny);
  }
}

// The largest power of ten in a word, for decimal text nineteen digits at a time.
constexpr uint64_t kTenPow19 = 10000000000000000000ull;

// No number of fewer decimal digits reaches 65535 limbs (10^315652 < 2^1048560).
constexpr size_t kDigitsBelowLimbLimit = 315000;

}  // namespace

ZQBigInteger::ZQBigInteger() = default;

// The negation is done in int, where 32768 fits, so -32768 keeps its exact magnitude.
ZQBigInteger::ZQBigInteger(int16_t value)
    : flags_(value < 0 ? kNegativeFlag : 0),
      word_(static_cast<uint16_t>(value < 0 ? -static_cast<int>(value) : value)) {}

ZQBigInteger::ZQBigInteger(uint16_t magnitude, bool negative)
    : flags_(negative ? kNegativeFlag : 0), word_(magnitude) {}

ZQBigInteger::ZQBigInteger(int value)
    : flags_(value < 0 ? kNegativeFlag : 0),
      // Unsigned negation keeps INT_MIN exact.
      word_(value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value)) {}

ZQBigInteger ZQBigInteger::FromInt64(int64_t value) {
  ZQBigInteger result;
  result.flags_ = value < 0 ? kNegativeFlag : 0;
  // Unsigned negation keeps INT64_MIN exact.
  result.word_ = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return result;
}

// The view points into this object and holds only until the magnitude changes: SetWord,
// SetMagnitude, Grow and Canonicalize can all invalidate it.
ZQBigInteger::View ZQBigInteger::Magnitude() const {
  return IsWord() ? View{&word_, 1} : View{words_.data(), words_.size()};
}

// Establishes the one-word form, the value in word_ and words_ empty. A longer magnitude lives in
// words_ with word_ at 0. Sign and state are left alone.
void ZQBigInteger::SetWord(uint64_t word) {
  word_ = word;
  words_.clear();
}

// Takes over the storage and picks the form by trimmed length; an empty vector counts as zero.
// Sign, state and noLimbs_ remain the caller's concern.
void ZQBigInteger::SetMagnitude(Words&& words) {
  TrimWords(words);
  if (words.size() <= 1) {
    SetWord(words.empty() ? 0 : words[0]);
  } else {
    words_ = std::move(words);
    word_ = 0;
  }
}

// Returns to the one-word form after an operation has shortened the magnitude. Comparison goes by
// word count first and relies on this.
void ZQBigInteger::Canonicalize() {
  if (IsWord()) return;
  TrimWords(words_);
  if (words_.size() == 1) SetWord(words_[0]);
}

// Moves the value into words_ and pads it with zero words, so that in-place arithmetic has room
// for a carry. The result may break the canonical form, so Canonicalize or Normalize must follow.
ZQBigInteger::Words& ZQBigInteger::Grow(size_t count) {
  if (IsWord()) {
    words_.assign(1, word_);
    word_ = 0;
  }
  if (words_.size() < count) words_.resize(count, 0);
  return words_;
}

void ZQBigInteger::SetNegative(bool negative) {
  flags_ = static_cast<uint8_t>((flags_ & ~kNegativeFlag) | (negative ? kNegativeFlag : 0));
}

// Replaces only the state bits. Sign and magnitude stay, so a number that becomes special still
// carries its old digits.
void ZQBigInteger::SetState(SpecialState state) {
  flags_ = static_cast<uint8_t>((flags_ & ~kStateMask) | ((state << 1) & kStateMask));
}

// Closing step of the arithmetic: the shortest form, no limb-free mark, and no sign on zero.
// Without the last one, -0 and 0 would compare as different.
void ZQBigInteger::Normalize() {
  Canonicalize();
  noLimbs_ = false;
  if (MagnitudeIsZero()) SetNegative(false);
}

bool ZQBigInteger::IsZero() const {
  return !IsSpecial() && MagnitudeIsZero();
}

int ZQBigInteger::LimbCount() const {
  // A number read from a stream with no limbs at all reports 0 and is written back that way; an
  // ordinary zero has one limb.
  if (noLimbs_) return 0;
  View m = Magnitude();
  return LimbsOfWords(m.words, m.count);
}

uint16_t ZQBigInteger::Limb(int i) const {
  if (i < 0 || i >= LimbCount()) return 0;
  View m = Magnitude();
  // Four limbs share a word, lowest first: limb 5 is in word 1, shifted down by 16. Indexes out of
  // range have already given 0.
  return static_cast<uint16_t>(m.words[static_cast<size_t>(i) / 4] >> (16 * (i % 4)));
}

CompareResult ZQBigInteger::CompareMagnitude(const ZQBigInteger& other) const {
  View a = Magnitude();
  View b = other.Magnitude();
  return CompareWords(a.words, a.count, b.words, b.count);
}

CompareResult ZQBigInteger::Compare(const ZQBigInteger& other) const {
  // Special states compare by state alone, without regard to sign or digits, and two numbers in
  // the same state are equal.
  if (IsSpecial() || other.IsSpecial()) {
    if (State() == other.State()) return CompareResult::Equal;
    return State() > other.State() ? CompareResult::After : CompareResult::Before;
  }
  bool negative = IsNegative();
  if (negative != other.IsNegative())
    return negative ? CompareResult::Before : CompareResult::After;
  const CompareResult magnitude = CompareMagnitude(other);
  // Of two negative numbers the one with the larger magnitude comes first.
  if (negative) return ReversedComparison(magnitude);
  return magnitude;
}

CompareResult ZQBigInteger::Compare(int value) const {
  // A special value ranks after every int, whatever its sign flag says.
  if (IsSpecial()) return CompareResult::After;
  bool negative = IsNegative();
  // Any magnitude of more than 32 bits lies beyond every int.
  if (!IsWord() || (word_ >> 32) != 0)
    return negative ? CompareResult::Before : CompareResult::After;
  int64_t self = static_cast<int64_t>(word_);
  if (negative) self = -self;
  return CompareOrdered<int64_t>(self, value);
}

void ZQBigInteger::Add(const ZQBigInteger& other) {
  AddSigned(other, false);
}

void ZQBigInteger::Subtract(const ZQBigInteger& other) {
  AddSigned(other, true);
}

// this + other, or this - other when flip is set (the other's sign flipped unless it is zero).
void ZQBigInteger::AddSigned(const ZQBigInteger& other, bool flip) {
  // Short path for two ordinary one-word numbers. The other's word and sign are read before
  // anything is written, so adding a number to itself works. For 5 - 8 the signs differ and 5 < 8,
  // so the magnitude becomes 8 - 5 = 3 with the flipped sign, -3.
  if (IsOrdinaryWordPair(other)) {
    const uint64_t b = other.word_;
    const bool otherNegative = b != 0 && ((other.flags_ & kNegativeFlag) != 0) != flip;
    const bool negative = IsNegative();
    noLimbs_ = false;
    if (negative == otherNegative) {
      SetNegative(negative);
      uint64_t sum;
      if (__builtin_add_overflow(word_, b, &sum)) {
        // The wrapped sum is the low word and the carry is the high one.
        words_ = {sum, 1};
        word_ = 0;
      } else {
        word_ = sum;
      }
    } else if (word_ >= b) {
      word_ -= b;
    } else {
      word_ = b - word_;
      SetNegative(otherNegative);
    }
    // IsWord has to be asked too: after a carry word_ is also 0, but the value is in words_ and
    // keeps its sign.
    if (word_ == 0 && IsWord()) SetNegative(false);
    return;
  }
  // A special left operand stays as it is; otherwise the right operand's state is taken over and
  // the digits stay.
  if (IsSpecial()) return;
  if (other.IsSpecial()) {
    SetState(other.State());
    return;
  }
  // In-place work on words_ would change the other operand while it is being read, so a number
  // combined with itself goes through a copy.
  if (&other == this) {
    const ZQBigInteger copy = other;
    AddSigned(copy, flip);
    return;
  }
  const bool otherNegative = other.IsNegative() != (flip && !other.MagnitudeIsZero());
  const bool negative = IsNegative();
  noLimbs_ = false;
  View a = Magnitude();
  View b = other.Magnitude();
  if (negative == otherNegative) {
    SetNegative(negative);
    // One word more than the longer operand, the spare word AddWordsInPlace requires.
    size_t count = std::max(a.count, b.count) + 1;
    // Only an operand already at the limit can push the sum beyond it, since a carry adds at most
    // one limb. Smaller operands are added in place without a check.
    if (std::max(LimbsOfWords(a.words, a.count), LimbsOfWords(b.words, b.count)) >= kMaxLimbs) {
      // A carry past the limb count must leave the value as it was.
      Words sum(a.words, a.words + a.count);
      sum.resize(count, 0);
      AddWordsInPlace(sum.data(), sum.size(), b.words, b.count);
      TrimWords(sum);
      if (LimbsOfWords(sum.data(), sum.size()) > kMaxLimbs) {
        SetOverflow();
        return;
      }
      SetMagnitude(std::move(sum));
    } else {
      Words& sum = Grow(count);
      AddWordsInPlace(sum.data(), sum.size(), b.words, b.count);
    }
  } else if (CompareWords(a.words, a.count, b.words, b.count) != CompareResult::Before) {
    // This magnitude is the larger or equal one, so the difference keeps its sign; an equal pair
    // gives 0, and Normalize removes the sign.
    Words& difference = Grow(a.count);
    SubtractWordsInPlace(difference.data(), difference.size(), b.words, b.count);
  } else {
    // The other magnitude is larger: the subtraction runs the opposite way on a copy, and the
    // result takes the other's effective sign.
    Words difference(b.words, b.words + b.count);
    SubtractWordsInPlace(difference.data(), difference.size(), a.words, a.count);
    SetMagnitude(std::move(difference));
    SetNegative(otherNegative);
  }
  Normalize();
}

void ZQBigInteger::Multiply(const ZQBigInteger& other) {
  if (IsOrdinaryWordPair(other)) {
    // At most eight limbs: the limb count cannot overflow.
    const bool negative = IsNegative() != other.IsNegative();
    noLimbs_ = false;
    uint64_t product;
    if (__builtin_mul_overflow(word_, other.word_, &product)) {
      // The product is formed in full before words_ and word_ are written, as the other operand
      // may be this very object.
      Wide wide = static_cast<Wide>(word_) * other.word_;
      words_ = {static_cast<uint64_t>(wide), static_cast<uint64_t>(wide >> 64)};
      word_ = 0;
    } else {
      word_ = product;
    }
    SetNegative(negative && !MagnitudeIsZero());
    return;
  }
  if (IsSpecial()) return;
  if (other.IsSpecial()) {
    SetState(other.State());
    return;
  }
  View a = Magnitude();
  View b = other.Magnitude();
  // A product has at most as many limbs as its factors together, so no check is needed after
  // multiplying. The test goes by that bound and not by the product: a sum equal to the limit
  // already counts as overflow.
  if (LimbsOfWords(a.words, a.count) + LimbsOfWords(b.words, b.count) >= kMaxLimbs) {
    SetOverflow();
    return;
  }
  const bool negative = IsNegative() != other.IsNegative();
  noLimbs_ = false;
  // The views are read to the end before SetMagnitude replaces the storage, so squaring in place
  // works.
  SetMagnitude(MultiplyWords(a.words, a.count, b.words, b.count));
  SetNegative(negative);
  Normalize();
}

// Magnitude := magnitude * factor + addend. Sign, state, noLimbs_ and the limb limit are not
// looked at; callers handle them.
void ZQBigInteger::MultiplyAddWord(uint64_t factor, uint64_t addend) {
  if (IsWord()) {
    // Fits in 128 bits even at the extremes: (2^64 - 1)^2 + (2^64 - 1) is below 2^128.
    Wide value = static_cast<Wide>(word_) * factor + addend;
    if ((value >> 64) == 0) {
      word_ = static_cast<uint64_t>(value);
    } else {
      words_ = {static_cast<uint64_t>(value), static_cast<uint64_t>(value >> 64)};
      word_ = 0;
    }
    return;
  }
  uint64_t carry = addend;
  for (uint64_t& word : words_) {
    Wide column = static_cast<Wide>(word) * factor + carry;
    word = static_cast<uint64_t>(column);
    carry = static_cast<uint64_t>(column >> 64);
  }
  if (carry != 0) words_.push_back(carry);
  Canonicalize();
}

void ZQBigInteger::MultiplySmall(uint16_t factor) {
  if (IsSpecial()) return;
  // Cleared before the limit test, because LimbCount reports 0 while the mark is set.
  noLimbs_ = false;
  if (LimbCount() >= kMaxLimbs) {
    // A carry past the limb count must leave the value as it was: look before changing anything.
    ZQBigInteger scaled = *this;
    scaled.MultiplyAddWord(factor, 0);
    if (scaled.LimbCount() > kMaxLimbs) {
      SetOverflow();
      return;
    }
    *this = std::move(scaled);
  } else {
    // Below the limit a 16-bit factor adds at most one limb, so the result cannot pass it.
    MultiplyAddWord(factor, 0);
  }
  Normalize();
}

// Divides the magnitude and keeps the sign, so it rounds toward zero, and the remainder is that of
// the magnitude: -7 by 2 gives -3 and 1. A zero divisor returns false and leaves the undefined
// state, unless the number was special already, in which case it keeps its state.
bool ZQBigInteger::DivideSmall(uint16_t divisor, uint16_t& remainder) {
  remainder = 0;
  if (divisor == 0) {
    SetWord(0);
    noLimbs_ = false;
    SetNegative(false);
    if (!IsSpecial()) SetState(kUndefined);
    return false;
  }
  if (divisor == 1) return true;
  if (IsWord()) {
    remainder = static_cast<uint16_t>(word_ % divisor);
    word_ /= divisor;
  } else {
    remainder = static_cast<uint16_t>(DivideByWord(words_.data(), words_.size(), divisor));
  }
  Normalize();
  return true;
}

bool ZQBigInteger::DivMod(const ZQBigInteger& divisor, ZQBigInteger& quotient,
                          ZQBigInteger& remainder) const {
  // A special operand becomes the quotient and the other operand the remainder; when both are
  // special the dividend's state wins. The copies are needed because either output may be one of
  // the operands.
  if (IsSpecial() || divisor.IsSpecial()) {
    ZQBigInteger dividendCopy = *this;
    ZQBigInteger divisorCopy = divisor;
    if (IsSpecial()) {
      remainder = divisorCopy;
      quotient = dividendCopy;
    } else {
      remainder = dividendCopy;
      quotient = divisorCopy;
    }
    return true;
  }
  if (divisor.MagnitudeIsZero()) {
    // Only the quotient is written here; the remainder keeps what it held.
    quotient = ZQBigInteger();
    quotient.SetState(kUndefined);
    return false;
  }
  const bool dividendNegative = IsNegative();
  const bool divisorNegative = divisor.IsNegative();
  View u = Magnitude();
  View v = divisor.Magnitude();
  // The outputs may alias the operands: everything is computed before either is written.
  Words q;
  Words r;
  uint64_t qWord = 0;
  uint64_t rWord = 0;
  bool inWords = false;
  if (IsWord()) {
    if (divisor.IsWord()) {
      qWord = word_ / v.words[0];
      // Two one-word operands need no vectors at all.
      rWord = word_ % v.words[0];
    } else {
      // The divisor has more words, so the quotient is 0 and the whole dividend is the remainder.
      rWord = word_;
    }
  } else if (v.count == 1) {
    q.assign(u.words, u.words + u.count);
    rWord = DivideByWord(q.data(), q.size(), v.words[0]);
    inWords = true;
  } else if (CompareWords(u.words, u.count, v.words, v.count) == CompareResult::Before) {
    r.assign(u.words, u.words + u.count);
    inWords = true;
  } else {
    DivideWords(u.words, u.count, v.words, v.count, q, r);
    inWords = true;
  }
  if (inWords) {
    // Fills in whichever part the branches above left empty: the quotient 0 when the dividend was
    // smaller, or the one-word remainder.
    if (q.empty()) q.push_back(qWord);
    if (r.empty()) r.push_back(rWord);
  }
  // Clears an old state as well as the sign; an output that was special before would otherwise
  // stay special.
  quotient.flags_ = 0;
  if (inWords) {
    quotient.SetMagnitude(std::move(q));
  } else {
    quotient.SetWord(qWord);
  }
  // Division rounds toward zero and the remainder follows the dividend, so that dividend =
  // quotient * divisor + remainder holds: -7 by 2 gives -3 and -1.
  quotient.SetNegative(dividendNegative != divisorNegative);
  quotient.Normalize();
  remainder.flags_ = 0;
  if (inWords) {
    remainder.SetMagnitude(std::move(r));
  } else {
    remainder.SetWord(rWord);
  }
  remainder.SetNegative(dividendNegative);
  remainder.Normalize();
  return true;
}

ZQBigInteger ZQBigInteger::Power(uint16_t exponent) const {
  // Also the answer for a zero or special base, and it makes sure the search below finds a set
  // bit.
  if (exponent == 0) return ZQBigInteger(static_cast<int16_t>(1));
  ZQBigInteger result = *this;
  int bit = 15;
  while ((exponent & (1u << bit)) == 0) --bit;
  // Square and multiply from the bit below the highest: for 13, binary 1101, the result runs
  // through x^3, x^6 and x^13. An overflow on the way sticks, since Multiply leaves a special
  // number alone.
  for (--bit; bit >= 0; --bit) {
    result.Multiply(result);
    if (exponent & (1u << bit)) result.Multiply(*this);
  }
  return result;
}

ZQBigInteger ZQBigInteger::operator-() const {
  ZQBigInteger result = *this;
  // Zero keeps its flags, so negating it does not create a negative zero.
  if (!MagnitudeIsZero()) result.flags_ ^= kNegativeFlag;
  return result;
}

ZQBigInteger ZQBigInteger::Binomial(int k) const {
  if (IsSpecial()) return *this;
  // The upper argument must fit in one limb, that is, stay at or below 65535; anything larger
  // gives the overflow state.
  if (LimbCount() > 1) {
    ZQBigInteger result = *this;
    result.SetOverflow();
    return result;
  }
  int n = Limb(0);
  if (IsNegative()) n = -n;
  // Zero for k outside 0 to n, and so for every negative n.
  if (k < 0 || n < k) return ZQBigInteger();
  // C(n, k) = C(n, n - k), so the shorter product is used. For C(6, 4), k becomes 2 and p goes 6 /
  // 1 = 6, then 6 * 5 / 2 = 15.
  if (k > n / 2) k = n - k;
  ZQBigInteger p(static_cast<int16_t>(1));
  for (int i = 0; i < k; ++i) {
    uint16_t rest = 0;
    p.MultiplySmall(static_cast<uint16_t>(n - i));
    p.DivideSmall(static_cast<uint16_t>(i + 1), rest);  // exact: p is C(n, i + 1) now
  }
  return p;
}

ZQReal ZQBigInteger::ToReal() const {
  if (IsSpecial()) return ZQReal(ZQReal::Indeterminate);
  // One word converts rounded once by the hardware.
  if (IsWord()) {
    const ZQReal magnitude(static_cast<double>(word_));
    return IsNegative() ? -magnitude : magnitude;
  }
  return QuotientToReal(*this, ZQBigInteger(1));
}

ZQReal ZQBigInteger::QuotientToReal(const ZQBigInteger& numerator,
                                    const ZQBigInteger& denominator) {
  if (numerator.IsSpecial() || denominator.IsSpecial()) return ZQReal(ZQReal::Indeterminate);
  const bool negative = numerator.IsNegative() != denominator.IsNegative();
  if (denominator.MagnitudeIsZero()) {
    // 0 / 0 is indeterminate; otherwise a zero denominator gives an infinity with the numerator's
    // sign.
    if (numerator.MagnitudeIsZero()) return ZQReal(ZQReal::Indeterminate);
    return ZQReal(numerator.IsNegative() ? ZQReal::MinusInfinity : ZQReal::PlusInfinity);
  }
  if (numerator.MagnitudeIsZero()) return ZQReal(0.0);
  const View a = numerator.Magnitude();
  const View b = denominator.Magnitude();
  auto bitLength = [](const View& v) {
    return static_cast<int64_t>(64 * v.count) - std::countl_zero(v.words[v.count - 1]);
  };
  // Scale the numerator or the denominator by a power of two so that the integer quotient q has 63
  // or 64 bits: the quotient is then q * 2^-shift plus a remainder that only decides ties.
  const int64_t shift = 63 - (bitLength(a) - bitLength(b));
  Words u(a.words, a.words + a.count);
  Words v(b.words, b.words + b.count);
  if (shift > 0) ShiftLeftWords(u, static_cast<size_t>(shift));
  if (shift < 0) ShiftLeftWords(v, static_cast<size_t>(-shift));
  uint64_t q;
  bool inexact;
  if (v.size() == 1) {
    // The quotient has at most 64 bits by the choice of shift, so after the division it is
    // entirely in u[0].
    const uint64_t rest = DivideByWord(u.data(), u.size(), v[0]);
    q = u[0];
    inexact = rest != 0;
  } else {
    Words quotient;
    Words remainder;
    DivideWords(u.data(), u.size(), v.data(), v.size(), quotient, remainder);
    QUIRELLE_ASSERT(quotient.size() == 1);
    q = quotient[0];
    inexact = remainder.size() > 1 || remainder[0] != 0;
  }
  // For 1 / 3 the bit lengths are 1 and 2, so shift is 64 and q = 2^64 / 3 = 0x5555555555555555.
  // Its top bit is 62, which gives exponent -2, and 1 / 3 indeed lies between 1/4 and 1/2.
  const int top = 63 - std::countl_zero(q);  // 62 or 63
  const int64_t exponent = top - shift;      // the quotient lies in [2^exponent, 2^(exponent+1))
  const ZQReal infinity(negative ? ZQReal::MinusInfinity : ZQReal::PlusInfinity);
  if (exponent > 1023) return infinity;
  // Below 2^-1022 the doubles are subnormal and keep fewer significant bits; so the rounding is
  // done once here at the right width rather than again in ldexp.
  const int64_t precision = exponent >= -1022 ? 53 : exponent + 1075;
  const int64_t drop = top + 1 - precision;  // at least 10
  // The value is below half the smallest subnormal and rounds to zero.
  if (drop > 64) return ZQReal(0.0);
  // A shift by 64 is undefined, and in that case every bit of q is dropped anyway.
  uint64_t mantissa = drop == 64 ? 0 : q >> drop;
  const bool half = ((q >> (drop - 1)) & 1) != 0;
  const bool below = drop >= 2 && (q & ((uint64_t{1} << (drop - 1)) - 1)) != 0;
  // Round to nearest, ties to even. It is a tie only if the dropped bits are exactly a half and
  // the division left nothing over. In 1 / 3 the dropped half bit is 0, so the mantissa stays.
  if (half && (below || inexact || (mantissa & 1) != 0)) ++mantissa;
  const double magnitude =
      std::ldexp(static_cast<double>(mantissa), static_cast<int>(drop - shift));
  // Rounding up can carry a value just under 2^1024 over the largest double.
  if (std::isinf(magnitude)) return infinity;
  return ZQReal(negative ? -magnitude : magnitude);
}

int ZQBigInteger::ToInt(bool* fits) const {
  if (fits) *fits = true;
  const bool negative = IsNegative();
  // The negative side reaches one further, so -2147483648 fits; its negation is done unsigned
  // because +2147483648 is no int.
  if (!IsSpecial() && IsWord() && word_ <= static_cast<uint64_t>(INT_MAX) + (negative ? 1 : 0))
    return negative ? static_cast<int>(0u - static_cast<uint32_t>(word_)) : static_cast<int>(word_);
  if (fits) *fits = false;
  // Out of range saturates toward the sign, and special values give INT_MAX. Callers that must
  // tell these from real results need the fits flag.
  return negative && !IsSpecial() ? INT_MIN : INT_MAX;
}

bool ZQBigInteger::FitsInt16() const {
  // Tests the magnitude alone, so the accepted range is symmetric, -32767 to 32767.
  return !IsSpecial() && IsWord() && word_ < 32768;
}

CEString ZQBigInteger::ToString() const {
  // Nineteen digits at a time from the least significant end; only the top chunk has no padding.
  CEString reversed;
  auto appendDigits = [&reversed](uint64_t chunk, size_t width) {
    size_t written = 0;
    // Runs at least once, so zero prints as one digit. The width pads inner chunks: a chunk of 5
    // below a higher one must appear as eighteen zeros and a 5.
    do {
      reversed.push_back(static_cast<wchar_t>(L'0' + chunk % 10));
      chunk /= 10;
      ++written;
    } while (chunk != 0 || written < width);
  };
  if (IsWord()) {
    appendDigits(word_, 0);
  } else {
    Words work = words_;
    while (work.size() > 1) {
      uint64_t chunk = DivideByWord(work.data(), work.size(), kTenPow19);
      TrimWords(work);
      appendDigits(chunk, 19);
    }
    // The last word may have twenty digits, as it can exceed 10^19; width 0 prints it as it is,
    // without leading zeros.
    appendDigits(work[0], 0);
  }
  if (IsNegative()) reversed.push_back(L'-');
  return CEString(reversed.rbegin(), reversed.rend());
}

bool ZQBigInteger::FromString(const CEString& text) {
  size_t start = !text.empty() && text[0] == L'-' ? 1 : 0;
  // Rejects the empty text and a lone minus sign. On every false return the number keeps its old
  // value.
  if (start == text.size()) return false;
  for (size_t i = start; i < text.size(); ++i) {
    if (text[i] < L'0' || text[i] > L'9') return false;
  }
  // From the most significant end, the first group taking the odd digits. Only a text long enough
  // to pass the limb count goes four digits at a time, so that it overflows where it always did.
  const size_t digitCount = text.size() - start;
  const bool mayOverflow = digitCount >= kDigitsBelowLimbLimit;
  const size_t groupSize = mayOverflow ? 4 : 19;
  ZQBigInteger value;
  size_t i = start;
  // The odd digits go first so that all later groups are full: 21 digits are read as 2 and then
  // 19.
  size_t group = digitCount % groupSize;
  if (group == 0) group = groupSize;
  while (i < text.size() && !value.IsSpecial()) {
    uint64_t digits = 0;
    uint64_t scale = 1;
    for (size_t end = i + group; i < end; ++i) {
      digits = digits * 10 + static_cast<uint64_t>(text[i] - L'0');
      // At most 10^19, which still fits in 64 bits.
      scale *= 10;
    }
    if (mayOverflow) {
      // MultiplySmall checks the limb limit and MultiplyAddWord does not, so only the short texts
      // may take the other branch. Overflow ends the loop, and the call still returns true with
      // the number in the overflow state.
      value.MultiplySmall(10000);
      if (value.IsSpecial()) break;
      value.Add(ZQBigInteger(static_cast<uint16_t>(digits), false));
    } else {
      value.MultiplyAddWord(scale, digits);
    }
    group = groupSize;
  }
  if (!value.IsSpecial()) {
    // Set only at the end, because the digits are gathered as a magnitude; Normalize then turns
    // "-0" into 0.
    value.SetNegative(start == 1);
    value.Normalize();
  }
  *this = std::move(value);
  return true;
}

void ZQBigInteger::Write(ZQWriteFile& file) const {
  // The layout is the flags byte, the limb count, then the limbs with the low byte first. It comes
  // from shifts, so the machine's byte order does not matter, and a count of 0 ends the record.
  const int limbs = LimbCount();
  file.WriteByte(flags_);
  file.WriteInt(static_cast<int32_t>(limbs));
  if (limbs == 0) return;
  View m = Magnitude();
  std::vector<uint8_t> bytes(2 * static_cast<size_t>(limbs));
  for (size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<uint8_t>(m.words[i / 8] >> (8 * (i % 8)));
  file.Write(bytes.data(), static_cast<int32_t>(bytes.size()));
}

bool ZQBigInteger::Read(ZQReadFile& file) {
  uint8_t flags = file.ReadByte();
  int32_t count = file.ReadCount(2);
  if (!file.Failed() && count > kMaxLimbs) file.Fail(ZQReadError::BadCount);
  if (file.Failed()) {
    *this = ZQBigInteger();
    return false;
  }
  // Four limbs to a word, rounded up: 5 limbs need 2 words. No limbs give an empty vector, which
  // SetMagnitude takes as zero.
  Words words((static_cast<size_t>(count) + 3) / 4, 0);
  if (count > 0) {
    std::vector<uint8_t> bytes(2 * static_cast<size_t>(count));
    if (!file.Read(bytes.data(), static_cast<int32_t>(bytes.size()))) {
      *this = ZQBigInteger();
      return false;
    }
    for (size_t i = 0; i < bytes.size(); ++i)
      words[i / 8] |= static_cast<uint64_t>(bytes[i]) << (8 * (i % 8));
  }
  flags_ = flags;
  // Leading zero limbs never come from a writer; dropping them keeps comparisons right.
  SetMagnitude(std::move(words));
  // Remembers an empty limb list, so that Write reproduces the count of 0.
  noLimbs_ = count == 0;
  return true;
}

// The copy of the left operand, cheaper while it is one word.
ZQBigInteger ZQBigInteger::CopyOf(const ZQBigInteger& a) {
  // The one-word case copies the plain fields and never touches the vector.
  if (!a.IsWord()) return a;
  ZQBigInteger result;
  result.flags_ = a.flags_;
  result.noLimbs_ = a.noLimbs_;
  result.word_ = a.word_;
  return result;
}

ZQBigInteger operator+(const ZQBigInteger& a, const ZQBigInteger& b) {
  ZQBigInteger result = ZQBigInteger::CopyOf(a);
  result.Add(b);
  return result;
}

ZQBigInteger operator-(const ZQBigInteger& a, const ZQBigInteger& b) {
  ZQBigInteger result = ZQBigInteger::CopyOf(a);
  result.Subtract(b);
  return result;
}

ZQBigInteger operator*(const ZQBigInteger& a, const ZQBigInteger& b) {
  ZQBigInteger result;
  // Multiply already covers special operands and a one-word left side, for which the copy is
  // cheap.
  if (a.IsWord() || a.IsSpecial() || b.IsSpecial()) {
    result = ZQBigInteger::CopyOf(a);
    result.Multiply(b);
    return result;
  }
  // A product of many words: skip the copy of the left operand's words.
  ZQBigInteger::View x = a.Magnitude();
  ZQBigInteger::View y = b.Magnitude();
  if (LimbsOfWords(x.words, x.count) + LimbsOfWords(y.words, y.count) >= ZQBigInteger::kMaxLimbs) {
    // Same outcome as Multiply on overflow: the left operand's digits with the overflow state.
    result = a;
    result.SetOverflow();
    return result;
  }
  result.flags_ = a.flags_;
  result.SetMagnitude(MultiplyWords(x.words, x.count, y.words, y.count));
  result.SetNegative(a.IsNegative() != b.IsNegative());
  result.Normalize();
  return result;
}

ZQBigInteger operator/(const ZQBigInteger& a, const ZQBigInteger& b) {
  ZQBigInteger quotient;
  ZQBigInteger remainder;
  // The return value can be ignored, since division by zero shows in the quotient's undefined
  // state.
  a.DivMod(b, quotient, remainder);
  return quotient;
}

ZQBigInteger ZQBigInteger::GcdMagnitudes(const ZQBigInteger& a, const ZQBigInteger& b) {
  ZQBigInteger result;
  if (a.IsWord() && b.IsWord()) {
    result.word_ = GcdWord(a.word_, b.word_);
    return result;
  }
  if (a.MagnitudeIsZero() || b.MagnitudeIsZero()) {
    const ZQBigInteger& other = a.MagnitudeIsZero() ? b : a;
    // Two one-word operands have already returned, so the nonzero one is in the long form and
    // copying words_ is enough. The sign is left out, as a gcd is never negative.
    result.words_ = other.words_;
    return result;
  }
  View va = a.Magnitude();
  View vb = b.Magnitude();
  result.SetMagnitude(
      LehmerGcdWords(Words(va.words, va.words + va.count), Words(vb.words, vb.words + vb.count)));
  return result;
}

ZQBigInteger ZQBigInteger::BinaryGcd(const ZQBigInteger& a, const ZQBigInteger& b) {
  if (a.IsSpecial()) return a;
  if (b.IsSpecial()) return b;
  ZQBigInteger result;
  if (a.IsWord() && b.IsWord()) {
    result.word_ = GcdWord(a.word_, b.word_);
    return result;
  }
  if (a.MagnitudeIsZero() || b.MagnitudeIsZero()) {
    const ZQBigInteger& other = a.MagnitudeIsZero() ? b : a;
    result.words_ = other.words_;
    return result;
  }
  View va = a.Magnitude();
  View vb = b.Magnitude();
  Words x(va.words, va.words + va.count);
  Words y(vb.words, vb.words + vb.count);
  // Binary gcd: strip the common power of two, then subtract the smaller odd value from the larger;
  // a remainder step first when the lengths differ by much, and one word once both fit.
  size_t shift = std::min(TrailingZeroBits(x), TrailingZeroBits(y));
  ShiftRightWords(x, TrailingZeroBits(x));
  ShiftRightWords(y, TrailingZeroBits(y));
  for (;;) {
    if (x.size() <= 2 && y.size() <= 2) {
      auto wide = [](const Words& w) {
        return w.size() == 1 ? Wide{w[0]} : (static_cast<Wide>(w[1]) << 64) | w[0];
      };
      Wide g = GcdOddWide(wide(x), wide(y));
      x.assign({static_cast<uint64_t>(g), static_cast<uint64_t>(g >> 64)});
      TrimWords(x);
      break;
    }
    const CompareResult order = CompareWords(x.data(), x.size(), y.data(), y.size());
    if (order == CompareResult::Equal) break;
    if (order == CompareResult::After) std::swap(x, y);  // now x < y
    // With y at least two words longer, subtracting would take very many rounds; one division
    // brings it below x at once.
    if (y.size() > x.size() + 1) {
      Words q;
      Words r;
      if (x.size() == 1) {
        r.assign(1, DivideByWord(y.data(), y.size(), x[0]));
      } else {
        DivideWords(y.data(), y.size(), x.data(), x.size(), q, r);
      }
      if (r.size() == 1 && r[0] == 0) break;  // x divides y; x is odd, so no power of two is lost
      y = std::move(r);
    } else {
      SubtractWordsInPlace(y.data(), y.size(), x.data(), x.size());
      TrimWords(y);
    }
    // The difference of two odd numbers is even, and a remainder may be, so the twos are removed
    // to make y odd again. Neither is 0 here, because equal values and a zero remainder have left
    // the loop.
    ShiftRightWords(y, TrailingZeroBits(y));
  }
  ShiftLeftWords(x, shift);
  result.SetMagnitude(std::move(x));
  return result;
}

ZQBigInteger Gcd(const ZQBigInteger& a, const ZQBigInteger& b) {
  // Special states have no divisors: they pass through as they are.
  if (a.IsSpecial()) return a;
  if (b.IsSpecial()) return b;
  return ZQBigInteger::GcdMagnitudes(a, b);
}

ZQBigInteger Lcm(const ZQBigInteger& a, const ZQBigInteger& b) {
  if (a.IsSpecial()) return a;
  if (b.IsSpecial()) return b;
  // A factor of 1 returns the other operand without a gcd or a division.
  if (a.Compare(1) == CompareResult::Equal) return b;
  if (b.Compare(1) == CompareResult::Equal) return a;
  // gcd(0, 0) is 0; the multiple is 0 whenever either operand is.
  if (a.IsZero() || b.IsZero()) return ZQBigInteger();
  // Dividing before multiplying keeps the intermediate value no larger than the result, so it
  // cannot overflow needlessly: for 4 and 6, 4 / 2 = 2 and 2 * 6 = 12.
  return (a / Gcd(a, b)) * b;
}
