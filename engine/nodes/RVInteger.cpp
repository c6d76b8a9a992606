// Exact integer nodes: texts, stream body, exact arithmetic, powers and roots; the integer maker.
#include "engine/nodes/RVInteger.h"

#include <vector>

#include "engine/core/WriteStamp.h"
#include "engine/core/ZQBigRational.h"
#include "engine/nodes/FactorList.h"
#include "engine/nodes/IntegerVisitor.h"
#include "engine/nodes/NodeCast.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodeMakers.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/NodePrinting.h"
#include "engine/nodes/RVIndeterminate.h"
#include "engine/nodes/RVRational.h"
#include "engine/nodes/SymScalarArithmetic.h"

namespace {

ZQBigInteger FromInt(int value) {
  if (value >= -32767 && value <= 32766) return ZQBigInteger(static_cast<std::int16_t>(value));
  return ZQBigInteger(value);
}

const RVInteger* AsInteger(const SymScalar& handle) {
  return handle.Node() ? dynamic_cast<const RVInteger*>(handle.Node()) : nullptr;
}

bool IsOneLimb(const ZQBigInteger& n) {
  return !n.IsSpecial() && n.LimbCount() == 1;
}

SymScalar Integer(const ZQBigInteger& value) {
  return SymScalar(new RVInteger(value));
}

}  // namespace

RVInteger::RVInteger(int value) : value_(FromInt(value)) {}

void RVInteger::Write(ZQWriteFile& out) const {
  RValue::Write(out);
  value_.Write(out);
}

void RVInteger::Read(ZQReadFile& in) {
  RValue::Read(in);
  value_.Read(in);
}

std::int32_t RVInteger::TypeCode() const {
  return CodeOf(NodeKind::Integer);
}

ZQReal RVInteger::ComputeValue() const {
  return value_.ToReal();
}

CEString RVInteger::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintInteger(*this);
}

SymScalar RVInteger::Negate() const {
  return Integer(-value_);
}

bool RVInteger::IsMinusOne() const {
  return value_.Compare(ZQBigInteger(-1)) == CompareResult::Equal;
}

bool RVInteger::IsOne() const {
  return value_.Compare(ZQBigInteger(1)) == CompareResult::Equal;
}

bool RVInteger::IsZero() const {
  return value_.IsZero();
}

CompareResult RVInteger::CompareKinds(const RValue& other) const {
  const auto* integer = other.TypeCode() == CodeOf(NodeKind::Integer)
                            ? AsSameFamily<RVInteger, RValue>(*this, other)
                            : nullptr;
  if (integer) return value_.Compare(integer->value_);
  return RValue::CompareKinds(other);
}

SymScalar RVInteger::CancelCommonFactor(SymScalar& other, SymScalar& common, bool flag) const {
  const RVInteger* integer = AsInteger(other);
  if (!integer) return RValue::CancelCommonFactor(other, common, flag);
  const ZQBigInteger g = Gcd(value_, integer->value_);
  if (g.IsZero() || g.IsSpecial()) {
    // Both are 0 (or beyond counting): there is nothing to divide by.
    common = Integer(ZQBigInteger(1));
    return Self();
  }
  const ZQBigInteger reducedOther = integer->value_ / g;
  other = Integer(reducedOther);
  common = Integer(g);
  return Integer(value_ / g);
}

ZQBigInteger RVInteger::IntegerContent() const {
  return value_;
}

void RVInteger::VisitIntegers(IntegerVisitor& visitor) {
  visitor.Inspect(value_);
  if (!visitor.ShouldReplace(value_)) return;
  WriteStamp::Note(this);
  value_ = visitor.Replacement(value_);
  visitor.NoteReplaced();
}

int RVInteger::SignAssumption() const {
  return value_.IsNegative() ? kSignNegative : kSignNonNegative;
}

bool RVInteger::IsSmallInteger() const {
  return value_.FitsInt16();
}

std::int16_t RVInteger::LeadingSign() const {
  return IsNegative() ? -1 : 1;
}

bool RVInteger::SplitNegation(SymScalar& positivePart) const {
  if (IsNegative()) {
    positivePart = Negate();
    return true;
  }
  positivePart = Self();
  return false;
}

SymScalar RVInteger::MultiplyNumber(const SymScalar& other) const {
  if (const RVInteger* integer = AsInteger(other)) return Integer(value_ * integer->value_);
  if (const RVNumeric* number = AsNumeric(other)) return number->MultiplyNumber(Self());
  return Self() * other;
}

SymScalar RVInteger::AddNumber(const SymScalar& other) const {
  if (const RVInteger* integer = AsInteger(other)) return Integer(value_ + integer->value_);
  if (const RVNumeric* number = AsNumeric(other)) return number->AddNumber(Self());
  return Self() + other;
}

SymScalar RVInteger::PowerNumber(const SymScalar& exponent) const {
  const RValue& e = *exponent.Node();
  // An indeterminate exponent leaves nothing to compute: the power node's value would be the
  // base itself by the extended-real rules.
  if (dynamic_cast<const RVIndeterminate*>(&e)) return exponent;
  if (e.IsInfinite()) return RaiseToInfinity(exponent, false);
  if (const RVInteger* integer = AsInteger(exponent)) return PowerInteger(integer->value_);
  if (const auto* rational = dynamic_cast<const RVRational*>(&e))
    return PowerRational(rational->Value());
  return PowerNode(exponent);
}

