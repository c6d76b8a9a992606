// Integral nodes: the indefinite integral integrate(f,x) and the definite integrate(f,x,a,b).
#include "engine/nodes/IntegralRValue.h"

#include <algorithm>
#include <cmath>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/AlgebraException.h"

#include "engine/core/EvaluationStamp.h"
#include "engine/nodes/BoundVariable.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/ClearDependenciesFunctional.h"
#include "engine/nodes/DerivativeRValue.h"
#include "engine/nodes/NaryRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/TermwiseExpansion.h"

namespace {

constexpr int kIndefiniteIntervals = 100;
constexpr int kDefiniteIntervals = 40;

}  // namespace

namespace integral_rvalue {

// Samples left to the outermost run on this thread; negative while none runs.
std::int64_t& SamplesLeft() {
  thread_local std::int64_t left = -1;
  return left;
}

// The outermost run holds the allowance and gives it back however it ends.
class SampleAllowance {
 public:
  SampleAllowance() : outermost_(SamplesLeft() < 0) {
    if (outermost_) SamplesLeft() = kMaxIntegrandSamples;
  }
  ~SampleAllowance() {
    if (outermost_) SamplesLeft() = -1;
  }
  SampleAllowance(const SampleAllowance&) = delete;
  SampleAllowance& operator=(const SampleAllowance&) = delete;

  ZQReal Sample(const SymScalar& integrand, const SymScalar& variable, const ZQReal& at) {
    std::int64_t& left = SamplesLeft();
    if (--left < 0) throw AlgebraException(AlgebraException::kTooLarge);
    if ((left & 15) == 0) AlgebraCancel::CheckCancel();
    return integrand.ValueAt(variable, at);
  }

 private:
  bool outermost_;
};

}  // namespace integral_rvalue

ZQReal SimpsonIntegral(const SymScalar& integrand, const SymScalar& variable, const ZQReal& lower,
                       const ZQReal& upper, int n) {
  integral_rvalue::SampleAllowance samples;
  const ZQReal h = (upper - lower) * ZQReal(1.0 / n);
  const ZQReal four(4.0), two(2.0);
  ZQReal sum = samples.Sample(integrand, variable, lower);
  ZQReal t = lower;
  for (int i = 0; i < n / 2 - 1; ++i) {
    t = t + h;
    sum = sum + four * samples.Sample(integrand, variable, t);
    t = t + h;
    sum = sum + two * samples.Sample(integrand, variable, t);
  }
  t = t + h;
  sum = sum + four * samples.Sample(integrand, variable, t);
  sum = sum + samples.Sample(integrand, variable, upper);
  return (sum * h) * ZQReal(1.0 / 3.0);
}

// ----- Indefinite integral

std::int32_t IndefiniteIntegralRValue::TypeCode() const {
  return CodeOf(NodeKind::IndefiniteIntegral);
}

CEString IndefiniteIntegralRValue::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintIndefiniteIntegral(*this);
}

SymScalar IndefiniteIntegralRValue::Derivative(const SymScalar& variable) const {
  if (CanonicalComparison().compare(*variable.Node(), *second_.Node()) == CompareResult::Equal)
    return first_.Node()->CopyTree();
  // By another variable the derivative goes inside (Leibniz's rule): a derivative request of
  // the integral would only be performed again, without end. By what is no variable (diff
  // without one differentiates by 0) there is no derivative to give.
  if (!variable.Node()->IsVariable()) throw AlgebraException(0);
  if (ConstantFlag() == kConstant) return SymScalar(0);
  const SymScalar inner = first_.Node()->Derivative(variable);
  if (inner.IsZero()) return SymScalar(0);
  return MakeSameKind(inner, second_);
}

SymScalar IndefiniteIntegralRValue::Substitute(const SymScalar& variable,
                                               const SymScalar& replacement, bool flag) const {
  if (ConstantFlag() == kConstant) return Self();
  if (IsBoundVariable(second_, variable)) return ToDefinite(SymScalar(0), replacement);
  return MakeSameKind(first_.Node()->Substitute(variable, replacement, flag), second_);
}

bool IndefiniteIntegralRValue::NeedsExpansion() const {
  return IsSumOperand(first_);
}

bool IndefiniteIntegralRValue::IsExpanded() const {
  return FirstOperandExpanded(first_);
}

SymScalar IndefiniteIntegralRValue::Expand() const {
  if (!IsSumOperand(first_)) return Self();
  return IntegrateSum(0);
}

