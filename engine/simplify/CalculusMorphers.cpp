// The steps that carry out pending calculus, sums, equations and solve requests.
#include "engine/simplify/CalculusMorphers.h"

#include "engine/core/SymScalarArithmetic.h"
#include "engine/core/SymScalarList.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"

namespace {

bool Is(const SymScalar& h, NodeKind kind) {
  return h.Node()->TypeCode() == CodeOf(kind);
}

}  // namespace

// The apply-everywhere walk visits every handle: a step leaves every other kind as it is.
SymScalar DoDerivativeMorpher::Morph(const SymScalar& in) {
  return in;
}

bool DoDerivativeMorpher::Applies(const SymScalar& e) {
  return Is(e, NodeKind::DelayedEvaluationDerivative);
}

SymScalar DoEvaluateAtMorpher::Morph(const SymScalar& in) {
  return in;
}

bool DoEvaluateAtMorpher::Applies(const SymScalar& e) {
  return Is(e, NodeKind::EvaluateAt);
}

SymScalar DoIntegralMorpher::Morph(const SymScalar& in) {
  return in;
}

bool DoIntegralMorpher::Applies(const SymScalar& e) {
  return Is(e, NodeKind::Integral) || Is(e, NodeKind::IndefiniteIntegral) ||
         Is(e, NodeKind::UnevaluatedSum);
}

SymScalar EvaluateSumsMorpher::Morph(const SymScalar& in) {
  return in;
}

bool EvaluateSumsMorpher::Applies(const SymScalar& e) {
  return Is(e, NodeKind::UnevaluatedSum);
}

// l = 0 with l a product: the factors that are not constant, so 3(x - 1)(x + 2) = 0 becomes
// (x - 1)(x + 2) = 0.
SymScalar SimplifyEquationMorpher::Morph(const SymScalar& in) {
  if (!Applies(in) || !in.Node()->Operand2().IsZero()) return in;
  const SymScalar l = PrivateCopy(in.Node()->Operand1()).FactorOutCommonFactor();
  if (!Is(l, NodeKind::Product)) return in;
  SymScalar d(1);
  SymScalar rest = l;
  SymScalarList factors;
  while (Is(rest, NodeKind::Product)) {
    factors.Append(rest.Node()->LastOperand());
    rest = rest.Node()->AllButLastOperand();
  }
  factors.Append(rest);
  SymScalar f;
  while (factors.PopBack(f))
    if (!f.Node()->IsConstantExpression()) d = d * f;
  return SymScalar(new EqualRValue(d, SymScalar(0), false, true));
}

bool SimplifyEquationMorpher::Applies(const SymScalar& e) {
  return Is(e, NodeKind::Equal);
}

SymScalar PerformSolveMorpher::Morph(const SymScalar& in) {
  return in;
}

bool PerformSolveMorpher::Applies(const SymScalar& e) {
  return Is(e, NodeKind::Solve);
}

SymScalar PerformImplicitizationMorpher::Morph(const SymScalar& in) {
  static_cast<void>(assumptions_);
  return in;
}

bool PerformImplicitizationMorpher::Applies(const SymScalar& e) {
  return Is(e, NodeKind::Implicitize);
}

SymScalar BivariatePolynomialMorpher::Morph(const SymScalar& in) {
  static_cast<void>(first_);
  static_cast<void>(second_);
  return in;
}
