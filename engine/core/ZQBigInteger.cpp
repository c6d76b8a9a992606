// Exact signed integers of any size: arithmetic, division, gcd, decimal text and the stream body.
#include "engine/core/ZQBigInteger.h"

#include <algorithm>
#include <climits>

#include "engine/core/ZQReadFile.h"
#include "engine/core/ZQWriteFile.h"

namespace {

constexpr uint32_t kBase = 65536;

// Magnitude shifts by a number of bits, used by the binary gcd.
void ShiftRight(std::vector<uint16_t>& a, size_t bits) {
  size_t limbs = bits / 16;
  unsigned rest = static_cast<unsigned>(bits % 16);
  if (limbs >= a.size()) {
    a.assign(1, 0);
    return;
  }
  a.erase(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(limbs));
  if (rest != 0) {
    for (size_t i = 0; i < a.size(); ++i) {
      uint32_t high = i + 1 < a.size() ? a[i + 1] : 0;
      a[i] = static_cast<uint16_t>(((high << 16) | a[i]) >> rest);
    }
  }
  while (a.size() > 1 && a.back() == 0) a.pop_back();
}

void ShiftLeft(std::vector<uint16_t>& a, size_t bits) {
  size_t limbs = bits / 16;
  unsigned rest = static_cast<unsigned>(bits % 16);
  if (rest != 0) {
    uint16_t carry = 0;
    for (uint16_t& limb : a) {
      uint32_t wide = static_cast<uint32_t>(limb) << rest;
      limb = static_cast<uint16_t>(wide | carry);
      carry = static_cast<uint16_t>(wide >> 16);
    }
    if (carry != 0) a.push_back(carry);
  }
  a.insert(a.begin(), limbs, 0);
}

size_t TrailingZeroBits(const std::vector<uint16_t>& a) {
  size_t bits = 0;
  for (uint16_t limb : a) {
    if (limb == 0) {
      bits += 16;
      continue;
    }
    while ((limb & 1) == 0) {
      limb >>= 1;
      ++bits;
    }
    break;
  }
  return bits;
}

bool IsOneLimbs(const std::vector<uint16_t>& a) {
  return a.size() == 1 && a[0] == 1;
}

}  // namespace

ZQBigInteger::ZQBigInteger() : limbs_(1, 0) {}

ZQBigInteger::ZQBigInteger(int16_t value)
    : flags_(value < 0 ? kNegativeFlag : 0),
      limbs_(1, static_cast<uint16_t>(value < 0 ? -static_cast<int>(value) : value)) {}

ZQBigInteger::ZQBigInteger(uint16_t magnitude, bool negative)
    : flags_(negative ? kNegativeFlag : 0), limbs_(1, magnitude) {}

ZQBigInteger::ZQBigInteger(int value) : flags_(value < 0 ? kNegativeFlag : 0) {
  // Unsigned negation keeps INT_MIN exact.
  uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  limbs_ = {static_cast<uint16_t>(magnitude & 0xFFFF), static_cast<uint16_t>(magnitude >> 16)};
  Normalize();
}

// A value read with no limbs counts as zero everywhere.
const ZQBigInteger::Limbs& ZQBigInteger::Magnitude(const ZQBigInteger& x) {
  static const Limbs kZero(1, 0);
  return x.limbs_.empty() ? kZero : x.limbs_;
}

int ZQBigInteger::CompareLimbs(const Limbs& a, const Limbs& b) {
  if (a.size() != b.size()) return a.size() > b.size() ? 1 : 2;
  for (size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] > b[i] ? 1 : 2;
  }
  return 0;
}

void ZQBigInteger::Trim(Limbs& limbs) {
  while (limbs.size() > 1 && limbs.back() == 0) limbs.pop_back();
}

