// Unevaluated sums of series: sum(f,k=a,b), written out, in closed form or numerically.
#include "engine/nodes/UnevaluatedSumRValue.h"

#include "engine/core/AlgebraException.h"

#include <cmath>
#include <vector>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/QuirelleAssert.h"
#include "engine/core/ZQBigRational.h"
#include "engine/nodes/BoundVariable.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NaryRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/RVInteger.h"
#include "engine/nodes/RVRational.h"
#include "engine/nodes/SimplifierHooks.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/TermwiseExpansion.h"

namespace {

using Sum = UnevaluatedSumRValue;

std::int32_t CodeOfNode(const SymScalar& x) {
  return x.Node()->TypeCode();
}

// The test is for containment, not for a bare infinity node, and covers both signs, so a bound
// with an infinity somewhere inside it also keeps Evaluate from building a difference of
// antidifference values.
bool IsInfiniteNode(const SymScalar& x) {
  return x.ContainsType(CodeOf(NodeKind::Infinite)) ||
         x.ContainsType(CodeOf(NodeKind::NegativeInfinite));
}

// The value of a small integer node, or false.
bool SmallIntegerValue(const SymScalar& x, int& value) {
  // The kind and size checks come first because the static_cast below relies on them. The
  // conversion can still report that the number does not fit an int, and value has been written by
  // then, so callers may read it only when the result is true.
  if (CodeOfNode(x) != CodeOf(NodeKind::Integer) || !x.Node()->IsSmallInteger()) return false;
  bool fits = false;
  QUIRELLE_ASSERT(dynamic_cast<const RVInteger*>(x.Node()) != nullptr);
  value = static_cast<const RVInteger*>(x.Node())->Value().ToInt(&fits);
  return fits;
}

// Slopes a1 that are multiples of pi make sin(a1) and cos(a1) - 1 vanish, so the trigonometric
// antidifferences divide by zero there; h(a1 k + a0) is then h(a0) for an even multiple and
// (-1)^k h(a0) for an odd one, with the antidifferences h(a0) k and -h(a1 k + a0)/2.
enum class PiSlope { kNone, kEven, kOdd };

// An exact match is tried first: 3 pi gives 3/1, which divides evenly, and 3 % 2 is not 0, so it
// is odd. A negative multiple works too, since -3 % 2 is -1, also not 0. pi/2 fails the
// divisibility test and goes on to the numeric check, where its sine of 1 makes it kNone.
PiSlope ClassifySlope(const SymScalar& a1) {
  std::int16_t numerator = 0, denominator = 1;
  const SymScalar normal = a1.Node()->NormalizeDeep();
  if (normal.Node()->AsRationalMultipleOfPi(numerator, denominator) && denominator != 0 &&
      numerator % denominator == 0)
    return (numerator / denominator) % 2 == 0 ? PiSlope::kEven : PiSlope::kOdd;
  const ZQReal value = normal.Value();
  // A slope without a finite value, such as a free symbol, counts as an ordinary slope, so the
  // general formula with its symbolic denominators is used. Where the sine is tiny the cosine is
  // close to 1 or -1, and its sign alone tells even from odd.
  if (!value.IsFinite() || std::fabs(std::sin(value.value)) >= ZQReal::kTiny) return PiSlope::kNone;
  return std::cos(value.value) > 0 ? PiSlope::kEven : PiSlope::kOdd;
}

SymScalar Rational(const ZQBigRational& value) {
  return SymScalar(new RVRational(value));
}

}  // namespace

// Sine and cosine: apart from the multiples of pi, the antidifference weighs cos(a1 k) and
// sin(a1 k) with r / sin(a1) and p / (cos(a1) - 1).
class UnevaluatedSumRValue::TrigonometricIndefiniteSumGenerator
    : public UnevaluatedSumRValue::TranscendentalIndefiniteSumGenerator {
 public:
  SymScalar Antidifference(const SymScalar& a1, const SymScalar& a0,
                           const SymScalar& k) const final {
    switch (ClassifySlope(a1)) {
      case PiSlope::kEven: return Value(a0) * k;
      case PiSlope::kOdd: return -Value(a1 * k + a0) / SymScalar(2);
      case PiSlope::kNone: break;
    }
    // By the addition theorem r is sin(a0 - a1) + sin(a0) and p is sin(a0 - a1) - sin(a0). Sine
    // and cosine share both and differ only in how Weighed combines them. The two divisions below
    // rely on the switch having taken out the multiples of pi.
    const SymScalar r = cos(a1) * sin(a0) - cos(a0) * sin(a1) + sin(a0);
    const SymScalar p = cos(a1) * sin(a0) - sin(a0) - cos(a0) * sin(a1);
    return Weighed(r / sin(a1), p / (cos(a1) - SymScalar(1)), a1, k);
  }

 protected:
  // Protected and not virtual: a generator is not deleted through its base. Evaluate and
  // SumOfPower pass them as temporaries that last for the ApplyGenerator call.
  ~TrigonometricIndefiniteSumGenerator() = default;
  virtual SymScalar Weighed(const SymScalar& rWeight, const SymScalar& pWeight, const SymScalar& a1,
                            const SymScalar& k) const = 0;
};

