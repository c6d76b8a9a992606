// Maple's front end.
#include "services/znMapleSocketRequestHandler.h"

#include "document/results/znResult.h"
#include "engine/core/AlgebraSystemUnicodeConverter.h"
#include "engine/simplify/SymExpressionObject.h"

// Translates lists, values and names for a Maple client: lists join in square brackets, values
// print through ToMaple, and names convert character by character going out but as whole strings
// coming back.
std::wstring znMapleSocketRequestHandler::FormatList(const std::vector<std::wstring>& texts,
                                                     bool quoted) {
  return JoinList(texts, quoted, L'[', L']');
}

std::wstring znMapleSocketRequestHandler::NameToClient(const std::wstring& name) {
  const MapleUnicodeConverter converter;
  std::wstring client;
  for (wchar_t unit : name) client += converter.ConvertChar(unit);
  return client;
}

std::wstring znMapleSocketRequestHandler::ResultToClient(const znResult& result) {
  const SymExpression value = GetValueExpression(result.GetValue());
  // A value without an object gives an empty text.
  return value.Object() ? value.Object()->ToMaple() : std::wstring();
}

std::wstring znMapleSocketRequestHandler::NameFromClient(const std::wstring& name) {
  const MapleUnicodeConverter converter;
  const std::size_t bracket = name.find(L'[');
  if (bracket == std::wstring::npos) return converter.ConvertBack(name);
  // The last character is taken for the closing bracket.
  const std::size_t length = name.size() >= bracket + 2 ? name.size() - bracket - 2 : 0;
  // Base and subscript convert apart, with the brackets put back between them. In "alpha[12]" the
  // bracket is at 5 and the size is 9, so 9 - 5 - 2 = 2 characters, "12", form the subscript.
  return converter.ConvertBack(name.substr(0, bracket)) + L"[" +
         converter.ConvertBack(name.substr(bracket + 1, length)) + L"]";
}
