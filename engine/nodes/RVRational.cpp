// Exact fraction nodes: texts, stream body, exact arithmetic and powers, floor and ceiling.
#include "engine/nodes/RVRational.h"

#include <vector>

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/NodePrinting.h"
#include "engine/nodes/RVIndeterminate.h"
#include "engine/nodes/RVInteger.h"
#include "engine/nodes/SymScalarArithmetic.h"

namespace {

const RVInteger* RationalAsInteger(const SymScalar& handle) {
  return handle.Node() ? dynamic_cast<const RVInteger*>(handle.Node()) : nullptr;
}

const RVRational* AsRational(const SymScalar& handle) {
  return handle.Node() ? dynamic_cast<const RVRational*>(handle.Node()) : nullptr;
}

SymScalar RationalInteger(const ZQBigInteger& value) {
  return SymScalar(new RVInteger(value));
}

ZQBigRational Whole(const ZQBigInteger& n) {
  return ZQBigRational(n, ZQBigInteger(1));
}

}  // namespace

void RVRational::Write(ZQWriteFile& out) const {
  RValue::Write(out);
  value_.Write(out);
}

void RVRational::Read(ZQReadFile& in) {
  RValue::Read(in);
  value_.Read(in);
}

std::int32_t RVRational::TypeCode() const {
  return CodeOf(NodeKind::Rational);
}

ZQReal RVRational::ComputeValue() const {
  // The quotient rounded once: the numerator's and denominator's own values may overflow or lose
  // the ratio's bits.
  return ZQBigInteger::QuotientToReal(value_.Numerator(), value_.Denominator());
}

CEString RVRational::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintRational(*this);
}

SymScalar RVRational::Negate() const {
  // Already in lowest terms: the negated parts are taken as they are.
  ZQBigRational negated;
  negated.Numerator() = -value_.Numerator();
  negated.Denominator() = value_.Denominator();
  return SymScalar(new RVRational(negated));
}

bool RVRational::IsOneHalf() const {
  return value_.Numerator().Compare(ZQBigInteger(1)) == CompareResult::Equal &&
         value_.Denominator().Compare(ZQBigInteger(2)) == CompareResult::Equal;
}

bool RVRational::IsMinusOneHalf() const {
  return value_.Numerator().Compare(ZQBigInteger(-1)) == CompareResult::Equal &&
         value_.Denominator().Compare(ZQBigInteger(2)) == CompareResult::Equal;
}

CompareResult RVRational::CompareKinds(const RValue& other) const {
  const auto* rational = other.TypeCode() == CodeOf(NodeKind::Rational)
                             ? dynamic_cast<const RVRational*>(&other)
                             : nullptr;
  if (rational) return value_.Compare(rational->value_);
  return RValue::CompareKinds(other);
}

ZQBigInteger RVRational::DenominatorContent() const {
  return value_.Denominator();
}

int RVRational::SignAssumption() const {
  return value_.Numerator().IsNegative() ? kSignNegative : kSignNonNegative;
}

void RVRational::SplitNumDen(SymScalar& numerator, SymScalar& denominator, int) const {
  numerator = RationalInteger(value_.Numerator());
  denominator = RationalInteger(value_.Denominator());
}

std::int16_t RVRational::LeadingSign() const {
  return IsNegative() ? -1 : 1;
}

bool RVRational::SplitNegation(SymScalar& positivePart) const {
  if (IsNegative()) {
    positivePart = Negate();
    return true;
  }
  positivePart = Self();
  return false;
}

SymScalar RVRational::MultiplyNumber(const SymScalar& other) const {
  const RValue& o = *other.Node();
  if (o.IsInfinite()) return IsNegative() ? o.Negate() : other;
  if (const RVInteger* integer = RationalAsInteger(other))
    return FromBigRational(value_ * Whole(integer->Value()));
  if (const RVRational* rational = AsRational(other))
    return FromBigRational(value_ * rational->value_);
  if (const RVNumeric* number = AsNumeric(other)) return number->MultiplyNumber(Self());
  return Self() * other;
}