class UnevaluatedSumRValue::ExpIndefiniteSumGenerator
    : public UnevaluatedSumRValue::TranscendentalIndefiniteSumGenerator {
 public:
  SymScalar Antidifference(const SymScalar& a1, const SymScalar& a0,
                           const SymScalar& k) const override {
    // This is the geometric series with ratio exp(a1). A slope of 0 would make the denominator 0,
    // which is why ApplyGenerator handles that slope before it asks for an antidifference.
    return (SymScalar(1) / (exp(a1) - SymScalar(1))) * exp(a1 * k + a0);
  }
  SymScalar Value(const SymScalar& u) const override { return exp(u); }
};

class UnevaluatedSumRValue::PowerIndefiniteSumGenerator
    : public UnevaluatedSumRValue::TranscendentalIndefiniteSumGenerator {
 public:
  explicit PowerIndefiniteSumGenerator(const SymScalar& base) : base_(base) {}
  SymScalar Antidifference(const SymScalar& a1, const SymScalar& a0,
                           const SymScalar& k) const override {
    const SymScalar ratio = pow(base_, a1);
    // A ratio of exactly 1 (base 1, or base -1 with an even slope) sums a constant.
    if ((ratio - SymScalar(1)).Node()->NormalizeDeep().IsZero()) return pow(base_, a0) * k;
    // For 2^(3k+1) the ratio is 8 and F(k) = 2 * 8^k / 7, so F(1) - F(0) = 16/7 - 2/7 = 2, the
    // term at k = 0.
    return pow(base_, a0) * pow(ratio, k) / (ratio - SymScalar(1));
  }
  SymScalar Value(const SymScalar& u) const override { return pow(base_, u); }

 private:
  SymScalar base_;
};

class UnevaluatedSumRValue::SinIndefiniteSumGenerator : public TrigonometricIndefiniteSumGenerator {
 public:
  SymScalar Value(const SymScalar& u) const override { return sin(u); }

 protected:
  SymScalar Weighed(const SymScalar& rWeight, const SymScalar& pWeight, const SymScalar& a1,
                    const SymScalar& k) const override {
    // With a1 = pi/2 and a0 = 0, rWeight is -1 and pWeight is 1, so F(0) = -1/2, F(1) = -1/2 and
    // F(2) = 1/2. The differences 0 and 1 are sin(0) and sin(pi/2).
    return -pWeight * cos(a1 * k) / SymScalar(2) + rWeight * sin(a1 * k) / SymScalar(2);
  }
};

class UnevaluatedSumRValue::CosIndefiniteSumGenerator : public TrigonometricIndefiniteSumGenerator {
 public:
  SymScalar Value(const SymScalar& u) const override { return cos(u); }

 protected:
  SymScalar Weighed(const SymScalar& rWeight, const SymScalar& pWeight, const SymScalar& a1,
                    const SymScalar& k) const override {
    // With a1 = pi/2 and a0 = 0, F(0) = -1/2, F(1) = 1/2 and F(2) = 1/2, whose differences 1 and 0
    // are cos(0) and cos(pi/2).
    return rWeight * cos(a1 * k) / SymScalar(2) + pWeight * sin(a1 * k) / SymScalar(2);
  }
};

class UnevaluatedSumRValue::CoshIndefiniteSumGenerator
    : public UnevaluatedSumRValue::TranscendentalIndefiniteSumGenerator {
 public:
  SymScalar Antidifference(const SymScalar& a1, const SymScalar& a0,
                           const SymScalar& k) const override {
    const SymScalar s = a1 * k + a0;
    const SymScalar two(2);
    // In F(k+1) - F(k) the sinh(s) terms cancel and the rest pairs up to 2 cosh(s) sinh(2 a1) - 4
    // cosh(s) sinh(a1), which is cosh(s) times the denominator. The denominator is 0 at a1 = 0, a
    // slope that ApplyGenerator keeps away from here.
    return (sinh(s + a1) - sinh(s) + sinh(s - two * a1) - sinh(s - a1)) /
           (two * sinh(two * a1) - SymScalar(4) * sinh(a1));
  }
  SymScalar Value(const SymScalar& u) const override { return cosh(u); }
};

