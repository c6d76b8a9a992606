// The integration rules: the antiderivatives of the functions and powers the integrator knows.
#include "engine/nodes/IntegrationRules.h"

#include <cmath>
#include <vector>

#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/NaryRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVRational.h"
#include "engine/nodes/SimplifierHooks.h"
#include "engine/nodes/SymDerivativeFunction.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/UnaryRValue.h"

namespace {

using Rules = IndefiniteIntegralRValue;

SymScalar Rational(int numerator, int denominator) {
  return SymScalar(new RVRational(numerator, denominator));
}

bool SameExpression(const SymScalar& a, const SymScalar& b) {
  return CanonicalComparison().compare(*a.Node(), *b.Node()) == CompareResult::Equal;
}

std::int32_t CodeOfNode(const SymScalar& x) {
  return x.Node()->TypeCode();
}

bool IsExactlyZero(const SymScalar& x) {
  return x.Node()->NormalizeDeep().IsZero();
}

// x itself or a positive integer power of x.
bool IsPowerOfVariable(const SymScalar& f, const SymScalar& x) {
  return SameExpression(f, x) || f.Node()->IsPositivePowerOf(x);
}

}  // namespace

// ----- The rules

SymScalar Rules::IndefiniteIntegralGenerator::LogOf(const SymScalar& u) const {
  return logForm_ == LogForm::kMagnitude ? log(abs(u)) : log(u);
}

bool Rules::IndefiniteIntegralGenerator::IntegrateNonlinear(const SymScalar&, const SymScalar&,
                                                            SymScalar&) const {
  return false;
}

SymScalar Rules::SinIndefiniteIntegralGenerator::Antiderivative(const SymScalar& u) const {
  return -cos(u);
}
SymScalar Rules::SinIndefiniteIntegralGenerator::Value(const SymScalar& u) const {
  return sin(u);
}
SymScalar Rules::CosIndefiniteIntegralGenerator::Antiderivative(const SymScalar& u) const {
  return sin(u);
}
SymScalar Rules::CosIndefiniteIntegralGenerator::Value(const SymScalar& u) const {
  return cos(u);
}
SymScalar Rules::TanIndefiniteIntegralGenerator::Antiderivative(const SymScalar& u) const {
  return -LogOf(cos(u));
}
SymScalar Rules::TanIndefiniteIntegralGenerator::Value(const SymScalar& u) const {
  return tan(u);
}
SymScalar Rules::SinhIndefiniteIntegralGenerator::Antiderivative(const SymScalar& u) const {
  return cosh(u);
}
SymScalar Rules::SinhIndefiniteIntegralGenerator::Value(const SymScalar& u) const {
  return sinh(u);
}
SymScalar Rules::CoshIndefiniteIntegralGenerator::Antiderivative(const SymScalar& u) const {
  return sinh(u);
}
SymScalar Rules::CoshIndefiniteIntegralGenerator::Value(const SymScalar& u) const {
  return cosh(u);
}
SymScalar Rules::ExpIndefiniteIntegralGenerator::Antiderivative(const SymScalar& u) const {
  return exp(u);
}
SymScalar Rules::ExpIndefiniteIntegralGenerator::Value(const SymScalar& u) const {
  return exp(u);
}
SymScalar Rules::LogIndefiniteIntegralGenerator::Antiderivative(const SymScalar& u) const {
  return u * log(u) - u;
}
SymScalar Rules::LogIndefiniteIntegralGenerator::Value(const SymScalar& u) const {
  return log(u);
}
SymScalar Rules::LogMagnitudeIndefiniteIntegralGenerator::Antiderivative(const SymScalar& u) const {
  return u * log(abs(u)) - u;
}
SymScalar Rules::LogMagnitudeIndefiniteIntegralGenerator::Value(const SymScalar& u) const {
  return log(abs(u));
}
SymScalar Rules::AtanIndefiniteIntegralGenerator::Antiderivative(const SymScalar& u) const {
  return u * atan(u) - log(SymScalar(1) + u * u) / SymScalar(2);
}
SymScalar Rules::AtanIndefiniteIntegralGenerator::Value(const SymScalar& u) const {
  return atan(u);
}
SymScalar Rules::AsinIndefiniteIntegralGenerator::Antiderivative(const SymScalar& u) const {
  return u * asin(u) + sqrt(SymScalar(1) - u * u);
}
SymScalar Rules::AsinIndefiniteIntegralGenerator::Value(const SymScalar& u) const {
  return asin(u);
}
SymScalar Rules::AcosIndefiniteIntegralGenerator::Antiderivative(const SymScalar& u) const {
  return u * acos(u) - sqrt(SymScalar(1) - u * u);
}
SymScalar Rules::AcosIndefiniteIntegralGenerator::Value(const SymScalar& u) const {
  return acos(u);
}

