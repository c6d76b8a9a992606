// Power nodes: value, the power rules, derivative, expansion, numerator and denominator,
// cancellation and printing.
#include "engine/nodes/PowerRValue.h"

#include <algorithm>
#include <vector>

#include "engine/core/AlgebraException.h"
#include "engine/core/QuirelleAssert.h"
#include "engine/core/ZQBigInteger.h"
#include "engine/nodes/ArithmeticRValue.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/CombineBudget.h"
#include "engine/nodes/LiteralExpansionBudget.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/NodePrinting.h"
#include "engine/nodes/PowerFunctional.h"
#include "engine/nodes/ProductRValue.h"
#include "engine/nodes/RVInfiniteNumber.h"
#include "engine/nodes/RVInteger.h"
#include "engine/nodes/RVNumeric.h"
#include "engine/nodes/RVRational.h"
#include "engine/nodes/SimplifierHooks.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/TrigCombineFunctional.h"
#include "engine/nodes/UnaryRValue.h"

namespace {

const RVInteger* AsInteger(const SymScalar& handle) {
  if (handle.Node()->TypeCode() != CodeOf(NodeKind::Integer)) return nullptr;
  return dynamic_cast<const RVInteger*>(handle.Node());
}

// An integer of at most one 16-bit limb and not negative: the exponents expansion takes.
bool IsExpandableExponent(const SymScalar& exponent) {
  const RVInteger* integer = AsInteger(exponent);
  return integer && !integer->Value().IsNegative() && integer->Value().LimbCount() <= 1;
}

bool IsSumOrProductCode(std::int32_t code) {
  return code == CodeOf(NodeKind::Sum) || code == CodeOf(NodeKind::Product);
}

bool IsEvenSmallInteger(const SymScalar& handle) {
  const RVInteger* integer = AsInteger(handle);
  return integer && integer->IsSmallInteger() && integer->Value().ToInt() % 2 == 0;
}

bool CanonicallyEqual(const SymScalar& a, const SymScalar& b) {
  return a.Compare(b, CanonicalComparison()) == CompareResult::Equal;
}

// Every factor of a product raised to the exponent, on a copy of the base tree.
SymScalar RaiseFactors(const SymScalar& base, const SymScalar& exponent) {
  SymScalar copy = base;
  copy.CopyTree();
  PowerFunctional raise(exponent);
  copy.Node()->ForEachOperand(raise);
  return copy;
}

}  // namespace

std::int32_t PowerRValue::TypeCode() const {
  return CodeOf(NodeKind::Power);
}

int PowerRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Power);
}

CEString PowerRValue::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintPower(*this);
}

