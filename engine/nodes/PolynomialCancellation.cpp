// Forwards from the cancellation of common factors to the polynomial layer.
#include "engine/nodes/PolynomialCancellation.h"

#include "engine/core/CanonicalComparison.h"
#include "engine/core/SymScalarArithmetic.h"
#include "engine/core/SymScalarList.h"
#include "engine/nodes/NodeMakers.h"
#include "engine/nodes/RValue.h"
#include "engine/simplify/VarListFunctional.h"

SymScalar CancellationVariable(const SymScalar& a, const SymScalar& b) {
  OrderedSymScalarList mine;
  OrderedSymScalarList theirs;
  SymScalar rootA(a);
  SymScalar rootB(b);
  PolyVarListFunctional walkA(mine);
  walkA.Visit(rootA);
  PolyVarListFunctional walkB(theirs);
  walkB.Visit(rootB);
  return mine.FirstCommon(theirs);
}

SymScalar CancellationGcd(const SymScalar&, const SymScalar&) {
  // No polynomial gcd yet: no common polynomial factor is found.
  return SymScalar(1);
}

SymScalar CancellationQuotient(const SymScalar& a, const SymScalar& b) {
  if (a.Compare(b, CanonicalComparison()) == 0) return SymScalar(1);
  if (b.IsOne()) return a;
  return (a / b).Node()->NormalizeDeep();
}

SymScalar CancellationExpressionGcd(const SymScalar& a, const SymScalar& b) {
  if (a.IsOne() || b.IsOne()) return SymScalar(1);
  SymScalar first(a);
  SymScalar second(b);
  first.CopyTree();
  second.CopyTree();
  SymScalar common(1);
  first.Node()->CancelCommonFactor(second, common, true);
  return common.Node()->NormalizeDeep();
}
