// Typed text turned into expressions: any scalar, a number, a single variable, and vectors
// joined from and split into their two coordinates.
#include "document/model/znExpressionText.h"

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/parser/AlgebraParser.h"

namespace znExpressionTextLocal {

// The scalar the text parses to; false on a syntax error or another kind of value.
bool ParseScalar(const wxString& text, SymScalar& out, int parserFlag) {
  AlgebraParser parser(parserFlag);
  const SymExpression parsed = parser.Parse(CEString(text.ToStdWstring()), false);
  if (parser.ErrorNumber() != 0 || !parsed.HoldsScalar()) return false;
  const SymScalar scalar = parsed.Object()->AsScalar();
  if (!scalar.Node()) return false;
  out = scalar;
  return true;
}

}  // namespace znExpressionTextLocal

bool ParseExpressionText(const wxString& text, SymScalar& out, int parserFlag) {
  return znExpressionTextLocal::ParseScalar(text, out, parserFlag);
}

bool ParseNumberText(const wxString& text, ZQReal& out) {
  SymScalar scalar;
  if (!znExpressionTextLocal::ParseScalar(text, scalar, 1) || !scalar.Node()->IsNumber())
    return false;
  out = scalar.Value();
  return true;
}

bool ParseVariableText(const wxString& text, SymScalar& out) {
  SymScalar scalar;
  if (!znExpressionTextLocal::ParseScalar(text, scalar, 1) ||
      scalar.Node()->TypeCode() != static_cast<std::int32_t>(NodeKind::Variable))
    return false;
  out = scalar;
  return true;
}

SymExpression MakeVectorExpression(const SymExpression& x, const SymExpression& y) {
  if (!x.HoldsScalar() || !y.HoldsScalar()) return SymExpression();
  return SymExpression::MakeVector(x, y);
}

bool SplitVectorExpression(const SymExpression& expression, SymScalar& x, SymScalar& y) {
  const SymExpressionKind kind = expression.Kind();
  if (kind != SymExpressionKind::Vector && kind != SymExpressionKind::Point) return false;
  SymScalar a, b;
  if (!expression.Object()->Components(a, b)) return false;
  x = a;
  y = b;
  return true;
}