class UnevaluatedSumRValue::SinhIndefiniteSumGenerator
    : public UnevaluatedSumRValue::TranscendentalIndefiniteSumGenerator {
 public:
  SymScalar Antidifference(const SymScalar& a1, const SymScalar& a0,
                           const SymScalar& k) const override {
    const SymScalar s = a1 * k + a0;
    const SymScalar two(2);
    // The same pairing as for cosh, with the roles exchanged: the numerator's step from k to k+1
    // is sinh(s) times this denominator. Changing one sign or shift breaks the cancellation.
    return (cosh(s - two * a1) - cosh(s) - cosh(s - a1) + cosh(s + a1)) /
           (two * sinh(two * a1) - SymScalar(4) * sinh(a1));
  }
  SymScalar Value(const SymScalar& u) const override { return sinh(u); }
};

std::int32_t Sum::TypeCode() const {
  return CodeOf(NodeKind::UnevaluatedSum);
}

int Sum::Precedence() const {
  return PrecedenceOf(NodeKind::UnevaluatedSum);
}

CEString Sum::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintUnevaluatedSum(*this);
}

SymScalar Sum::Derivative(const SymScalar& variable) const {
  if (IsBoundVariable(operands_[1], variable)) return SymScalar(0);
  return MakeSameKind(operands_[0].Node()->Derivative(variable), operands_[1], operands_[2],
                      operands_[3]);
}

SymScalar Sum::Substitute(const SymScalar& variable, const SymScalar& replacement,
                          bool flag) const {
  // A node flagged constant is returned as it is, without rebuilding it. Otherwise a new sum is
  // made and left unevaluated: n replaced by 5 in sum(k,k=1,n) gives sum(k,k=1,5), not 15.
  if (ConstantFlag() == kConstant) return Self();
  const SymScalar& k = operands_[1];
  const SymScalar summand = IsBoundVariable(k, variable)
                                ? operands_[0]
                                : operands_[0].Node()->Substitute(variable, replacement, flag);
  return MakeSameKind(summand, k, operands_[2].Node()->Substitute(variable, replacement, flag),
                      operands_[3].Node()->Substitute(variable, replacement, flag));
}

bool Sum::NeedsExpansion() const {
  return IsSumOperand(operands_[0]);
}

bool Sum::IsExpanded() const {
  return FirstOperandExpanded(operands_[0]);
}

SymScalar Sum::Expand() const {
  if (!NeedsExpansion()) return Self();
  return ExpandOverTerms(operands_[0], [&](const SymScalar& term) {
    // The handle one keeps the new node alive while Evaluate runs on it. A term without a closed
    // form comes back as its own sum, so the other terms can still be solved. The cast depends on
    // MakeSameKind creating this very class.
    const SymScalar one(MakeSameKind(term, operands_[1], operands_[2], operands_[3]));
    QUIRELLE_ASSERT(dynamic_cast<const UnevaluatedSumRValue*>(one.Node()) != nullptr);
    return static_cast<const UnevaluatedSumRValue*>(one.Node())->Evaluate();
  });
}

SymScalar Sum::MakeSameKind(const SymScalar& summand, const SymScalar& index,
                            const SymScalar& lower, const SymScalar& upper) const {
  return SymScalar(new UnevaluatedSumRValue(summand, index, lower, upper));
}

// The incoming values of summand and index are ignored, because the summand has to be evaluated
// afresh at each index value. An upper bound below the lower one runs no step and gives 0.
ZQReal Sum::ApplyNumeric(const ZQReal&, const ZQReal&, const ZQReal& lower,
                         const ZQReal& upper) const {
  const auto bounded = [](const ZQReal& x) { return x.IsFinite() && std::isfinite(x.value); };
  if (!bounded(lower) || !bounded(upper)) return ZQReal(ZQReal::Indeterminate);
  if (upper.value - lower.value > kMostNumericTerms) return ZQReal(ZQReal::Indeterminate);
  const RValue& summand = *operands_[0].Node();
  // The small margin keeps the last term when rounding leaves the upper bound just under the index
  // value it should equal.
  const ZQReal end = upper + ZQReal(1e-12);
  ZQReal total(0.0);
  int steps = 0;
  for (ZQReal j = lower; j <= end; j = j + ZQReal(1.0)) {
    // A sum may run to many thousands of terms, so cancellation is polled once every 1024 steps
    // rather than at each one.
    if (++steps % 1024 == 0) AlgebraCancel::CheckCancel();
    total = total + summand.Evaluate(operands_[1], j);
  }
  return total;
}

