// The steps that carry out pending calculus, sums, equations and solve requests.
#pragma once

#include "engine/simplify/ExpressionMorpher.h"

// Each carries out its own node kind only, on a private copy, and is meant to be applied
// everywhere; every other node is returned as it is. The implicitization steps pass their input
// through.

// A delayed derivative (type code 25).
class DoDerivativeMorpher : public ExpressionMorpher {
 public:
  SymScalar Morph(const SymScalar& in) override;
  bool Applies(const SymScalar& e) override;
};

// An evaluate-at (23).
class DoEvaluateAtMorpher : public ExpressionMorpher {
 public:
  SymScalar Morph(const SymScalar& in) override;
  bool Applies(const SymScalar& e) override;
};

// A definite (61) or indefinite (62) integral, or an unevaluated sum (60).
class DoIntegralMorpher : public ExpressionMorpher {
 public:
  SymScalar Morph(const SymScalar& in) override;
  bool Applies(const SymScalar& e) override;
};

// An unevaluated sum (60).
class EvaluateSumsMorpher : public ExpressionMorpher {
 public:
  SymScalar Morph(const SymScalar& in) override;
  bool Applies(const SymScalar& e) override;
};

// An equation (21).
class SimplifyEquationMorpher : public ExpressionMorpher {
 public:
  SymScalar Morph(const SymScalar& in) override;
  bool Applies(const SymScalar& e) override;
};

// A solve request (59).
class PerformSolveMorpher : public ExpressionMorpher {
 public:
  SymScalar Morph(const SymScalar& in) override;
  bool Applies(const SymScalar& e) override;
};

// The implicitize request (55) and the tidy bivariate polynomial are carried out by
// PerformImplicitizationMorpher and BivariatePolynomialMorpher (their own files).