SymScalar PowerRValue::Normalize() const {
  const RValue& base = *first_.Node();
  const RValue& exponent = *second_.Node();
  if (base.IsZero()) {
    if (exponent.IsNegative()) return SymScalar(new RVInfiniteNumber(1));
    if (exponent.IsNonNegative()) return SymScalar(0);
  }
  if (base.IsOne() || exponent.IsZero()) return SymScalar(1);
  if (exponent.IsOne()) return first_;
  if (base.IsNumber() && exponent.IsNumber()) {
    if (const RVNumeric* number = AsNumeric(first_)) return number->PowerNumber(second_);
  }
  const std::int32_t baseCode = base.TypeCode();
  if (baseCode == CodeOf(NodeKind::Product)) {
    if (exponent.TypeCode() == CodeOf(NodeKind::Integer)) {
      SymScalar raised = RaiseFactors(first_, second_);
      if (raised.Node()->TypeCode() == CodeOf(NodeKind::Product))
        raised = raised.Node()->Normalize();
      return raised;
    }
    SymScalar copy = first_;
    copy.CopyTree();
    SymScalar rest(1);
    QUIRELLE_ASSERT(dynamic_cast<ProductRValue*>(copy.Node()) != nullptr);
    SymScalar known = static_cast<ProductRValue*>(copy.Node())->SplitNonNegativeFactors(rest);
    if (known.IsOne() || (!rest.IsOne() && rest.Node()->IsConstantExpression())) return Self();
    SymScalar result(0);
    if (known.Node()->TypeCode() == CodeOf(NodeKind::Product)) {
      PowerFunctional raise(second_);
      known.Node()->ForEachOperand(raise);
      result = known;
    } else {
      result = pow(known, second_);
    }
    if (!rest.IsOne()) result = result * pow(rest, second_);
    return result.Node()->NormalizeDeep();
  }
  if (baseCode == CodeOf(NodeKind::Power)) {
    const SymScalar inner = base.Operand1();
    const SymScalar innerExponent = base.Operand2();
    if (exponent.TypeCode() == CodeOf(NodeKind::Integer) || inner.Node()->IsNonNegative() ||
        innerExponent.Node()->IsMinusOne())
      return pow(inner, innerExponent * second_).Node()->NormalizeDeep();
    if (IsEvenSmallInteger(innerExponent))
      return pow(abs(inner), second_ * innerExponent).Node()->NormalizeDeep();
    return Self();
  }
  if (baseCode == CodeOf(NodeKind::Fabs)) {
    if (IsEvenSmallInteger(second_)) return pow(base.Operand1(), second_).Node()->NormalizeDeep();
    return Self();
  }
  return Self();
}

SymScalar PowerRValue::Derivative(const SymScalar& variable) const {
  const WalkDepthGuard depth;
  if (ConstantFlag() == kConstant) return SymScalar(0);
  const bool baseConstant = first_.Node()->ConstantFlag() == kConstant;
  const bool exponentConstant = second_.Node()->ConstantFlag() == kConstant;
  SymScalar factor(0);
  if (baseConstant) {
    factor = first_ * second_.Node()->Derivative(variable) * log(first_);
  } else if (exponentConstant) {
    factor = first_.Node()->Derivative(variable) * second_;
  } else {
    factor = first_.Node()->Derivative(variable) * second_ +
             first_ * second_.Node()->Derivative(variable) * log(first_);
  }
  return factor * pow(first_, second_ - SymScalar(1));
}

SymScalar PowerRValue::DerivativeWithRespectTo(const SymScalar& expression) const {
  const WalkDepthGuard depth;
  if (!HasPositiveIntegerExponent()) return RValue::DerivativeWithRespectTo(expression);
  return first_.Node()->DerivativeWithRespectTo(expression) * second_ *
         pow(first_, second_ - SymScalar(1));
}

std::int16_t PowerRValue::Degree(const SymScalar& expression) const {
  const WalkDepthGuard depth;
  if (!HasPositiveIntegerExponent()) return RValue::Degree(expression);
  const int n = AsInteger(second_)->Value().ToInt();
  const auto base = static_cast<std::uint16_t>(first_.Node()->Degree(expression));
  // A 16-bit product, as degrees are kept.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(base * static_cast<unsigned>(n)));
}

bool PowerRValue::IsEvenRoot() const {
  if (second_.Node()->TypeCode() != CodeOf(NodeKind::Rational)) return false;
  const auto* rational = dynamic_cast<const RVRational*>(second_.Node());
  if (!rational) return false;
  ZQBigInteger denominator = rational->Value().Denominator();
  std::uint16_t remainder = 0;
  denominator.DivideSmall(2, remainder);
  return remainder == 0;
}

bool PowerRValue::NeedsExpansion() const {
  const WalkDepthGuard depth;
  return IsExpandableExponent(second_) && IsSumOrProductCode(first_.Node()->TypeCode());
}

bool PowerRValue::IsExpanded() const {
  const WalkDepthGuard depth;
  return !NeedsExpansion();
}

