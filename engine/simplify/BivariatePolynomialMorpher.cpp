// The simplification step that writes an expression in two variables as a tidy polynomial.
#include "engine/simplify/BivariatePolynomialMorpher.h"

#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/simplify/BivariatePolynomial.h"

SymScalar BivariatePolynomialMorpher::Morph(const SymScalar& in) {
  const SymScalar e = in;
  if (!e.Contains(x_, false) || !e.Contains(y_, false)) return e;
  if (e.Node()->TypeCode() != CodeOf(NodeKind::Equal))
    return BivariatePolynomial(e, x_, y_).ToExpression();
  const auto* equation = dynamic_cast<const EqualRValue*>(e.Node());
  if (!equation || !e.Node()->Operand2().IsZero()) return e;
  const SymScalar left = BivariatePolynomial(e.Node()->Operand1(), x_, y_).ToExpression();
  return SymScalar(new EqualRValue(left, SymScalar(0), equation->ImplicitCurveFlag(), true));
}