ZQReal Sum::Evaluate(const SymScalar& variable, const ZQReal& value) const {
  // ApplyNumeric passes the summand only the index and its value, so other variables have to be
  // found through this binding. It must be a named local: a temporary would be gone before the
  // base class call starts.
  const EvaluationBinding point(variable, value);
  return QuaternaryRValue::Evaluate(variable, value);
}

void Sum::RefreshCachedValue() const {
  const EvaluationBinding cached(EvaluationBinding::Outer::Cached);
  QuaternaryRValue::RefreshCachedValue();
}

CEString Sum::MathMLName() const {
  return L"sum";
}

// The order of the tests matters. Infinite bounds leave first, then short ranges are written out
// whatever the summand is, then a summand free of the index is settled, so the cases of the switch
// can count on one that depends on it.
SymScalar Sum::Evaluate() const {
  const SymScalar& f = operands_[0];
  const SymScalar& k = operands_[1];
  if (IsInfiniteNode(operands_[2]) || IsInfiniteNode(operands_[3])) return Self();
  SymScalar range = operands_[3] - operands_[2];
  range.CopyTree();
  // Only the width has to be a number, not the bounds: sum(k,k=n,n+2) has width 2 and is written
  // out as 3n + 3.
  const SymScalar n = range.Node()->NormalizeDeep();
  int count = 0;
  // A width of 14 means 15 terms, the longest range written out. A width of -1 or less gives a
  // count of 0 or below, so ExpandTerms adds nothing and the empty sum is 0.
  if (SmallIntegerValue(n, count) && count < kWrittenOut - 1) return ExpandTerms(count + 1);
  // With F = f k the result is f (b + 1) - f a, so sum(x,k=1,n) becomes x n.
  if (!f.Contains(k, true)) return FromAntidifference(f * k);
  switch (static_cast<NodeKind>(CodeOfNode(f))) {
    case NodeKind::Sum: return Expand();
    case NodeKind::Product: return SumOfProduct();
    case NodeKind::Power: return SumOfPower();
    case NodeKind::Exp: return ApplyGenerator(ExpIndefiniteSumGenerator(), f.Node()->Operand1());
    case NodeKind::Sin: return ApplyGenerator(SinIndefiniteSumGenerator(), f.Node()->Operand1());
    case NodeKind::Cos: return ApplyGenerator(CosIndefiniteSumGenerator(), f.Node()->Operand1());
    case NodeKind::Sinh: return ApplyGenerator(SinhIndefiniteSumGenerator(), f.Node()->Operand1());
    case NodeKind::Cosh: return ApplyGenerator(CoshIndefiniteSumGenerator(), f.Node()->Operand1());
    default: break;
  }
  // The summand is the index itself. From 1 to n this gives ((n+1)^2 - (n+1))/2 - 0 = n(n+1)/2.
  if (CanonicalComparison().compare(*f.Node(), *k.Node()) == CompareResult::Equal)
    return FromAntidifference(pow(k, SymScalar(2)) / SymScalar(2) - k / SymScalar(2));
  return Self();
}

SymScalar Sum::ExpandTerms(int count) const {
  SymScalar total(0);
  SymScalar j = operands_[2];
  for (int i = 0; i < count; ++i) {
    SymScalar term;
    // The substitution goes straight to the summand. Going through this sum's own Substitute would
    // leave the summand untouched, since the index is bound there.
    operands_[0].Substitute(term, operands_[1], j, true);
    total += term;
    j += SymScalar(1);
  }
  return total.Node()->NormalizeDeep();
}

// Relies on F(k+1) - F(k) being the summand, so that all values between the ends cancel. A
// constant added to F cancels as well, so callers may choose it freely.
SymScalar Sum::FromAntidifference(const SymScalar& antidifference) const {
  SymScalar atUpper, atLower;
  antidifference.Substitute(atUpper, operands_[1], operands_[3] + SymScalar(1), true);
  antidifference.Substitute(atLower, operands_[1], operands_[2], true);
  return (atUpper - atLower).Node()->NormalizeDeep();
}

SymScalar Sum::ApplyGenerator(const TranscendentalIndefiniteSumGenerator& generator,
                              const SymScalar& u) const {
  const SymScalar& k = operands_[1];
  // The generators know only arguments of the form a1 k + a0, so something like exp(k^2) stays a
  // sum. For u = 3k + 1 the coefficients, indexed by power, are a0 = 1 and a1 = 3.
  if (!u.IsLinearIn(k)) return Self();
  const std::vector<SymScalar> coefficients = Simplifier().PolynomialCoefficients(u, k, 1);
  const SymScalar a1 = coefficients[1];
  const SymScalar a0 = coefficients[0];
  if (a1.IsZero()) return FromAntidifference(generator.Value(a0) * k);
  return FromAntidifference(generator.Antidifference(a1, a0, k));
}