SymScalar IndefiniteIntegralRValue::MakeSameKind(const SymScalar& integrand,
                                                 const SymScalar& variable) const {
  return SymScalar(new IndefiniteIntegralRValue(integrand, variable));
}

SymScalar IndefiniteIntegralRValue::CopyTree() const {
  const WalkDepthGuard depth;
  auto* copy = new IndefiniteIntegralRValue(WithValue(first_.Node()->CopyTree(), first_.Value()),
                                            WithValue(second_.Node()->CopyTree(), second_.Value()),
                                            logForm_);
  copy->cachedSimpson_ = cachedSimpson_;
  copy->simpsonStamp_ = simpsonStamp_;
  return SymScalar(copy);
}

ZQReal IndefiniteIntegralRValue::ApplyNumeric(const ZQReal&, const ZQReal& variable) const {
  if (simpsonStamp_ == EvaluationStamp::Current()) return cachedSimpson_;
  cachedSimpson_ = SimpsonIntegral(first_, second_, ZQReal(0.0), variable, kIndefiniteIntervals);
  // The integrand's evaluations start generations of their own; the value holds until the
  // next one after them.
  simpsonStamp_ = EvaluationStamp::Current();
  return cachedSimpson_;
}

CEString IndefiniteIntegralRValue::MathMLName() const {
  return L"int";
}

SymScalar IndefiniteIntegralRValue::ToDefinite(const SymScalar& lower,
                                               const SymScalar& upper) const {
  return SymScalar(new IntegralRValue(first_, second_, lower, upper));
}

// ----- Definite integral

std::int32_t IntegralRValue::TypeCode() const {
  return CodeOf(NodeKind::Integral);
}

int IntegralRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Integral);
}

CEString IntegralRValue::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintIntegral(*this);
}

SymScalar IntegralRValue::Derivative(const SymScalar& variable) const {
  const SymScalar& f = operands_[0];
  const SymScalar& x = operands_[1];
  const SymScalar& a = operands_[2];
  const SymScalar& b = operands_[3];
  const SymScalar db = b.Differentiate(variable);
  const SymScalar da = a.Differentiate(variable);
  SymScalar fb, fa;
  f.Substitute(fb, x, b, true);
  f.Substitute(fa, x, a, true);
  // Leibniz's rule: the limits' terms, and the integral of the integrand's own derivative by
  // any variable but the bound one.
  SymScalar inside(0);
  if (!IsBoundVariable(x, variable)) {
    // The substitutions above classified the integrand for x: classify it for this variable.
    SymScalar integrand(f);
    ClearDependenciesFunctional clear;
    clear.Visit(integrand);
    f.Node()->UpdateConstantFlag(variable);
    const SymScalar df = f.Node()->Derivative(variable);
    if (!df.IsZero()) inside = MakeSameKind(df, x, a, b);
  }
  return db * fb - da * fa + inside;
}

SymScalar IntegralRValue::Substitute(const SymScalar& variable, const SymScalar& replacement,
                                     bool flag) const {
  if (ConstantFlag() == kConstant) return Self();
  const SymScalar& x = operands_[1];
  const SymScalar integrand = IsBoundVariable(x, variable)
                                  ? operands_[0]
                                  : operands_[0].Node()->Substitute(variable, replacement, flag);
  return MakeSameKind(integrand, x, operands_[2].Node()->Substitute(variable, replacement, flag),
                      operands_[3].Node()->Substitute(variable, replacement, flag));
}

bool IntegralRValue::NeedsExpansion() const {
  return IsSumOperand(operands_[0]);
}

bool IntegralRValue::IsExpanded() const {
  return FirstOperandExpanded(operands_[0]);
}

SymScalar IntegralRValue::Expand() const {
  if (!IsSumOperand(operands_[0])) return Self();
  return ExpandOverTerms(operands_[0], [&](const SymScalar& term) {
    return MakeSameKind(term, operands_[1], operands_[2], operands_[3]);
  });
}

SymScalar IntegralRValue::MakeSameKind(const SymScalar& integrand, const SymScalar& variable,
                                       const SymScalar& lower, const SymScalar& upper) const {
  return SymScalar(new IntegralRValue(integrand, variable, lower, upper));
}