SymScalar PowerRValue::Expand() const {
  const WalkDepthGuard depth;
  if (!IsExpandableExponent(second_)) return Self();
  const std::int32_t baseCode = first_.Node()->TypeCode();
  if (baseCode == CodeOf(NodeKind::Sum)) {
    const int n = static_cast<int>(AsInteger(second_)->Value().Limb(0));
    // A power 0 of a sum only occurs in a tree that was not normalised; it is 1 as always.
    if (n == 0) return SymScalar(1);
    // A polynomial power inside a tree the packed route could not take whole, its base
    // multiplied out already as the literal route takes it.
    SymScalar packed;
    if (first_.Node()->IsExpanded() && HasSimplifier() && Simplifier().PackedExpand(Self(), packed))
      return packed;
    SymScalar result = first_;
    result.CopyTree();
    LiteralExpansionBudget budget;
    for (int k = 1; k < n; ++k) {
      budget.Spend(result, first_);
      result = result.Node()->DistributeTimes(first_);
    }
    return result;
  }
  if (baseCode == CodeOf(NodeKind::Product)) return RaiseFactors(first_, second_);
  return Self();
}

SymScalar PowerRValue::ExpandNumDen() const {
  const WalkDepthGuard depth;
  SymScalar numerator(0);
  SymScalar denominator(1);
  SplitNumDen(numerator, denominator, 0);
  numerator = numerator.Node()->Expand();
  denominator = denominator.Node()->Expand();
  return numerator / denominator;
}

bool PowerRValue::HasPositiveIntegerExponent() const {
  const RVInteger* integer = AsInteger(second_);
  return integer && integer->Value().Compare(0) == CompareResult::After;
}

bool PowerRValue::HasIntegerExponent() const {
  return AsInteger(second_) != nullptr;
}

bool PowerRValue::IsPositivePowerOf(const SymScalar& expression) const {
  return HasPositiveIntegerExponent() && CanonicallyEqual(first_, expression);
}

SymScalar PowerRValue::NumericExponent() const {
  return second_.Node()->IsNumber() ? second_ : SymScalar(1);
}

SymScalar PowerRValue::SplitNumericExponent(SymScalar& base) const {
  if (second_.Node()->IsNumber()) {
    base = first_;
    return second_;
  }
  base = Self();
  return SymScalar(1);
}

int PowerRValue::SignAssumption() const {
  const WalkDepthGuard depth;
  const int sign = first_.Node()->SignAssumption();
  if (sign == kSignNonNegative) return kSignNonNegative;
  if (const RVInteger* integer = AsInteger(second_)) {
    ZQBigInteger n = integer->Value();
    std::uint16_t remainder = 0;
    n.DivideSmall(2, remainder);
    return remainder == 0 ? kSignNonNegative : sign;
  }
  return kSignUnknown;
}

void PowerRValue::SplitNumDen(SymScalar& numerator, SymScalar& denominator, int flag) const {
  const WalkDepthGuard depth;
  SymScalar n0(0);
  SymScalar d0(1);
  first_.Node()->SplitNumDen(n0, d0, flag);
  if (second_.Node()->IsNegative()) {
    const SymScalar m = -second_;
    numerator = pow(d0, m);
    denominator = pow(n0, m);
  } else {
    numerator = pow(n0, second_);
    denominator = pow(d0, second_);
  }
  numerator = numerator.Node()->NormalizeDeep();
  denominator = denominator.Node()->NormalizeDeep();
}

SymScalar PowerRValue::RationalSimplify() const {
  const WalkDepthGuard depth;
  SymScalar numerator(0);
  SymScalar denominator(1);
  // A base that is a sum of fractions goes over its common denominator first, as a product's
  // factors do.
  first_.Node()->SplitNumDen(numerator, denominator, 1);
  SymScalar common(1);
  numerator = numerator.Node()->CancelCommonFactor(denominator, common, false);
  denominator = pow(denominator, SymScalar(-1)).Node()->Normalize();
  const SymScalar base = (numerator * denominator).Node()->Normalize();
  return pow(base, second_).Node()->Normalize();
}