void ZQBigInteger::AddMagnitude(Limbs& a, const Limbs& b) {
  if (a.size() < b.size()) a.resize(b.size(), 0);
  uint32_t carry = 0;
  size_t i = 0;
  for (; i < b.size(); ++i) {
    uint32_t sum = static_cast<uint32_t>(a[i]) + b[i] + carry;
    a[i] = static_cast<uint16_t>(sum);
    carry = sum >> 16;
  }
  for (; carry != 0 && i < a.size(); ++i) {
    uint32_t sum = static_cast<uint32_t>(a[i]) + carry;
    a[i] = static_cast<uint16_t>(sum);
    carry = sum >> 16;
  }
  if (carry != 0) a.push_back(1);
}

void ZQBigInteger::SubtractMagnitude(Limbs& a, const Limbs& b) {
  uint32_t borrow = 0;
  size_t i = 0;
  for (; i < b.size(); ++i) {
    uint32_t take = static_cast<uint32_t>(b[i]) + borrow;
    borrow = a[i] < take ? 1 : 0;
    a[i] = static_cast<uint16_t>(a[i] + (borrow << 16) - take);
  }
  for (; borrow != 0 && i < a.size(); ++i) {
    borrow = a[i] == 0 ? 1 : 0;
    a[i] = static_cast<uint16_t>(a[i] - 1);
  }
  Trim(a);
}

void ZQBigInteger::SetNegative(bool negative) {
  flags_ = static_cast<uint8_t>((flags_ & ~kNegativeFlag) | (negative ? kNegativeFlag : 0));
}

void ZQBigInteger::SetState(SpecialState state) {
  flags_ = static_cast<uint8_t>((flags_ & ~kStateMask) | ((state << 1) & kStateMask));
}

bool ZQBigInteger::MagnitudeIsZero() const {
  return limbs_.empty() || (limbs_.size() == 1 && limbs_[0] == 0);
}

void ZQBigInteger::Normalize() {
  if (limbs_.empty()) limbs_.push_back(0);
  Trim(limbs_);
  if (MagnitudeIsZero()) SetNegative(false);
}

bool ZQBigInteger::IsZero() const {
  return !IsSpecial() && MagnitudeIsZero();
}

bool ZQBigInteger::IsNegative() const {
  return (flags_ & kNegativeFlag) != 0 && !MagnitudeIsZero();
}

uint16_t ZQBigInteger::Limb(int i) const {
  return i >= 0 && i < LimbCount() ? limbs_[static_cast<size_t>(i)] : 0;
}

int ZQBigInteger::CompareMagnitude(const ZQBigInteger& other) const {
  return CompareLimbs(Magnitude(*this), Magnitude(other));
}

int ZQBigInteger::Compare(const ZQBigInteger& other) const {
  if (IsSpecial() || other.IsSpecial()) {
    if (State() == other.State()) return 0;
    return State() > other.State() ? 1 : 2;
  }
  bool negative = IsNegative();
  if (negative != other.IsNegative()) return negative ? 2 : 1;
  int magnitude = CompareMagnitude(other);
  if (negative && magnitude != 0) return magnitude == 1 ? 2 : 1;
  return magnitude;
}

int ZQBigInteger::Compare(int value) const {
  if (IsSpecial()) return 1;
  const Limbs& mag = Magnitude(*this);
  bool negative = IsNegative();
  if (mag.size() > 2) return negative ? 2 : 1;
  int64_t self = mag[0] | (mag.size() > 1 ? static_cast<int64_t>(mag[1]) << 16 : 0);
  if (negative) self = -self;
  if (self == value) return 0;
  return self > value ? 1 : 2;
}

void ZQBigInteger::Add(const ZQBigInteger& other) {
  if (IsSpecial()) return;
  if (other.IsSpecial()) {
    SetState(other.State());
    return;
  }
  Limbs b = Magnitude(other);  // a copy, so that x.Add(x) works
  bool otherNegative = other.IsNegative();
  bool negative = IsNegative();
  if (limbs_.empty()) limbs_.push_back(0);
  if (negative == otherNegative) {
    SetNegative(negative);
    if (std::max(limbs_.size(), b.size()) >= static_cast<size_t>(kMaxLimbs)) {
      Limbs sum = limbs_;
      AddMagnitude(sum, b);
      if (sum.size() > static_cast<size_t>(kMaxLimbs)) {
        SetOverflow();
        return;
      }
      limbs_ = std::move(sum);
    } else {
      AddMagnitude(limbs_, b);
    }
  } else if (CompareLimbs(limbs_, b) != 2) {
    SubtractMagnitude(limbs_, b);
  } else {
    SubtractMagnitude(b, limbs_);
    limbs_ = std::move(b);
    SetNegative(otherNegative);
  }
  Normalize();
}