SymScalar Rules::ExponentIndefiniteIntegralGenerator::Antiderivative(const SymScalar& u) const {
  return pow(base_, u) / log(base_);
}
SymScalar Rules::ExponentIndefiniteIntegralGenerator::Value(const SymScalar& u) const {
  return pow(base_, u);
}

SymScalar Rules::PowerIndefiniteIntegralGenerator::Antiderivative(const SymScalar& u) const {
  if (exponent_.Node()->IsMinusOne()) return LogOf(u);
  const SymScalar raised = exponent_ + SymScalar(1);
  return pow(u, raised) / raised;
}
SymScalar Rules::PowerIndefiniteIntegralGenerator::Value(const SymScalar& u) const {
  return pow(u, exponent_);
}
bool Rules::PowerIndefiniteIntegralGenerator::IntegrateNonlinear(const SymScalar& u,
                                                                 const SymScalar& x,
                                                                 SymScalar& out) const {
  if (!u.IsPolynomialOfDegree(x, 2)) return false;
  const std::vector<SymScalar> k = Simplifier().PolynomialCoefficients(u, x, 2);
  const SymScalar a = k[2], b = k[1], c = k[0];
  bool succeeded = false;
  const RValue& n = *exponent_.Node();
  if (n.IsMinusOne()) {
    out = PowerMinusOneQuadraticIntegralGenerator(a, b, c, logForm_).IntegralOfPower(x, succeeded);
  } else if (n.IsOneHalf()) {
    out = PowerHalfOrMinusHalfQuadraticIntegralGenerator(a, b, c, 0, logForm_)
              .IntegralOfPower(x, succeeded);
  } else if (n.IsMinusOneHalf()) {
    out = PowerHalfOrMinusHalfQuadraticIntegralGenerator(a, b, c, 1, logForm_)
              .IntegralOfPower(x, succeeded);
  }
  return succeeded;
}

SymScalar Rules::DerivativeFunctionIntegralGenerator::Antiderivative(const SymScalar& u) const {
  return SymScalar(new FunctionApplication(function_, u));
}
SymScalar Rules::DerivativeFunctionIntegralGenerator::Value(const SymScalar& u) const {
  return SymScalar(new FunctionApplication(function_.Body()->Derivative(), u));
}

// ----- Quadratic rules

SymScalar Rules::QuadraticIntegralGenerator::Antiderivative(const SymScalar&) const {
  return SymScalar(0);
}
SymScalar Rules::QuadraticIntegralGenerator::Value(const SymScalar&) const {
  return SymScalar(0);
}
SymScalar Rules::QuadraticIntegralGenerator::IntegralOfPower(const SymScalar&, bool& out) const {
  out = false;
  return SymScalar(0);
}
SymScalar Rules::QuadraticIntegralGenerator::IntegralOfInversePower(const SymScalar&,
                                                                    bool& out) const {
  out = false;
  return SymScalar(0);
}
SymScalar Rules::QuadraticIntegralGenerator::InversePower(const SymScalar&) const {
  return SymScalar(0);
}
SymScalar Rules::QuadraticIntegralGenerator::IntegralOfDerivativeTimesPower(
    const SymScalar&) const {
  return SymScalar(0);
}
SymScalar Rules::QuadraticIntegralGenerator::IntegralOfUTimesPower(const SymScalar& u,
                                                                   bool& out) const {
  const SymScalar power = IntegralOfPower(u, out);
  return (SymScalar(1) / (SymScalar(2) * a_)) * (IntegralOfDerivativeTimesPower(u) - b_ * power);
}
SymScalar Rules::QuadraticIntegralGenerator::Quadratic(const SymScalar& u) const {
  return a_ * pow(u, SymScalar(2)) + b_ * u + c_;
}
SymScalar Rules::QuadraticIntegralGenerator::Discriminant() const {
  return b_ * b_ - SymScalar(4) * a_ * c_;
}
ZQReal Rules::QuadraticIntegralGenerator::NumericDiscriminant() const {
  return b_.Value() * b_.Value() - ZQReal(4.0) * a_.Value() * c_.Value();
}

