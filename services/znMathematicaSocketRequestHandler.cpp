// Mathematica's front end.
#include "services/znMathematicaSocketRequestHandler.h"

#include "document/results/znResult.h"
#include "engine/simplify/SymExpressionObject.h"

// Supplies the Mathematica forms: lists join in braces, a result's value expression prints through
// ToMathematica, and names pass through unchanged in both directions.
std::wstring znMathematicaSocketRequestHandler::FormatList(const std::vector<std::wstring>& texts,
                                                           bool quoted) {
  return JoinList(texts, quoted, L'{', L'}');
}

std::wstring znMathematicaSocketRequestHandler::NameToClient(const std::wstring& name) {
  return name;
}

std::wstring znMathematicaSocketRequestHandler::ResultToClient(const znResult& result) {
  const SymExpression value = GetValueExpression(result.GetValue());
  // The object is tested first, so a value without one gives an empty text instead of a null
  // dereference.
  return value.Object() ? value.Object()->ToMathematica() : std::wstring();
}

std::wstring znMathematicaSocketRequestHandler::NameFromClient(const std::wstring& name) {
  return name;
}