// Factors free of the index move out in front, and the rest is evaluated as a sum of its own. In 3
// x k the constant is 3 x, and the inner sum of k has a closed form.
SymScalar Sum::SumOfProduct() const {
  const SymScalar& k = operands_[1];
  SymScalar dependent(1), constant(1);
  QUIRELLE_ASSERT(dynamic_cast<const NaryRValue*>(operands_[0].Node()) != nullptr);
  SymScalarListIterator walk(static_cast<const NaryRValue*>(operands_[0].Node())->Operands());
  for (const SymScalar* factor = walk.First(); factor; factor = walk.Next()) {
    if (factor->Contains(k, true))
      dependent *= *factor;
    else
      constant *= *factor;
  }
  // This ends the recursion. With nothing to pull out, the inner sum would have the same factors
  // and come back here again. For 3 k 2^k the inner sum of k 2^k stops at this line, and the
  // result is 3 times that unevaluated sum.
  if (constant.IsOne()) return Self();
  const SymScalar inner(MakeSameKind(dependent, k, operands_[2], operands_[3]));
  QUIRELLE_ASSERT(dynamic_cast<const UnevaluatedSumRValue*>(inner.Node()) != nullptr);
  const SymScalar evaluated = static_cast<const UnevaluatedSumRValue*>(inner.Node())->Evaluate();
  return (constant * evaluated).Node()->Normalize();
}

SymScalar Sum::SumOfPower() const {
  const SymScalar& k = operands_[1];
  const SymScalar base = operands_[0].Node()->Operand1();
  const SymScalar exponent = operands_[0].Node()->Operand2();
  int m = 0;
  // Powers of the index itself use k^m = F(k+1) - F(k) with F = B(m+1)(k)/(m+1). Other bases, as
  // in (k+1)^2, stay a sum. An exponent outside 1 to 255 goes on to the test below, where k^(-1)
  // fails because its base contains the index.
  if (SmallIntegerValue(exponent, m) && m >= 1 && m <= 255) {
    if (CanonicalComparison().compare(*base.Node(), *k.Node()) != CompareResult::Equal)
      return Self();
    return FromAntidifference(BernoulliPolynomial(m + 1) / SymScalar(m + 1));
  }
  if (exponent.IsLinearIn(k) && !base.Contains(k, true))
    return ApplyGenerator(PowerIndefiniteSumGenerator(base), exponent);
  return Self();
}

SymScalar Sum::BernoulliPolynomial(int m) const {
  // Bernoulli numbers with B1 = -1/2: sum over j <= n of C(n+1, j) B(j) = 0.
  std::vector<ZQBigRational> numbers;
  numbers.emplace_back(1, 1);
  // Each number needs all the earlier ones, so they are built in ascending order. The recurrence
  // is solved for B(n), whose factor is C(n+1, n) = n + 1. For n = 1 the total is 1 and B1 = -1/2;
  // for n = 2 it is 1 - 3/2 = -1/2, and times -1/3 that gives 1/6.
  for (int n = 1; n <= m; ++n) {
    ZQBigRational total(0, 1);
    for (int j = 0; j < n; ++j) {
      const ZQBigRational binomial(ZQBigInteger(n + 1).Binomial(j), ZQBigInteger(1));
      total = total + binomial * numbers[j];
      total.Normalize();
    }
    ZQBigRational next = total * ZQBigRational(-1, n + 1);
    next.Normalize();
    numbers.push_back(next);
  }
  // B(m)(k) = sum over j of C(m, j) B(j) k^(m-j).
  const SymScalar& k = operands_[1];
  SymScalar polynomial(0);
  for (int j = 0; j <= m; ++j) {
    // The odd Bernoulli numbers after B1 are 0, so their powers are left out instead of being
    // added as zero terms.
    if (numbers[j].Numerator().IsZero()) continue;
    ZQBigRational coefficient =
        ZQBigRational(ZQBigInteger(m).Binomial(j), ZQBigInteger(1)) * numbers[j];
    coefficient.Normalize();
    // For m = 2 the terms are k^2, -k and 1/6. The last, with j = m, is the constant term, which
    // cancels in FromAntidifference.
    polynomial += Rational(coefficient) * pow(k, SymScalar(m - j));
  }
  return polynomial;
}