SymScalar Rules::PowerMinusOneQuadraticIntegralGenerator::IntegralOfPower(const SymScalar& u,
                                                                          bool& out) const {
  out = true;
  const SymScalar d = Discriminant();
  const SymScalar linear = SymScalar(2) * u * a_ + b_;
  // A perfect square a (u + b/2a)^2: both other forms would divide by sqrt(0).
  if (IsExactlyZero(d)) return SymScalar(-2) / linear;
  if (NumericDiscriminant() < ZQReal(0.0)) {
    const SymScalar root = sqrt(-d);
    return SymScalar(2) * atan((b_ + SymScalar(2) * u * a_) / root) / root;
  }
  const SymScalar root = sqrt(d);
  return (LogOf(linear - root) - LogOf(linear + root)) / root;
}
SymScalar Rules::PowerMinusOneQuadraticIntegralGenerator::IntegralOfInversePower(const SymScalar& u,
                                                                                 bool& out) const {
  out = true;
  return a_ * pow(u, SymScalar(3)) / SymScalar(3) + b_ * pow(u, SymScalar(2)) / SymScalar(2) +
         c_ * u;
}
SymScalar Rules::PowerMinusOneQuadraticIntegralGenerator::InversePower(const SymScalar& u) const {
  return Quadratic(u);
}
SymScalar Rules::PowerMinusOneQuadraticIntegralGenerator::IntegralOfDerivativeTimesPower(
    const SymScalar& u) const {
  return LogOf(Quadratic(u));
}

SymScalar Rules::PowerHalfOrMinusHalfQuadraticIntegralGenerator::IntegralOfPower(const SymScalar& u,
                                                                                 bool& out) const {
  return flag_ == 0 ? IntegralOfSqrt(u, out) : IntegralOfInverseSqrt(u, out);
}
SymScalar Rules::PowerHalfOrMinusHalfQuadraticIntegralGenerator::IntegralOfInversePower(
    const SymScalar& u, bool& out) const {
  return flag_ == 0 ? IntegralOfInverseSqrt(u, out) : IntegralOfSqrt(u, out);
}
SymScalar Rules::PowerHalfOrMinusHalfQuadraticIntegralGenerator::InversePower(
    const SymScalar& u) const {
  return flag_ == 0 ? InverseSqrt(u) : Sqrt(u);
}
SymScalar Rules::PowerHalfOrMinusHalfQuadraticIntegralGenerator::IntegralOfDerivativeTimesPower(
    const SymScalar& u) const {
  if (flag_ == 0) return Rational(2, 3) * pow(Quadratic(u), Rational(3, 2));
  return SymScalar(2) * pow(Quadratic(u), Rational(1, 2));
}
SymScalar Rules::PowerHalfOrMinusHalfQuadraticIntegralGenerator::IntegralOfSqrt(const SymScalar& u,
                                                                                bool& out) const {
  const SymScalar d = Discriminant();
  if (std::fabs(NumericDiscriminant().value) < 1e-8 && IsExactlyZero(d)) {
    out = false;
    return SymScalar(0);
  }
  bool inner = false;
  const SymScalar inverse = IntegralOfInverseSqrt(u, inner);
  out = true;
  // (4ac - b^2)/(8a) written as D/(-8a): no division by a discriminant that is nearly zero.
  return (SymScalar(2) * a_ * u + b_) * Sqrt(u) / (SymScalar(4) * a_) +
         inverse * d / (SymScalar(-8) * a_);
}
SymScalar Rules::PowerHalfOrMinusHalfQuadraticIntegralGenerator::IntegralOfInverseSqrt(
    const SymScalar& u, bool& out) const {
  out = true;
  if (a_.Value() > ZQReal(0.0) || std::fabs(NumericDiscriminant().value) < 1e-8) {
    const SymScalar rootA = sqrt(a_);
    return LogOf(Sqrt(u) + rootA * u + b_ / (SymScalar(2) * rootA)) / rootA;
  }
  return asin((SymScalar(-2) * a_ * u - b_) / sqrt(Discriminant())) / sqrt(-a_);
}
SymScalar Rules::PowerHalfOrMinusHalfQuadraticIntegralGenerator::Sqrt(const SymScalar& u) const {
  return pow(Quadratic(u), Rational(1, 2));
}
SymScalar Rules::PowerHalfOrMinusHalfQuadraticIntegralGenerator::InverseSqrt(
    const SymScalar& u) const {
  return pow(Quadratic(u), Rational(-1, 2));
}

// ----- The integrator