void ZQBigInteger::Subtract(const ZQBigInteger& other) {
  Add(-other);
}

void ZQBigInteger::Multiply(const ZQBigInteger& other) {
  if (IsSpecial()) return;
  if (other.IsSpecial()) {
    SetState(other.State());
    return;
  }
  const Limbs& a = Magnitude(*this);
  const Limbs& b = Magnitude(other);
  if (a.size() + b.size() >= static_cast<size_t>(kMaxLimbs)) {
    SetOverflow();
    return;
  }
  Limbs product(a.size() + b.size(), 0);
  for (size_t j = 0; j < b.size(); ++j) {
    uint32_t carry = 0;
    uint32_t factor = b[j];
    if (factor == 0) continue;
    for (size_t i = 0; i < a.size(); ++i) {
      uint32_t column = a[i] * factor + product[i + j] + carry;
      product[i + j] = static_cast<uint16_t>(column);
      carry = column >> 16;
    }
    product[j + a.size()] = static_cast<uint16_t>(carry);
  }
  bool negative = IsNegative() != other.IsNegative();
  limbs_ = std::move(product);
  SetNegative(negative);
  Normalize();
}

void ZQBigInteger::MultiplySmall(uint16_t factor) {
  if (IsSpecial()) return;
  if (limbs_.empty()) limbs_.push_back(0);
  uint32_t carry = 0;
  if (limbs_.size() >= static_cast<size_t>(kMaxLimbs)) {
    // A final carry would not fit: look before changing anything.
    for (uint16_t limb : limbs_) carry = (static_cast<uint32_t>(limb) * factor + carry) >> 16;
    if (carry != 0) {
      SetOverflow();
      return;
    }
  }
  carry = 0;
  for (uint16_t& limb : limbs_) {
    uint32_t column = static_cast<uint32_t>(limb) * factor + carry;
    limb = static_cast<uint16_t>(column);
    carry = column >> 16;
  }
  if (carry != 0) limbs_.push_back(static_cast<uint16_t>(carry));
  Normalize();
}

bool ZQBigInteger::DivideSmall(uint16_t divisor, uint16_t& remainder) {
  remainder = 0;
  if (divisor == 0) {
    limbs_.assign(1, 0);
    SetNegative(false);
    if (!IsSpecial()) SetState(kUndefined);
    return false;
  }
  if (divisor == 1) return true;
  uint32_t rest = 0;
  for (size_t i = limbs_.size(); i-- > 0;) {
    uint32_t current = (rest << 16) | limbs_[i];
    limbs_[i] = static_cast<uint16_t>(current / divisor);
    rest = current % divisor;
  }
  remainder = static_cast<uint16_t>(rest);
  Normalize();
  return true;
}

