// The spellings that the printers of every node kind share.
#include "engine/nodes/NodePrinting.h"

#include <string>

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/UnaryRValue.h"

namespace {

// The kind's formula over the operand u, before normalisation; false for a kind without one.
bool ExplicitFormula(NodeKind kind, const SymScalar& u, SymScalar& formula) {
  const SymScalar one(1);
  const SymScalar two(2);
  switch (kind) {
    case NodeKind::Sinh: formula = (exp(u) - exp(-u)) / two; return true;
    case NodeKind::Cosh: formula = (exp(u) + exp(-u)) / two; return true;
    case NodeKind::Tanh: formula = two / (one + exp(SymScalar(-2) * u)) - one; return true;
    case NodeKind::ASin: formula = atan(u / sqrt(one - u * u)); return true;
    case NodeKind::ACos: formula = atan(-u / sqrt(one - u * u)) + Pi() / two; return true;
    case NodeKind::ASinh: formula = log(u + sqrt(one + u * u)); return true;
    case NodeKind::ACosh: formula = log(u + sqrt(u * u - one)); return true;
    case NodeKind::ATanh: formula = log(sqrt((one + u) / (one - u))); return true;
    default: return false;
  }
}

}  // namespace

SymScalar ExplicitFormOf(const UnaryRValue& node) {
  if (IsDegreeModeInverse(node)) {
    // The formulas are those of the radian functions.
    const auto& inverse = static_cast<const InverseCircularRValue&>(node);
    const SymScalar radian = inverse.MakeInMode(node.Operand1(), false);
    return RadiansToDegrees(ExplicitFormOf(*radian.Node()->AsUnary())).Node()->NormalizeDeep();
  }
  const auto kind = static_cast<NodeKind>(node.TypeCode());
  SymScalar unused;
  if (!ExplicitFormula(kind, node.Operand1(), unused)) return node.MakeSameKind(node.Operand1());
  return NormalizedAround({node.Operand1()}, [kind](const std::vector<SymScalar>& u) {
    SymScalar formula;
    ExplicitFormula(kind, u[0], formula);
    return formula;
  });
}

SymScalar NormalizedAround(const std::vector<SymScalar>& operands,
                           const std::function<SymScalar(const std::vector<SymScalar>&)>& formula) {
  std::vector<SymScalar> standIns;
  std::vector<std::size_t> replaced;
  for (std::size_t k = 0; k < operands.size(); ++k) {
    const SymScalar& operand = operands[k];
    // Numbers and names normalise to themselves (numbers fold into the formula's numbers).
    if (operand.Node()->OperandCount() == 0) {
      standIns.push_back(operand);
      continue;
    }
    // A private-use name, which no text and no generator spells.
    standIns.emplace_back(std::wstring(L"\uE000") + std::to_wstring(k), operand.Value(), false);
    replaced.push_back(k);
  }
  SymScalar result = formula(standIns).Node()->NormalizeDeep();
  for (const std::size_t k : replaced) {
    SymScalar substituted;
    result.Substitute(substituted, standIns[k], operands[k], false);
    result = substituted;
  }
  return result;
}

CEString Parenthesize(const CEString& text) {
  return L"(" + text + L")";
}

CEString ContentMathMLApply(const CEString& mathMLName, const CEString& operands) {
  return MathMLApply(XmlEmptyElement(mathMLName) + operands);
}

CEString ContentMathMLNumber(const CEString& type, const CEString& content) {
  return L"<cn type = '" + type + L"'>" + content + L"</cn>";
}

CEString ContentMathMLVariable(const CEString& nameMathML, const ZQReal& value,
                               const MathMLContentOptions& options) {
  CEString text = L"<ci";
  if (options.variableValues) text += L" variable-value = \"" + value.ToString(15) + L"\"";
  return text + L">" + nameMathML + L"</ci>";
}