SymScalar Rules::Integrate(int depth) const {
  if (depth > kMaxDepth) return RValue::Self();
  const SymScalar& f = first_;
  const SymScalar& x = second_;
  if (!f.Contains(x, true)) return f * x;
  switch (static_cast<NodeKind>(CodeOfNode(f))) {
    case NodeKind::Sum: return IntegrateSum(depth);
    case NodeKind::Product: return IntegrateProduct(depth);
    case NodeKind::Power: return IntegratePower();
    case NodeKind::Log: {
      const SymScalar& u = f.Node()->Operand1();
      if (CodeOfNode(u) == CodeOf(NodeKind::Fabs))
        return ApplyGenerator(LogMagnitudeIndefiniteIntegralGenerator(), u.Node()->Operand1());
      return ApplyGenerator(LogIndefiniteIntegralGenerator());
    }
    case NodeKind::Exp: return ApplyGenerator(ExpIndefiniteIntegralGenerator());
    case NodeKind::Sin: return ApplyGenerator(SinIndefiniteIntegralGenerator());
    case NodeKind::Cos: return ApplyGenerator(CosIndefiniteIntegralGenerator());
    case NodeKind::Tan: return ApplyGenerator(TanIndefiniteIntegralGenerator(logForm_));
    case NodeKind::Sinh: return ApplyGenerator(SinhIndefiniteIntegralGenerator());
    case NodeKind::Cosh: return ApplyGenerator(CoshIndefiniteIntegralGenerator());
    // The generators' antiderivatives are those of the radian functions.
    case NodeKind::ASin:
      if (IsDegreeModeInverse(*f.Node())) break;
      return ApplyGenerator(AsinIndefiniteIntegralGenerator());
    case NodeKind::ACos:
      if (IsDegreeModeInverse(*f.Node())) break;
      return ApplyGenerator(AcosIndefiniteIntegralGenerator());
    case NodeKind::ATan:
      if (IsDegreeModeInverse(*f.Node())) break;
      return ApplyGenerator(AtanIndefiniteIntegralGenerator());
    case NodeKind::FunctionApplication: {
      const auto& application = static_cast<const FunctionApplication&>(*f.Node());
      const SymBaseFunction* body = application.Function().Body();
      if (body && body->Kind() == SymBaseFunction::kDerivative &&
          SameExpression(application.Operand1(), x)) {
        const auto& derivative = static_cast<const SymDerivativeFunction&>(*body);
        return ApplyGenerator(DerivativeFunctionIntegralGenerator(derivative.Function()));
      }
      break;
    }
    default: break;
  }
  if (SameExpression(f, x)) return pow(x, SymScalar(2)) / SymScalar(2);
  return RValue::Self();
}

SymScalar Rules::ApplyGenerator(const IndefiniteIntegralGenerator& generator) const {
  return ApplyGenerator(generator, first_.Node()->Operand1());
}

SymScalar Rules::ApplyGenerator(const IndefiniteIntegralGenerator& generator,
                                const SymScalar& u) const {
  const SymScalar& x = second_;
  if (u.IsLinearIn(x)) {
    const std::vector<SymScalar> k = Simplifier().PolynomialCoefficients(u, x, 1);
    const SymScalar a1 = k[1];
    if (a1.IsZero()) return generator.Value(k[0]) * x;
    return generator.Antiderivative(u) / a1;
  }
  SymScalar out;
  if (generator.IntegrateNonlinear(u, x, out)) return out;
  return RValue::Self();
}

SymScalar Rules::IntegrateSum(int depth) const {
  SymScalar total(0);
  QUIRELLE_ASSERT(dynamic_cast<const NaryRValue*>(first_.Node()) != nullptr);
  SymScalarListIterator walk(static_cast<const NaryRValue*>(first_.Node())->Operands());
  for (const SymScalar* term = walk.First(); term; term = walk.Next())
    total += IntegrateOther(*term, depth);
  return total.Node()->Normalize();
}

SymScalar Rules::IntegratePower() const {
  const SymScalar& x = second_;
  const SymScalar base = first_.Node()->Operand1();
  const SymScalar exponent = first_.Node()->Operand2();
  if (!exponent.Contains(x, true))
    return ApplyGenerator(PowerIndefiniteIntegralGenerator(exponent, logForm_), base);
  if (base.Contains(x, true)) return RValue::Self();
  return ApplyGenerator(ExponentIndefiniteIntegralGenerator(base), exponent);
}

SymScalar Rules::IntegrateProduct(int depth) const {
  const SymScalar& x = second_;
  SymScalar dependent(1), constant(1);
  QUIRELLE_ASSERT(dynamic_cast<const NaryRValue*>(first_.Node()) != nullptr);
  SymScalarListIterator walk(static_cast<const NaryRValue*>(first_.Node())->Operands());
  for (const SymScalar* factor = walk.First(); factor; factor = walk.Next()) {
    if (factor->Contains(x, true))
      dependent *= *factor;
    else
      constant *= *factor;
  }
  if (!constant.IsOne()) return (constant * IntegrateOther(dependent, depth)).Node()->Normalize();
  SymScalar out;
  if (IntegrateTwoFactorProduct(dependent, out, depth)) return out;
  return RValue::Self();
}