ZQReal IntegralRValue::ApplyNumeric(const ZQReal&, const ZQReal&, const ZQReal& lower,
                                    const ZQReal& upper) const {
  if (simpsonStamp_ == EvaluationStamp::Current()) return cachedSimpson_;
  cachedSimpson_ = Simpson(lower, upper);
  // The integrand's evaluations start generations of their own; the value holds until the
  // next one after them.
  simpsonStamp_ = EvaluationStamp::Current();
  return cachedSimpson_;
}

ZQReal IntegralRValue::Simpson(const ZQReal& lower, const ZQReal& upper) const {
  ++simpsonRuns_;
  return SimpsonIntegral(operands_[0], operands_[1], lower, upper, kDefiniteIntervals);
}

CEString IntegralRValue::MathMLName() const {
  return L"int";
}

namespace {

// The expressions g that contain the variable and at whose zeros the antiderivative is not
// continuous: the arguments of log(|g|) and the bases of negative powers.
class SingularArguments : public RecurseFirstSymScalarFunctional {
 public:
  explicit SingularArguments(const SymScalar& x) : x_(x) {}
  void Apply(SymScalar& handle) override {
    const RValue& node = *handle.Node();
    const std::int32_t code = node.TypeCode();
    if (code == CodeOf(NodeKind::Log)) {
      const SymScalar& inner = node.Operand1();
      if (inner.Node()->TypeCode() == CodeOf(NodeKind::Fabs)) Record(inner.Node()->Operand1());
    } else if (code == CodeOf(NodeKind::Power)) {
      const RValue& exponent = *node.Operand2().Node();
      if (exponent.IsConstantExpression() && exponent.ComputeValue().IsNegative())
        Record(node.Operand1());
    }
  }

  SymScalarList arguments;

 private:
  void Record(const SymScalar& g) {
    if (g.Contains(x_, true)) arguments.Append(g);
  }

  SymScalar x_;
};

// g with the variable replaced by the limit, valued now.
ZQReal ValueAtLimit(const SymScalar& g, const SymScalar& x, const SymScalar& limit) {
  SymScalar at;
  g.Substitute(at, x, limit, true);
  return at.Node()->NormalizeDeep().Node()->ComputeValue();
}

// Whether g is zero somewhere between the limits (ends included), at their current values. A
// cosine of a linear argument (the tangent rule's) is zero at every odd multiple of pi/2 its
// argument passes; any other argument (the rules give linear ones, and root forms whose sign
// is fixed where they are real) is judged by its values at the ends.
bool VanishesBetween(const SymScalar& g, const SymScalar& x, const SymScalar& a,
                     const SymScalar& b) {
  const bool cosine =
      g.Node()->TypeCode() == CodeOf(NodeKind::Cos) && g.Node()->Operand1().IsLinearIn(x);
  const SymScalar& probe = cosine ? g.Node()->Operand1() : g;
  const ZQReal ga = ValueAtLimit(probe, x, a), gb = ValueAtLimit(probe, x, b);
  if (!ga.IsFinite() || !gb.IsFinite()) return true;
  if (!cosine) return !(ga.value * gb.value > 0.0);
  const double lo = std::min(ga.value, gb.value), hi = std::max(ga.value, gb.value);
  return std::ceil(lo / M_PI - 0.5) <= std::floor(hi / M_PI - 0.5);
}

}  // namespace

SymScalar IntegralRValue::Evaluate() const {
  const SymScalar& x = operands_[1];
  // The 1/u forms integrate to log(|u|), so limits where u < 0 give the finite value.
  const SymScalar indefinite(
      new IndefiniteIntegralRValue(operands_[0], x, IndefiniteIntegralRValue::LogForm::kMagnitude));
  const SymScalar antiderivative =
      static_cast<const IndefiniteIntegralRValue*>(indefinite.Node())->Integrate(0);
  if (antiderivative.ContainsType(CodeOf(NodeKind::IndefiniteIntegral))) return Self();
  // Across a pole F(b) - F(a) can be finite while the integral does not exist: keep the node.
  SingularArguments singular(x);
  SymScalar walked = antiderivative;
  singular.Visit(walked);
  SymScalarListIterator each(singular.arguments);
  for (const SymScalar* g = each.First(); g; g = each.Next())
    if (VanishesBetween(*g, x, operands_[2], operands_[3])) return Self();
  SymScalar atLower, atUpper;
  antiderivative.Substitute(atLower, x, operands_[2], true);
  antiderivative.Substitute(atUpper, x, operands_[3], true);
  return (atUpper - atLower).Node()->NormalizeDeep();
}
