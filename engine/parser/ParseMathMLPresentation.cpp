// The presentation MathML reader: a formula layout from pasted or stored presentation MathML.
#include "engine/parser/ParseMathMLPresentation.h"

#include "engine/core/AlgebraException.h"
#include "engine/core/Utf16.h"
#include "engine/layout/MUIDivide.h"
#include "engine/layout/MUIFunctional.h"
#include "engine/layout/MUIParentheses.h"
#include "engine/layout/MUIPower.h"
#include "engine/layout/MUISqrt.h"
#include "engine/layout/MUISummation.h"
#include "engine/parser/HtmlEntityTable.h"
#include "engine/parser/ZQMuiObjectVisitor.h"
#include "fileformat/xml/znXMLDOM.h"

namespace {

bool RefusePresentation(std::wstring* errorText, const std::wstring& message) {
  if (errorText) *errorText = message;
  return false;
}

}  // namespace

bool ParseMathMLPresentation(MUIObjectPtr& out, const std::wstring& text, std::wstring* errorText) {
  std::wstring cleaned;
  cleaned.reserve(text.size());
  for (wchar_t c : text)
    if (c != L'\t' && c != L'\n' && c != L'\r' && c != L'\f') cleaned.push_back(c);
  ReplaceHtmlEntities(cleaned);

  znXMLDOM dom;
  if (!dom.Parse(ToUtf16(cleaned))) return RefusePresentation(errorText, dom.ErrorText());
  MUIObjectPtr result;
  try {
    ZQMuiObjectVisitor visitor;
    dom.Walk(visitor);
    if (!visitor.ErrorText().empty()) return RefusePresentation(errorText, visitor.ErrorText());
    // Children first, each row joined and a row of one child replaced by that child.
    result = visitor.GetResult();
    FlattenLinearMathObjectsFunctional flatten;
    flatten.Visit(result);
  } catch (const AlgebraException&) {
    return RefusePresentation(errorText, L"The formula is nested too deeply to build.");
  }
  out = result;
  return true;
}
