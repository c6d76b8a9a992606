// Integral nodes: the indefinite integral integrate(f,x) and the definite integrate(f,x,a,b).
#pragma once

#include <cstdint>

#include "engine/nodes/BinaryRValue.h"
#include "engine/nodes/QuaternaryRValue.h"

// Operand 1 is the integrand, operand 2 the variable. Kept through normalisation: Integrate
// turns it into a closed form by the integration rules, or leaves the node. Its numeric value
// is Simpson's rule from 0 to the variable's current value, so a figure can show an integral
// that has no closed form.
class IndefiniteIntegralRValue : public BinaryRValue {
 public:
  // The integration rules (IntegrationRules.h).
  class IndefiniteIntegralGenerator;
  class SinIndefiniteIntegralGenerator;
  class CosIndefiniteIntegralGenerator;
  class TanIndefiniteIntegralGenerator;
  class SinhIndefiniteIntegralGenerator;
  class CoshIndefiniteIntegralGenerator;
  class ExpIndefiniteIntegralGenerator;
  class LogIndefiniteIntegralGenerator;
  class LogMagnitudeIndefiniteIntegralGenerator;
  class AtanIndefiniteIntegralGenerator;
  class AsinIndefiniteIntegralGenerator;
  class AcosIndefiniteIntegralGenerator;
  class ExponentIndefiniteIntegralGenerator;
  class PowerIndefiniteIntegralGenerator;
  class DerivativeFunctionIntegralGenerator;
  class QuadraticIntegralGenerator;
  class PowerMinusOneQuadraticIntegralGenerator;
  class PowerHalfOrMinusHalfQuadraticIntegralGenerator;

  // Integration by parts recurses at most this deep; deeper, the node is left.
  static constexpr int kMaxDepth = 5;

  // How the rules write the logarithm of a 1/u form: log(u), the antiderivative as it is
  // printed, which holds where u > 0; or log(|u|), which holds on either side of u = 0, for a
  // definite integral whose limits may both lie where u < 0.
  enum class LogForm : std::uint8_t { kArgument, kMagnitude };

  IndefiniteIntegralRValue() = default;
  IndefiniteIntegralRValue(const SymScalar& integrand, const SymScalar& variable,
                           LogForm logForm = LogForm::kArgument)
      : BinaryRValue(integrand, variable), logForm_(logForm) {}

  std::int32_t TypeCode() const override;
  CEString PrintThrough(const NodePrinter& printer) const override;
  // The integrand by the variable itself; by any other variable, diff(this node, v).
  SymScalar Derivative(const SymScalar& variable) const override;
  // Into the integrand; the integrand's variable is bound: substituting it gives the definite
  // integral from 0 to the replacement, the value this node stands for.
  SymScalar Substitute(const SymScalar& variable, const SymScalar& replacement,
                       bool flag) const override;
  bool NeedsExpansion() const override;
  bool IsExpanded() const override;
  // A sum integrand integrated term by term.
  SymScalar Expand() const override;
  SymScalar MakeSameKind(const SymScalar& integrand, const SymScalar& variable) const override;
  // A copy keeps the value this node holds for the current evaluation generation: Simpson's
  // rule samples the integrand a hundred times per value.
  SymScalar CopyTree() const override;
  // Simpson's rule, or the value kept from the last run while no evaluation generation has
  // started since.
  ZQReal ApplyNumeric(const ZQReal& integrand, const ZQReal& variable) const override;
  CEString MathMLName() const override;

  // The definite integral of the same integrand from lower to upper.
  SymScalar ToDefinite(const SymScalar& lower, const SymScalar& upper) const;

