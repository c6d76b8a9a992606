// The MathML front end.
#include "services/znMathMLSocketRequestHandler.h"

#include "document/results/znResult.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/simplify/SymExpressionObject.h"

// Supplies the MathML forms of lists and result values, while names pass through unchanged in both
// directions. A result goes from its value expression through a fixed set of layout options to
// ToMathMLSemantics.
std::wstring znMathMLSocketRequestHandler::FormatList(const std::vector<std::wstring>& texts,
                                                      bool quoted) {
  return JoinList(texts, quoted, L'[', L']');
}

std::wstring znMathMLSocketRequestHandler::NameToClient(const std::wstring& name) {
  return name;
}

std::wstring znMathMLSocketRequestHandler::ResultToClient(const znResult& result) {
  const SymExpression value = GetValueExpression(result.GetValue());
  // Tested before the options are filled in, because the last line dereferences the object; a
  // value without one gives an empty text.
  if (!value.Object()) return std::wstring();
  MathLayoutOptions options;
  options.withDefinitions = true;
  options.degreeForm = false;
  options.digits = 7;
  options.variableValues = true;
  return value.Object()->ToMathMLSemantics(true, true, options);
}

std::wstring znMathMLSocketRequestHandler::NameFromClient(const std::wstring& name) {
  return name;
}
