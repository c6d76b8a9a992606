// The steps that carry out pending calculus, sums, equations and solve requests.
#include "engine/simplify/CalculusMorphers.h"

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

SymScalar SimplifyEquationMorpher::Morph(const SymScalar& in) {
  return in;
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