namespace {

// base^k normalised, 1 for k = 0.
SymScalar NormalPower(const SymScalar& base, int k) {
  if (k == 0) return SymScalar(1);
  return (k == 1 ? base : pow(base, SymScalar(k))).Node()->NormalizeDeep();
}

// The exponent of the variable in other when other is that variable or a positive integer
// power of it that fits an int; 0 otherwise.
int ExponentOfVariable(const SymScalar& variable, const SymScalar& other) {
  const RValue& node = *other.Node();
  if (node.TypeCode() == CodeOf(NodeKind::Variable))
    return CanonicallyEqual(variable, other) ? 1 : 0;
  if (node.TypeCode() != CodeOf(NodeKind::Power) || !node.HasPositiveIntegerExponent() ||
      !CanonicallyEqual(variable, node.Operand1()))
    return 0;
  bool fits = true;
  const int j = AsInteger(node.Operand2())->Value().ToInt(&fits);
  return fits ? j : 0;
}

}  // namespace

SymScalar PowerRValue::CancelCommonFactor(SymScalar& other, SymScalar& common, bool flag) const {
  const WalkDepthGuard depth;
  if (HasPositiveIntegerExponent()) {
    const ZQBigInteger& n = AsInteger(second_)->Value();
    // Exponents beyond an int cancel as far as an int counts; the rest stays a power.
    bool fits = true;
    const int k = n.ToInt(&fits);
    if (!fits) return RValue::CancelCommonFactor(other, common, flag);
    // x^k against x^j: the whole of the smaller exponent cancels at once, as copy by copy.
    if (first_.Node()->TypeCode() == CodeOf(NodeKind::Variable)) {
      const int j = ExponentOfVariable(first_, other);
      if (j > 0) {
        const int shared = std::min(k, j);
        common = NormalPower(first_, shared);
        other = NormalPower(first_, j - shared);
        return NormalPower(first_, k - shared);
      }
    }
    return CancelCopyByCopy(other, common, flag);
  }
  if (!flag && other.Node()->TypeCode() == CodeOf(NodeKind::Power)) {
    const SymScalar otherBase = other.Node()->Operand1();
    const SymScalar otherExponent = other.Node()->Operand2();
    const bool exponentsEqual = CanonicallyEqual(second_, otherExponent);
    const bool basesEqual = CanonicallyEqual(first_, otherBase);
    if (!exponentsEqual && basesEqual && first_.Value() > ZQReal(0.0)) {
      const SymScalar d = (otherExponent - second_).Node()->NormalizeDeep();
      if (d.Node()->TypeCode() == CodeOf(NodeKind::Integer)) {
        if (second_.Value() < otherExponent.Value()) {
          other = pow(first_, d);
          common = pow(first_, second_);
          return SymScalar(1);
        }
        other = SymScalar(1);
        common = pow(first_, otherExponent);
        return pow(first_, -d);
      }
    } else if (exponentsEqual && !basesEqual) {
      const bool trivialOther = otherBase.IsOne() || otherBase.Node()->IsMinusOne();
      if (!trivialOther && (second_.Node()->TypeCode() == CodeOf(NodeKind::Integer) ||
                            (first_.Value() > ZQReal(0.0) && otherBase.Value() > ZQReal(0.0)))) {
        SymScalar reducedOther = otherBase;
        SymScalar found(1);
        SymScalar reduced = first_.Node()->CancelCommonFactor(reducedOther, found, false);
        const ZQReal zero(0.0);
        if (reduced.Value() < zero && reducedOther.Value() < zero && found.Value() < zero) {
          reduced = -reduced;
          reducedOther = -reducedOther;
          found = -found;
        }
        common = pow(found, second_);
        other = pow(reducedOther, second_);
        return pow(reduced, second_);
      }
    }
  }
  return RValue::CancelCommonFactor(other, common, flag);
}

