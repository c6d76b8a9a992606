// The presentation MathML reader: a formula layout from pasted or stored presentation MathML.
#include "engine/markup/ParseMathMLPresentation.h"

#include "engine/core/AlgebraException.h"
#include "engine/core/Utf16.h"
#include "engine/markup/HtmlEntityTable.h"
#include "engine/markup/MUIDivide.h"
#include "engine/markup/MUIParentheses.h"
#include "engine/markup/MUIPower.h"
#include "engine/markup/MUISqrt.h"
#include "engine/markup/MUISummation.h"
#include "engine/markup/ZQMuiObjectVisitor.h"
#include "fileformat/xml/znXMLDOM.h"

namespace {

bool Refuse(std::wstring* errorText, const std::wstring& message) {
  if (errorText) *errorText = message;
  return false;
}

MUIObjectPtr Flattened(const MUIObjectPtr& object);

// A row: the first child, then every following one joined by Concatenate, so adjacent texts
// merge, empty texts vanish and inner rows are spliced; a row of one child is that child.
MUIObjectPtr FlattenedRow(const MUILinearObject& row) {
  if (row.ChildCount() == 0) return MUIObjectPtr(const_cast<MUILinearObject*>(&row));
  MUIObjectPtr joined(new MUILinearObject(Flattened(row.Child(0))));
  for (std::int32_t i = 1; i < row.ChildCount(); ++i)
    joined = joined.Concatenate(Flattened(row.Child(i)));
  if (joined->KindCode() == 8) {
    const MUILinearObject& result = static_cast<const MUILinearObject&>(*joined);
    if (result.ChildCount() == 1) return result.Child(0);
  }
  return joined;
}

// The layout with every row flattened, children first. Layouts never change once shared, so
// the ones holding rows are made anew; the reader's tree is its own until it is returned.
MUIObjectPtr Flattened(const MUIObjectPtr& object) {
  const WalkDepthGuard depth;
  const MUIObject& o = *object;
  switch (o.KindCode()) {
    case 2: return MUIObjectPtr(new MUISqrt(Flattened(static_cast<const MUISqrt&>(o).Child())));
    case 3: {
      const auto& d = static_cast<const MUIDivide&>(o);
      return MUIObjectPtr(new MUIDivide(Flattened(d.First()), Flattened(d.Second())));
    }
    case 4: {
      const auto& s = static_cast<const MUISuperscript&>(o);
      return MUIObjectPtr(new MUISuperscript(Flattened(s.First()), Flattened(s.Second())));
    }
    case 5: {
      const auto& s = static_cast<const MUISubscript&>(o);
      return MUIObjectPtr(new MUISubscript(Flattened(s.First()), Flattened(s.Second())));
    }
    case 6:
      return MUIObjectPtr(
          new MUIParentheses(Flattened(static_cast<const MUIParentheses&>(o).Content())));
    case 9: return MUIObjectPtr(new MUIAbs(Flattened(static_cast<const MUIAbs&>(o).Content())));
    case 13:
      return MUIObjectPtr(
          new MUIPiecewise(Flattened(static_cast<const MUIPiecewise&>(o).Content())));
    case 7: {
      auto& grid = const_cast<MUIArray&>(static_cast<const MUIArray&>(o));
      for (std::int32_t i = 0; i < grid.Rows() * grid.Columns(); ++i)
        grid.Cell(i) = Flattened(grid.Cell(i));
      return object;
    }
    case 8: return FlattenedRow(static_cast<const MUILinearObject&>(o));
    case 10:
    case 11: {
      const auto& s = static_cast<const MUISummation&>(o);
      const MUIObjectPtr upper = Flattened(s.Upper());
      const MUIObjectPtr lower = Flattened(s.Lower());
      const MUIObjectPtr body = Flattened(s.Body());
      if (o.KindCode() == 11) return MUIObjectPtr(new MUIIntegration(upper, lower, body));
      return MUIObjectPtr(new MUISummation(upper, lower, body));
    }
    default: return object;
  }
}

}  // namespace

bool ParseMathMLPresentation(MUIObjectPtr& out, const std::wstring& text, std::wstring* errorText) {
  std::wstring cleaned;
  cleaned.reserve(text.size());
  for (wchar_t c : text)
    if (c != L'\t' && c != L'\n' && c != L'\r' && c != L'\f') cleaned.push_back(c);
  ReplaceHtmlEntities(cleaned);

  znXMLDOM dom;
  if (!dom.Parse(ToUtf16(cleaned))) return Refuse(errorText, dom.ErrorText());
  MUIObjectPtr result;
  try {
    ZQMuiObjectVisitor visitor;
    dom.Walk(visitor);
    if (!visitor.ErrorText().empty()) return Refuse(errorText, visitor.ErrorText());
    result = Flattened(visitor.GetResult());
  } catch (const AlgebraException&) {
    return Refuse(errorText, L"The formula is nested too deeply to build.");
  }
  out = result;
  return true;
}