SymScalar RVRational::AddNumber(const SymScalar& other) const {
  if (const RVInteger* integer = RationalAsInteger(other)) {
    ZQBigRational sum = value_;
    sum.AddInteger(integer->Value());
    return FromBigRational(sum);
  }
  if (const RVRational* rational = AsRational(other))
    return FromBigRational(value_ + rational->value_);
  if (const RVNumeric* number = AsNumeric(other)) return number->AddNumber(Self());
  return Self() + other;
}

SymScalar RVRational::PowerNumber(const SymScalar& exponent) const {
  const RValue& e = *exponent.Node();
  if (dynamic_cast<const RVIndeterminate*>(&e)) return exponent;
  if (e.IsInfinite()) return RaiseToInfinity(exponent, false);
  if (const RVInteger* integer = RationalAsInteger(exponent)) return PowerInteger(integer->Value());
  if (const RVRational* rational = AsRational(exponent)) return PowerRational(rational->value_);
  return PowerNode(exponent);
}

SymScalar RVRational::PowerInteger(const ZQBigInteger& n) const {
  if (n.IsSpecial() || n.LimbCount() != 1) return PowerNode(RationalInteger(n));
  const std::uint16_t k = n.Limb(0);
  const ZQBigInteger p = value_.Numerator().Power(k);
  const ZQBigInteger q = value_.Denominator().Power(k);
  return FromBigRational(n.IsNegative() ? ZQBigRational(q, p) : ZQBigRational(p, q));
}

SymScalar RVRational::PowerRational(const ZQBigRational& exponent) const {
  ZQBigRational r = exponent;
  r.Normalize();
  if (r.Denominator().Compare(ZQBigInteger(1)) == CompareResult::Equal)
    return PowerInteger(r.Numerator());
  // a^r * b^(-r): both roots reduced like integer roots, their exact parts multiplied.
  ZQBigRational minusR;
  minusR.Numerator() = -r.Numerator();
  minusR.Denominator() = r.Denominator();
  ZQBigRational coefficient(ZQBigInteger(1), ZQBigInteger(1));
  std::vector<SymScalar> roots;
  if (!RVInteger::SplitRationalPower(value_.Numerator(), r, coefficient, roots) ||
      !RVInteger::SplitRationalPower(value_.Denominator(), minusR, coefficient, roots))
    return PowerNode(SymScalar(new RVRational(r)));
  SymScalar result = CoefficientTimes(coefficient, roots);
  if (value_.Numerator().IsNegative()) result = result.Node()->Normalize();
  return result;
}

SymScalar RVRational::Floor() const {
  ZQBigInteger quotient;
  ZQBigInteger remainder;
  if (!value_.Numerator().DivMod(value_.Denominator(), quotient, remainder))
    return RVNumeric::Indeterminate();
  if (remainder.IsNegative()) quotient.Subtract(ZQBigInteger(1));
  return RationalInteger(quotient);
}

SymScalar RVRational::Ceiling() const {
  ZQBigInteger quotient;
  ZQBigInteger remainder;
  if (!value_.Numerator().DivMod(value_.Denominator(), quotient, remainder))
    return RVNumeric::Indeterminate();
  // Only a true remainder moves the quotient up: a whole value is its own ceiling.
  if (!remainder.IsNegative() && !remainder.IsZero()) quotient.Add(ZQBigInteger(1));
  return RationalInteger(quotient);
}

bool RVRational::AsSmallFraction(std::int16_t& numerator, std::int16_t& denominator) const {
  if (!value_.Numerator().FitsInt16() || !value_.Denominator().FitsInt16()) return false;
  numerator = static_cast<std::int16_t>(value_.Numerator().ToInt());
  denominator = static_cast<std::int16_t>(value_.Denominator().ToInt());
  return true;
}