bool Rules::IntegrateTwoFactorProduct(const SymScalar& product, SymScalar& out, int depth) const {
  if (CodeOfNode(product) != CodeOf(NodeKind::Product) || product.Node()->OperandCount() != 2)
    return false;
  const SymScalarList& factors = static_cast<const NaryRValue*>(product.Node())->Operands();
  SymScalarListIterator walk(factors);
  const SymScalar f1 = *walk.First();
  const SymScalar f2 = *walk.Next();
  const SymScalar& x = second_;
  const std::int32_t power = CodeOf(NodeKind::Power);
  if (IsPowerOfVariable(f2, x)) {
    if (SameExpression(f2, x) && CodeOfNode(f1) == power && IntegrateUTimesRootOfQuadratic(f1, out))
      return true;
    return IntegrateByParts(f2, f1, out, depth);
  }
  if (!IsPowerOfVariable(f1, x)) {
    const auto isTrig = [](const SymScalar& t) {
      return CodeOfNode(t) == CodeOf(NodeKind::Sin) || CodeOfNode(t) == CodeOf(NodeKind::Cos);
    };
    const std::int32_t exponential = CodeOf(NodeKind::Exp);
    if (CodeOfNode(f1) == exponential && isTrig(f2)) return IntegrateExpTimesTrig(f1, f2, out);
    if (CodeOfNode(f2) == exponential && isTrig(f1)) return IntegrateExpTimesTrig(f2, f1, out);
    return false;
  }
  if (SameExpression(f1, x) && CodeOfNode(f2) == power && IntegrateUTimesRootOfQuadratic(f2, out))
    return true;
  return IntegrateByParts(f1, f2, out, depth);
}

bool Rules::IntegrateUTimesRootOfQuadratic(const SymScalar& power, SymScalar& out) const {
  const SymScalar& x = second_;
  const SymScalar base = power.Node()->Operand1();
  const RValue& exponent = *power.Node()->Operand2().Node();
  std::uint8_t flag;
  if (exponent.IsOneHalf())
    flag = 0;
  else if (exponent.IsMinusOneHalf())
    flag = 1;
  else
    return false;
  if (!base.IsPolynomialOfDegree(x, 2)) return false;
  const std::vector<SymScalar> k = Simplifier().PolynomialCoefficients(base, x, 2);
  bool succeeded = false;
  const PowerHalfOrMinusHalfQuadraticIntegralGenerator rule(k[2], k[1], k[0], flag, logForm_);
  const SymScalar result = rule.IntegralOfUTimesPower(x, succeeded);
  if (succeeded) out = result;
  return succeeded;
}

bool Rules::IntegrateByParts(const SymScalar& p, const SymScalar& g, SymScalar& out,
                             int depth) const {
  const SymScalar& x = second_;
  const SymScalar derivative = p.Differentiate(x);
  const SymScalar i1 = IntegrateOther(g, depth + 1);
  const SymScalar h = (derivative * i1).Node()->NormalizeDeep();
  const SymScalar i2 = IntegrateOther(h, depth + 1);
  const SymScalar r = p * i1 - i2;
  out = r.Node()->NormalizeDeep();
  return !r.ContainsType(CodeOf(NodeKind::IndefiniteIntegral));
}

bool Rules::IntegrateExpTimesTrig(const SymScalar& e, const SymScalar& t, SymScalar& out) const {
  const SymScalar& x = second_;
  const SymScalar u = e.Node()->Operand1();
  const SymScalar v = t.Node()->Operand1();
  if (!u.IsLinearIn(x) || !v.IsLinearIn(x)) return false;
  const SymScalar a1 = Simplifier().PolynomialCoefficients(u, x, 1)[1];
  const SymScalar b1 = Simplifier().PolynomialCoefficients(v, x, 1)[1];
  const SymScalar s = pow(a1, SymScalar(2)) + pow(b1, SymScalar(2));
  const SymScalar p = a1 / s;
  const SymScalar q = b1 / s;
  const SymScalar w = CodeOfNode(t) == CodeOf(NodeKind::Sin) ? -cos(v) : sin(v);
  out = p * e * t + q * e * w;
  return true;
}

SymScalar Rules::IntegrateOther(const SymScalar& integrand, int depth) const {
  const SymScalar held(new IndefiniteIntegralRValue(integrand, second_, logForm_));
  return static_cast<const IndefiniteIntegralRValue*>(held.Node())->Integrate(depth);
}
