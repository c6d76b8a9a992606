// Forwards from the cancellation of common factors to the polynomial layer.
#include "engine/nodes/PolynomialCancellation.h"

SymScalar CancellationVariable(const SymScalar& a, const SymScalar& b) {
  return CommonPolynomialVariable(a, b);
}

SymScalar CancellationGcd(const SymScalar& a, const SymScalar& b) {
  return PolyGCD(a, b);
}

SymScalar CancellationQuotient(const SymScalar& a, const SymScalar& b) {
  return PolyQuotient(a, b);
}

SymScalar CancellationExpressionGcd(const SymScalar& a, const SymScalar& b) {
  return ExpressionGcd(a, b);
}
