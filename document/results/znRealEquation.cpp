// Which values keep the terms they were written with.
#include "document/results/znRealEquation.h"

#include <string>

#include "engine/nodes/MathLayoutOptions.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/SymScalar.h"
#include "engine/parser/ParseMathMLContent.h"
#include "engine/simplify/SymExpressionObject.h"

namespace {

std::wstring WrittenForm(const SymExpression& value) {
  return std::wstring(value.Object()->ToMathMLSemantics(false, true, MathLayoutOptions()).c_str());
}

}  // namespace

bool IsEquation(const SymExpression& value) {
  if (!value.HoldsScalar()) return false;
  const SymScalar scalar = value.Object()->AsScalar();
  return scalar.Node() && scalar.Node()->TypeCode() == CodeOf(NodeKind::Equal);
}

SymExpression KeptRealEquation(const SymExpression& unnormalised) {
  if (!IsEquation(unnormalised) ||
      !unnormalised.Object()->AsScalar().ContainsType(CodeOf(NodeKind::Real)))
    return SymExpression();
  const std::wstring written = WrittenForm(unnormalised);
  SymExpression read;
  if (!ParseMathMLContent(read, written, false) || read.IsEmpty() || WrittenForm(read) != written)
    return SymExpression();
  return unnormalised;
}