namespace {

// Knuth's Algorithm D on magnitudes: u has at least as many limbs as v, v has two or more limbs
// and no leading zero.
void DivideLimbs(const std::vector<uint16_t>& u, const std::vector<uint16_t>& v,
                 std::vector<uint16_t>& quotient, std::vector<uint16_t>& remainder) {
  const size_t n = v.size();
  const size_t m = u.size() - n;
  const uint32_t d = kBase / (static_cast<uint32_t>(v[n - 1]) + 1);
  std::vector<uint16_t> un(u);
  un.push_back(0);
  std::vector<uint16_t> vn(v);
  if (d != 1) {
    uint32_t carry = 0;
    for (size_t i = 0; i < u.size(); ++i) {
      uint32_t column = un[i] * d + carry;
      un[i] = static_cast<uint16_t>(column);
      carry = column >> 16;
    }
    un[u.size()] = static_cast<uint16_t>(carry);
    carry = 0;
    for (size_t i = 0; i < n; ++i) {
      uint32_t column = vn[i] * d + carry;
      vn[i] = static_cast<uint16_t>(column);
      carry = column >> 16;
    }
  }
  const uint64_t top = vn[n - 1];
  const uint64_t second = vn[n - 2];
  quotient.assign(m + 1, 0);
  for (size_t j = m + 1; j-- > 0;) {
    uint64_t numerator = (static_cast<uint64_t>(un[j + n]) << 16) | un[j + n - 1];
    uint64_t qhat;
    uint64_t rhat;
    if (un[j + n] == top) {
      qhat = kBase - 1;
      rhat = numerator - qhat * top;
    } else {
      qhat = numerator / top;
      rhat = numerator % top;
    }
    while (rhat < kBase && qhat * second > ((rhat << 16) | un[j + n - 2])) {
      --qhat;
      rhat += top;
    }
    int64_t borrow = 0;
    uint64_t carry = 0;
    for (size_t i = 0; i < n; ++i) {
      uint64_t product = qhat * vn[i] + carry;
      carry = product >> 16;
      int64_t t = static_cast<int64_t>(un[i + j]) - static_cast<int64_t>(product & 0xFFFF) - borrow;
      un[i + j] = static_cast<uint16_t>(t);
      borrow = t < 0 ? 1 : 0;
    }
    int64_t t = static_cast<int64_t>(un[j + n]) - static_cast<int64_t>(carry) - borrow;
    un[j + n] = static_cast<uint16_t>(t);
    if (t < 0) {
      // The estimate was one too large: add the divisor back once.
      --qhat;
      uint32_t c = 0;
      for (size_t i = 0; i < n; ++i) {
        uint32_t sum = static_cast<uint32_t>(un[i + j]) + vn[i] + c;
        un[i + j] = static_cast<uint16_t>(sum);
        c = sum >> 16;
      }
      un[j + n] = static_cast<uint16_t>(un[j + n] + c);
    }
    quotient[j] = static_cast<uint16_t>(qhat);
  }
  remainder.assign(un.begin(), un.begin() + static_cast<std::ptrdiff_t>(n));
  uint32_t rest = 0;
  for (size_t i = n; i-- > 0;) {
    uint32_t current = (rest << 16) | remainder[i];
    remainder[i] = static_cast<uint16_t>(current / d);
    rest = current % d;
  }
}

}  // namespace

bool ZQBigInteger::DivMod(const ZQBigInteger& divisor, ZQBigInteger& quotient,
                          ZQBigInteger& remainder) const {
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
    quotient = ZQBigInteger();
    quotient.SetState(kUndefined);
    return false;
  }
  const Limbs& u = Magnitude(*this);
  const Limbs& v = Magnitude(divisor);
  Limbs q;
  Limbs r;
  if (v.size() == 1) {
    ZQBigInteger work = *this;
    uint16_t rest = 0;
    work.DivideSmall(v[0], rest);
    q = std::move(work.limbs_);
    r.assign(1, rest);
  } else if (u.size() < v.size()) {
    q.assign(1, 0);
    r = u;
  } else {
    DivideLimbs(u, v, q, r);
  }
  bool dividendNegative = IsNegative();
  bool divisorNegative = divisor.IsNegative();
  quotient.flags_ = 0;
  quotient.limbs_ = std::move(q);
  quotient.SetNegative(dividendNegative != divisorNegative);
  quotient.Normalize();
  remainder.flags_ = 0;
  remainder.limbs_ = std::move(r);
  remainder.SetNegative(dividendNegative);
  remainder.Normalize();
  return true;
}