SymScalar RVInteger::PowerInteger(const ZQBigInteger& n) const {
  if (IsOne() || IsZero()) return Self();
  if (n.IsZero()) return Integer(ZQBigInteger(1));
  if (!IsOneLimb(n)) return PowerNode(Integer(n));
  const ZQBigInteger q = value_.Power(n.Limb(0));
  if (!n.IsNegative()) return Integer(q);
  if (q.Compare(ZQBigInteger(-1)) == CompareResult::Equal ||
      q.Compare(ZQBigInteger(1)) == CompareResult::Equal)
    return Integer(q);
  return FromBigRational(ZQBigRational(ZQBigInteger(1), q));
}

bool RVInteger::SplitRationalPower(const ZQBigInteger& base, const ZQBigRational& exponent,
                                   ZQBigRational& coefficient, std::vector<SymScalar>& roots) {
  const ZQBigInteger& p = exponent.Numerator();
  const ZQBigInteger& q = exponent.Denominator();
  if (!IsOneLimb(p) || !IsOneLimb(q) || q.Compare(ZQBigInteger(1)) != CompareResult::After ||
      base.IsSpecial())
    return false;
  const std::uint32_t bigP = p.Limb(0);
  const std::uint32_t bigQ = q.Limb(0);
  const bool positive = !p.IsNegative();
  // |p| = g*q + e, 0 <= e < q.
  const std::uint32_t g = bigP / bigQ;
  const std::uint32_t e = bigP % bigQ;
  const bool negativeBase = base.IsNegative();
  const ZQBigInteger magnitude = negativeBase ? -base : base;

  // The root part |N|^(e'/q), then the whole part |N|^h (its reciprocal for a negative
  // exponent, whose root part is then taken with q - e).
  const std::uint32_t rootNumerator = positive || e == 0 ? e : bigQ - e;
  const std::uint32_t h = positive || e == 0 ? g : g + 1;
  FactorList factors(magnitude);
  factors.SplitPower(static_cast<std::uint16_t>(rootNumerator), static_cast<std::uint16_t>(bigQ),
                     coefficient, roots);
  if (h != 0) {
    const ZQBigInteger whole = magnitude.Power(static_cast<std::uint16_t>(h));
    coefficient = coefficient * (positive ? ZQBigRational(whole, ZQBigInteger(1))
                                          : ZQBigRational(ZQBigInteger(1), whole));
  }
  if (negativeBase) {
    // -1 itself takes its exponent reduced, as its own power does.
    const SymScalar minusOne = Integer(ZQBigInteger(-1));
    roots.push_back(base.Compare(ZQBigInteger(-1)) == CompareResult::Equal
                        ? static_cast<const RVInteger*>(minusOne.Node())->PowerRational(exponent)
                        : pow(minusOne, SymScalar(new RVRational(exponent))));
  }
  return true;
}

SymScalar RVInteger::PowerRational(const ZQBigRational& exponent) const {
  ZQBigRational reduced = exponent;
  reduced.Normalize();
  const ZQBigInteger& p = reduced.Numerator();
  const ZQBigInteger& q = reduced.Denominator();
  if (p.IsSpecial() || q.IsSpecial() || q.Compare(ZQBigInteger(1)) == CompareResult::Before)
    return PowerNode(SymScalar(new RVRational(exponent)));
  if (q.Compare(ZQBigInteger(1)) == CompareResult::Equal) return PowerInteger(p);
  if (IsZero()) return Self();

  if (IsMinusOne()) {
    if (!IsOneLimb(p) || !IsOneLimb(q)) return PowerNode(SymScalar(new RVRational(reduced)));
    // (-1)^(p/q) depends only on p modulo 2q: bring the exponent into (-1, 2).
    const std::int32_t bigP = p.Limb(0);
    const std::int32_t bigQ = q.Limb(0);
    const std::int32_t turns = bigP > bigQ ? bigP / bigQ : 0;
    const std::int32_t rest = bigP > bigQ ? bigP % bigQ : bigP;
    std::int32_t t = p.IsNegative() ? -rest : rest;
    if (turns % 2 == 1) t += bigQ;
    return pow(Self(), FromBigRational(ZQBigRational(ZQBigInteger(t), ZQBigInteger(bigQ))));
  }

  ZQBigRational coefficient(ZQBigInteger(1), ZQBigInteger(1));
  std::vector<SymScalar> roots;
  if (!SplitRationalPower(value_, reduced, coefficient, roots))
    return PowerNode(SymScalar(new RVRational(reduced)));
  SymScalar result = CoefficientTimes(coefficient, roots);
  if (value_.IsNegative()) result = result.Node()->Normalize();
  return result;
}

SymScalar MakeIntegerNode(int value) {
  return SymScalar(new RVInteger(value), ZQReal(value));
}
