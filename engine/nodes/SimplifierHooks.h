// The simplifier's algorithms that node operations reach without building on the simplifier:
// polynomial gcds and coefficients, the simplification passes, the root finder and numeric
// derivatives.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"

// The simplifier library builds above the nodes and installs its implementation when it is
// linked (engine/simplify/SimplifierInstallation.cpp), before any node operation runs.
class OrderedSymScalarList;
class SymScalarList;

class SimplifierHooks {
 public:
  virtual ~SimplifierHooks() = default;

  // Polynomial cancellation: PolyGCD, PolyQuotient, CommonPolynomialVariable and ExpressionGcd
  // (engine/nodes/SymScalar.h).
  virtual SymScalar PolyGCD(const SymScalar& a, const SymScalar& b) const = 0;
  virtual SymScalar PolyQuotient(const SymScalar& a, const SymScalar& b) const = 0;
  virtual SymScalar CommonPolynomialVariable(const SymScalar& a, const SymScalar& b) const = 0;
  virtual SymScalar ExpressionGcd(const SymScalar& a, const SymScalar& b) const = 0;
  // The coefficients of degrees 0 to highest of the expression read as a polynomial in the
  // variable, scale included (Polynomial::Coefficient).
  virtual std::vector<SymScalar> PolynomialCoefficients(const SymScalar& expression,
                                                        const SymScalar& variable,
                                                        int highest) const = 0;
  // The simplification driver run on the expression (SimplifyByKind).
  virtual SymScalar SimplifyByKind(const SymScalar& expression, bool assumptions,
                                   std::int32_t kind) const = 0;
  // A root of g in the variable searched from start within the sign the sign word asks for:
  // the root finder's status, 2 when it found one.
  virtual std::int32_t FindRoot(const SymScalar& g, const SymScalar& variable, const ZQReal& start,
                                std::int32_t signWord, ZQReal& root) const = 0;
  // The packed polynomial expansion: false when the expression is not a polynomial it takes, so
  // that the literal expansion runs.
  virtual bool PackedExpand(const SymScalar& expression, SymScalar& out) const = 0;
  // The packed deep normalisation of a sum of monomials: false when the sum is not one it
  // takes, so that the literal normalisation runs.
  virtual bool PackedNormalize(const SymScalar& sum, SymScalar& out) const = 0;
  // The numeric derivative of the expression by the variable at the value.
  virtual ZQReal NumericDerivative(const SymScalar& expression, const SymScalar& variable,
                                   const ZQReal& at) const = 0;
  // Makes equal user variables of the values one shared instance (VariableConsolidationFunctional
  // with one lookup map over all of them), so that code writers list each once.
  virtual void ConsolidateVariables(SymScalarList& values) const = 0;
  // The variables of the value and of every definition it reaches (DeepVarListFunctional), for
  // the code writers' parameter lists.
  virtual void CollectDeepVariables(const SymScalar& value, OrderedSymScalarList& list,
                                    bool allKinds) const = 0;
};

// The installed hooks; AlgebraException(AlgebraException::kNoSimplifier) when the program links
// no simplifier.
const SimplifierHooks& Simplifier();
// Whether a simplifier installed its hooks.
bool HasSimplifier();
// Installs the hooks, which must live as long as the program; the simplifier library calls it.
void InstallSimplifierHooks(const SimplifierHooks* hooks);