ZQBigInteger ZQBigInteger::Power(uint16_t exponent) const {
  if (exponent == 0) return ZQBigInteger(static_cast<int16_t>(1));
  ZQBigInteger result = *this;
  int bit = 15;
  while ((exponent & (1u << bit)) == 0) --bit;
  for (--bit; bit >= 0; --bit) {
    result.Multiply(result);
    if (exponent & (1u << bit)) result.Multiply(*this);
  }
  return result;
}

ZQBigInteger ZQBigInteger::operator-() const {
  ZQBigInteger result = *this;
  if (!MagnitudeIsZero()) result.flags_ ^= kNegativeFlag;
  return result;
}

ZQBigInteger ZQBigInteger::Binomial(int k) const {
  if (IsSpecial()) return *this;
  if (limbs_.size() > 1) {
    ZQBigInteger result = *this;
    result.SetOverflow();
    return result;
  }
  int n = Limb(0);
  if (IsNegative()) n = -n;
  if (k < 0 || n < k) return ZQBigInteger();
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
  // A special state has no numeric value, and more than 60 limbs leave the double range.
  if (IsSpecial() || limbs_.size() > 60) return ZQReal(ZQReal::Indeterminate);
  ZQReal sum(0.0);
  ZQReal scale(1.0);
  for (uint16_t limb : limbs_) {
    sum = sum + ZQReal(static_cast<double>(limb)) * scale;
    scale = scale * ZQReal(static_cast<double>(kBase));
  }
  return IsNegative() ? -sum : sum;
}

int ZQBigInteger::ToInt(bool* fits) const {
  if (fits) *fits = true;
  const Limbs& mag = Magnitude(*this);
  bool negative = IsNegative();
  int64_t value = 0;
  bool inRange = !IsSpecial() && mag.size() <= 2;
  if (inRange) {
    value = mag[0] | (mag.size() > 1 ? static_cast<int64_t>(mag[1]) << 16 : 0);
    if (negative) value = -value;
    inRange = value >= INT_MIN && value <= INT_MAX;
  }
  if (inRange) return static_cast<int>(value);
  if (fits) *fits = false;
  return negative && !IsSpecial() ? INT_MIN : INT_MAX;
}

bool ZQBigInteger::FitsInt16() const {
  if (IsSpecial()) return false;
  return limbs_.empty() || (limbs_.size() == 1 && limbs_[0] < 32768);
}

CEString ZQBigInteger::ToString() const {
  ZQBigInteger work = *this;
  work.flags_ = 0;
  work.Normalize();
  CEString reversed;
  do {
    uint16_t digits = 0;
    work.DivideSmall(10000, digits);
    for (int i = 0; i < 4; ++i) {
      reversed.push_back(static_cast<wchar_t>(L'0' + digits % 10));
      digits = static_cast<uint16_t>(digits / 10);
    }
  } while (!work.MagnitudeIsZero());
  while (reversed.size() > 1 && reversed.back() == L'0') reversed.pop_back();
  if (IsNegative()) reversed.push_back(L'-');
  return CEString(reversed.rbegin(), reversed.rend());
}

bool ZQBigInteger::FromString(const CEString& text) {
  size_t start = !text.empty() && text[0] == L'-' ? 1 : 0;
  if (start == text.size()) return false;
  for (size_t i = start; i < text.size(); ++i) {
    if (text[i] < L'0' || text[i] > L'9') return false;
  }
  // Four digits at a time from the most significant end; the first group takes the odd digits.
  ZQBigInteger value;
  size_t i = start;
  size_t group = (text.size() - start) % 4;
  if (group == 0) group = 4;
  while (i < text.size() && !value.IsSpecial()) {
    uint32_t digits = 0;
    for (size_t end = i + group; i < end; ++i) digits = digits * 10 + (text[i] - L'0');
    value.MultiplySmall(10000);
    if (value.IsSpecial()) break;
    Limbs addend(1, static_cast<uint16_t>(digits));
    if (value.limbs_.size() >= static_cast<size_t>(kMaxLimbs)) {
      value.Add(ZQBigInteger(static_cast<uint16_t>(digits), false));
    } else {
      AddMagnitude(value.limbs_, addend);
    }
    group = 4;
  }
  if (!value.IsSpecial()) {
    value.SetNegative(start == 1);
    value.Normalize();
  }
  *this = std::move(value);
  return true;
}

