// The in-place edit of an annotation's formula.
#include "view/modes/znEditAnnotationMode.h"

#include <exception>

#include <wx/intl.h>

#include "document/items/znItem.h"
#include "document/znDoc.h"
#include "engine/parser/FormulaEditor.h"
#include "engine/simplify/SymExpression.h"
#include "engine/simplify/SymExpressionObject.h"
#include "render/drawing/tqTextLabel.h"
#include "render/renderers/znEditRequest.h"
#include "view/modes/znItemMUIObjectVisitor.h"
#include "view/modes/znModeHost.h"
#include "view/modes/znModeId.h"

namespace znEditAnnotationModeFile {

// Typed keys give a line of text: a power or a fraction typed as "^" or "/" is laid out as the
// formula it reads as. Words, and anything that does not read as a formula, stay as typed.
MUIObjectPtr Typeset(const MUIObjectPtr& typed, const MathLayoutOptions& options) {
  if (typed->KindCode() != 1) return typed;
  if (typed->LinearText().find_first_of(L"^/") == CEString::npos) return typed;
  SymExpression value;
  if (!typed.ToSymExpression(value, false, false) || value.IsEmpty()) return typed;
  try {
    return value.Object()->ToMUIObject(options);
  } catch (const std::exception&) {
    return typed;
  }
}

}  // namespace znEditAnnotationModeFile

znEditAnnotationMode::znEditAnnotationMode(znModeHost* owner, std::shared_ptr<znEditRequest> edited,
                                           bool continues)
    : znEditSymbolicMode(owner, std::move(edited), continues) {
  if (const std::shared_ptr<znItem> item = GetItem()) {
    znItemMUIObjectVisitor formulas;
    item->Accept(formulas, request->item);
    annotationLayout = formulas.layout;
  }
  OpenUndo(wxGetTranslation("Edit Annotation Value"));
}

int znEditAnnotationMode::GetModeId() {
  return kEditAnnotationModeId;
}

std::unique_ptr<tqTextLabel> znEditAnnotationMode::CreateEditor(tqMath2D& math, const wxPoint& at,
                                                                const tqMathStyle& style) {
  return std::make_unique<tqTextLabel>(&math, annotationLayout, at, 0, style);
}

bool znEditAnnotationMode::Commit(bool) {
  znDoc* document = view ? view->GetDoc() : nullptr;
  FormulaEditor* formula = GetEditor();
  if (!document || !formula || !request) return false;
  if (continuesCommand) MarkChanged();
  // An empty formula cannot be stored: Escape or Undo abandons the edit.
  if (formula->Root()->LinearText().empty()) return false;
  const MUIObjectPtr layout =
      znEditAnnotationModeFile::Typeset(formula->Root(), ValueLayoutOptions());
  if (!document->SetItemAnnotation(request->item, layout, true)) return false;
  MarkChanged();
  return true;
}