SymScalar PowerRValue::CancelCopyByCopy(SymScalar& other, SymScalar& common, bool flag) const {
  const WalkDepthGuard depth;
  common = SymScalar(1);
  SymScalar rest(1);
  bool fits = true;
  int k = AsInteger(second_)->Value().ToInt(&fits);
  if (!fits) return RValue::CancelCommonFactor(other, common, flag);
  bool stoppedEarly = false;
  // The copies cancelled so far and what they shared, multiplied together once at the end.
  std::vector<SymScalar> reduced;
  std::vector<SymScalar> shared;
  while (k > 0) {
    SymScalar copy = first_;
    copy.CopyTree();
    SymScalar found(0);
    copy = copy.Node()->CancelCommonFactor(other, found, flag);
    if (found.IsOne()) {
      stoppedEarly = true;
      break;
    }
    reduced.push_back(copy);
    shared.push_back(found);
    --k;
  }
  rest = ProductOf(reduced);
  if (stoppedEarly) rest = k == 1 ? rest * first_ : rest * pow(first_, SymScalar(k));
  common = ProductOf(shared).Node()->NormalizeDeep();
  return rest.Node()->NormalizeDeep();
}

SymScalar PowerRValue::ExpCombine() const {
  const WalkDepthGuard depth;
  if (first_.Node()->TypeCode() != CodeOf(NodeKind::Exp)) return Self();
  const SymScalar argument = first_.Node()->Operand1();
  return exp(argument * second_).Node()->NormalizeDeep();
}

SymScalar PowerRValue::MakeSameKind(const SymScalar& base, const SymScalar& exponent) const {
  return SymScalar(new PowerRValue(base, exponent));
}

ZQReal PowerRValue::ApplyNumeric(const ZQReal& base, const ZQReal& exponent) const {
  return pow(base, exponent);
}

CompareResult PowerRValue::CompareBases(const RValue& other,
                                        const SymScalarComparison& comparison) const {
  const bool numericExponent = second_.Node()->IsNumber();
  if (other.TypeCode() == CodeOf(NodeKind::Power)) {
    if (numericExponent && other.Operand2().Node()->IsNumber())
      return comparison.compare(*first_.Node(), *other.Operand1().Node());
    return comparison.compare(*this, other);
  }
  if (numericExponent) return comparison.compare(*first_.Node(), other);
  return comparison.compare(*this, other);
}

SymScalar PowerRValue::TrigCombine() const {
  const WalkDepthGuard depth;
  const std::int32_t code = first_.Node()->TypeCode();
  if (code != CodeOf(NodeKind::Sin) && code != CodeOf(NodeKind::Cos)) return Self();
  // The double angle is built in radian mode.
  const auto* circular = dynamic_cast<const CircularRValue*>(first_.Node());
  if (circular && circular->Degrees()) return Self();
  if (!second_.Node()->IsSmallInteger()) return Self();
  QUIRELLE_ASSERT(dynamic_cast<const RVInteger*>(second_.Node()) != nullptr);
  int c = static_cast<std::int16_t>(static_cast<const RVInteger*>(second_.Node())->Value().ToInt());
  const bool negative = c < 0;
  if (negative) c = -c;
  if (c < 2 || c > 9) return Self();
  CombineBudget::Spend(c);
  const SymScalar x = first_.Node()->Operand1();
  const SymScalar doubled = cos(SymScalar(2) * x);
  SymScalar h = code == CodeOf(NodeKind::Sin) ? (SymScalar(1) - doubled) / SymScalar(2)
                                              : (SymScalar(1) + doubled) / SymScalar(2);
  if (c / 2 != 1) h = pow(h, SymScalar(c / 2));
  if (c % 2 == 1) h = h * first_;
  h.CopyTree();
  h.Expand();
  TrigCombineFunctional combine;
  combine.Visit(h);
  if (negative) h = pow(h, SymScalar(-1));
  return h.Node()->NormalizeDeep();
}