void ZQBigInteger::Write(ZQWriteFile& file) const {
  file.WriteByte(flags_);
  file.WriteInt(static_cast<int32_t>(limbs_.size()));
  std::vector<uint8_t> bytes(2 * limbs_.size());
  for (size_t i = 0; i < limbs_.size(); ++i) {
    bytes[2 * i] = static_cast<uint8_t>(limbs_[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<uint8_t>(limbs_[i] >> 8);
  }
  if (!bytes.empty()) file.Write(bytes.data(), static_cast<int32_t>(bytes.size()));
}

bool ZQBigInteger::Read(ZQReadFile& file) {
  uint8_t flags = file.ReadByte();
  int32_t count = file.ReadCount(2);
  if (!file.Failed() && count > kMaxLimbs) file.Fail(ZQReadError::BadCount);
  if (file.Failed()) {
    *this = ZQBigInteger();
    return false;
  }
  Limbs limbs(static_cast<size_t>(count));
  if (count > 0) {
    std::vector<uint8_t> bytes(2 * limbs.size());
    if (!file.Read(bytes.data(), static_cast<int32_t>(bytes.size()))) {
      *this = ZQBigInteger();
      return false;
    }
    for (size_t i = 0; i < limbs.size(); ++i)
      limbs[i] = static_cast<uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    // Leading zero limbs never come from a writer; dropping them keeps comparisons right.
    Trim(limbs);
  }
  flags_ = flags;
  limbs_ = std::move(limbs);
  return true;
}

ZQBigInteger operator+(const ZQBigInteger& a, const ZQBigInteger& b) {
  ZQBigInteger result = a;
  result.Add(b);
  return result;
}

ZQBigInteger operator-(const ZQBigInteger& a, const ZQBigInteger& b) {
  ZQBigInteger result = a;
  result.Subtract(b);
  return result;
}

ZQBigInteger operator*(const ZQBigInteger& a, const ZQBigInteger& b) {
  ZQBigInteger result = a;
  result.Multiply(b);
  return result;
}

ZQBigInteger operator/(const ZQBigInteger& a, const ZQBigInteger& b) {
  ZQBigInteger quotient;
  ZQBigInteger remainder;
  a.DivMod(b, quotient, remainder);
  return quotient;
}

ZQBigInteger ZQBigInteger::GcdMagnitudes(const ZQBigInteger& a, const ZQBigInteger& b) {
  Limbs x = Magnitude(a);
  Limbs y = Magnitude(b);
  ZQBigInteger result;
  if (IsOneLimbs(y)) {
    result.limbs_ = std::move(y);
    return result;
  }
  if (CompareLimbs(x, Limbs(1, 0)) == 0) {
    result.limbs_ = std::move(y);
    return result;
  }
  if (CompareLimbs(y, Limbs(1, 0)) == 0 || IsOneLimbs(x)) {
    result.limbs_ = std::move(x);
    return result;
  }
  // Binary gcd: strip the common power of two, then subtract the smaller odd value from the larger.
  size_t shift = std::min(TrailingZeroBits(x), TrailingZeroBits(y));
  ShiftRight(x, TrailingZeroBits(x));
  ShiftRight(y, TrailingZeroBits(y));
  for (;;) {
    int order = CompareLimbs(x, y);
    if (order == 0) break;
    if (order == 1) std::swap(x, y);
    SubtractMagnitude(y, x);
    ShiftRight(y, TrailingZeroBits(y));
  }
  ShiftLeft(x, shift);
  result.limbs_ = std::move(x);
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
  if (a.Compare(1) == 0) return b;
  if (b.Compare(1) == 0) return a;
  // gcd(0, 0) is 0; the multiple is 0 whenever either operand is.
  if (a.IsZero() || b.IsZero()) return ZQBigInteger();
  return (a / Gcd(a, b)) * b;
}
