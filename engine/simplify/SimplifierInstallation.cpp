// The simplifier's implementation of the hooks through which node operations reach it, installed
// while the program's static objects are made.
#include "engine/nodes/RValue.h"
#include "engine/nodes/SimplifierHooks.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/NumericDerivative.h"
#include "engine/simplify/PackedExpansion.h"
#include "engine/simplify/PackedNormalization.h"
#include "engine/simplify/Polynomial.h"
#include "engine/simplify/SimplificationPasses.h"
#include "engine/simplify/SymScalarFunction.h"
#include "engine/simplify/SymScalarLookupMap.h"
#include "engine/simplify/UnknownDomainRootFinder.h"
#include "engine/simplify/VariableConsolidationFunctional.h"

namespace {

class SimplifierAlgorithms : public SimplifierHooks {
 public:
  SymScalar PolyGCD(const SymScalar& a, const SymScalar& b) const override {
    return ::PolyGCD(a, b);
  }
  SymScalar PolyQuotient(const SymScalar& a, const SymScalar& b) const override {
    return ::PolyQuotient(a, b);
  }
  SymScalar CommonPolynomialVariable(const SymScalar& a, const SymScalar& b) const override {
    return ::CommonPolynomialVariable(a, b);
  }
  SymScalar ExpressionGcd(const SymScalar& a, const SymScalar& b) const override {
    return ::ExpressionGcd(a, b);
  }

  std::vector<SymScalar> PolynomialCoefficients(const SymScalar& expression,
                                                const SymScalar& variable,
                                                int highest) const override {
    const Polynomial p(expression, variable);
    std::vector<SymScalar> coefficients;
    for (int degree = 0; degree <= highest; ++degree) coefficients.push_back(p.Coefficient(degree));
    return coefficients;
  }

  SymScalar SimplifyByKind(const SymScalar& expression, bool assumptions,
                           std::int32_t kind) const override {
    return ::SimplifyByKind(expression, assumptions, kind);
  }

  std::int32_t FindRoot(const SymScalar& g, const SymScalar& variable, const ZQReal& start,
                        std::int32_t signWord, ZQReal& root) const override {
    // The finder's mode 3 keeps roots inside [0, pi]: a positive sign word asks only that the
    // root be above 0, which the non-negative mode gives.
    std::int32_t mode = UnknownDomainRootFinder::kAnySign;
    if (signWord == RValue::kSignNonNegative || signWord == RValue::kSignPositive)
      mode = UnknownDomainRootFinder::kNonNegative;
    else if (signWord == RValue::kSignNegative)
      mode = UnknownDomainRootFinder::kNonPositive;
    const SymScalarFunction function(g, variable);
    UnknownDomainBisectionRootFinder finder(&function, start - ZQReal(1.0), start + ZQReal(1.0),
                                            ZQReal(0.0001), ZQReal(0.0001), 5, ZQReal(10.0), mode);
    root = ZQReal(0.0);
    return finder.Run(root);
  }

  bool PackedExpand(const SymScalar& expression, SymScalar& out) const override {
    return ::PackedExpand(expression, out);
  }

  bool PackedNormalize(const SymScalar& sum, SymScalar& out) const override {
    return ::PackedNormalize(sum, out);
  }

  ZQReal NumericDerivative(const SymScalar& expression, const SymScalar& variable,
                           const ZQReal& at) const override {
    const SymScalarFunction f(expression, variable);
    return ZQApproximateDerivative(&f, 1).Evaluate(at);
  }

  void ConsolidateVariables(SymScalarList& values) const override {
    SymScalarLookupMap map;
    for (SymScalar* value = values.Rewind(); value; value = values.Next())
      VariableConsolidationFunctional(map).Visit(*value);
  }

  void CollectDeepVariables(const SymScalar& value, OrderedSymScalarList& list,
                            bool allKinds) const override {
    value.CollectDeepVariables(list, allKinds);
  }
};

const SimplifierAlgorithms algorithms;

struct Installer {
  Installer() { InstallSimplifierHooks(&algorithms); }
};
const Installer installer;

}  // namespace

// Named by the simplifier library's link option, so that every program that links the library
// links this file, whose static objects install the hooks.
extern "C" const int quirelle_simplifier_installed = 1;
