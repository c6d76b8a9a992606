// The spellings that the printers of every node kind share.
#include "engine/nodes/NodePrinting.h"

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