  // The closed form by the rule set, or this node when no rule applies (IntegrationRules.cpp).
  SymScalar Integrate(int depth) const;
  // The rule over the integrand's argument (operand 1), or over the given argument u.
  SymScalar ApplyGenerator(const IndefiniteIntegralGenerator& generator) const;
  SymScalar ApplyGenerator(const IndefiniteIntegralGenerator& generator, const SymScalar& u) const;
  SymScalar IntegrateSum(int depth) const;
  SymScalar IntegratePower() const;
  SymScalar IntegrateProduct(int depth) const;
  bool IntegrateTwoFactorProduct(const SymScalar& product, SymScalar& out, int depth) const;
  bool IntegrateUTimesRootOfQuadratic(const SymScalar& power, SymScalar& out) const;
  bool IntegrateByParts(const SymScalar& p, const SymScalar& g, SymScalar& out, int depth) const;
  bool IntegrateExpTimesTrig(const SymScalar& e, const SymScalar& t, SymScalar& out) const;

 private:
  mutable ZQReal cachedSimpson_ = ZQReal(0.0);
  mutable std::int32_t simpsonStamp_ = -1;

  // The integral of another integrand over the same variable, integrated at the depth.
  SymScalar IntegrateOther(const SymScalar& integrand, int depth) const;

  // Not streamed: only the definite evaluation's own working nodes carry kMagnitude.
  LogForm logForm_ = LogForm::kArgument;
};

// Operands: integrand f, variable x, lower limit a, upper limit b. Kept through normalisation;
// Evaluate gives F(b) - F(a) when the rules find F. Its numeric value is Simpson's rule over
// [a, b], computed once per evaluation generation.
class IntegralRValue : public QuaternaryRValue {
 public:
  IntegralRValue() = default;
  IntegralRValue(const SymScalar& integrand, const SymScalar& variable, const SymScalar& lower,
                 const SymScalar& upper)
      : QuaternaryRValue(integrand, variable, lower, upper) {}

  std::int32_t TypeCode() const override;
  int Precedence() const override;
  CEString PrintThrough(const NodePrinter& printer) const override;
  // The Leibniz rule on the limits: db/dv f(b) - da/dv f(a); the integrand's own dependence on
  // v does not enter.
  SymScalar Derivative(const SymScalar& variable) const override;
  // Into the integrand and the limits; the variable is bound, so substituting it changes only
  // the limits.
  SymScalar Substitute(const SymScalar& variable, const SymScalar& replacement,
                       bool flag) const override;
  bool NeedsExpansion() const override;
  bool IsExpanded() const override;
  // A sum integrand split into one integral per term; no term is integrated.
  SymScalar Expand() const override;
  SymScalar MakeSameKind(const SymScalar& integrand, const SymScalar& variable,
                         const SymScalar& lower, const SymScalar& upper) const override;
  // Simpson's rule, or the value kept from the last run while no evaluation generation has
  // started since.
  ZQReal ApplyNumeric(const ZQReal& integrand, const ZQReal& variable, const ZQReal& lower,
                      const ZQReal& upper) const override;
  CEString MathMLName() const override;

  // The numeric value at a point keeps its name beside the symbolic evaluation.
  using QuaternaryRValue::Evaluate;
  // F(b) - F(a) deep-normalised when the rules integrate f; otherwise this node.
  SymScalar Evaluate() const;
  // How many times Simpson's rule has run for this node (each run samples the integrand 41
  // times).
  std::int32_t SimpsonRuns() const { return simpsonRuns_; }

 private:
  ZQReal Simpson(const ZQReal& lower, const ZQReal& upper) const;

  mutable ZQReal cachedSimpson_ = ZQReal(0.0);
  mutable std::int32_t simpsonStamp_ = -1;
  mutable std::int32_t simpsonRuns_ = 0;
};

// Composite Simpson's rule for the expression over the variable on [lower, upper] with n (even)
// intervals, the last abscissa taken as upper itself. An integrand holding integrals samples
// theirs at each of its points, so the work grows as a power of the nesting: the samples of
// one outermost run, nested ones included, are limited to kMaxIntegrandSamples, past which
// AlgebraException(kTooLarge) is thrown (two nested indefinite integrals take about 10 300);
// polls the cancel hook.
constexpr std::int64_t kMaxIntegrandSamples = 65536;
ZQReal SimpsonIntegral(const SymScalar& integrand, const SymScalar& variable, const ZQReal& lower,
                       const ZQReal& upper, int n);
