// The in-place edit of an expression item.
#include "view/modes/znEditExpressionMode.h"

#include <wx/intl.h>

#include "document/items/znItem.h"
#include "document/results/znValueObject.h"
#include "document/znAngleMode.h"
#include "document/znDoc.h"
#include "engine/parser/FormulaEditor.h"
#include "render/drawing/tqTextLabel.h"
#include "render/renderers/znEditRequest.h"
#include "view/modes/znModeHost.h"
#include "view/modes/znModeId.h"

// Edits an expression item's definition and label together. Commit parses the typed formula,
// stores it as the item's value and then as its annotation, and refreshes the item's own result
// before the results of the other expressions. Input that cannot be parsed or stored goes to
// KeepGoing, which decides whether the edit may end.
znEditExpressionMode::znEditExpressionMode(znModeHost* owner, std::shared_ptr<znEditRequest> edited,
                                           bool continues)
    : znEditAnnotationMode(owner, std::move(edited), continues) {
  // The base constructor has already opened a step under the annotation's name; OpenUndo ends that
  // one and puts this in its place.
  OpenUndo(wxGetTranslation("Edit Expression"));
}

int znEditExpressionMode::GetModeId() {
  return kEditExpressionModeId;
}

std::unique_ptr<tqTextLabel> znEditExpressionMode::CreateEditor(tqMath2D& math, const wxPoint& at,
                                                                const tqMathStyle& style) {
  // Goes past the annotation class on purpose: the start is initialValue, not annotationLayout.
  return znEditMode::CreateEditor(math, at, style);
}

bool znEditExpressionMode::Commit(bool report) {
  znDoc* document = view ? view->GetDoc() : nullptr;
  FormulaEditor* formula = GetEditor();
  if (!document || !formula || !request) return false;
  if (continuesCommand) MarkChanged();
  SymExpression value;
  if (!formula->Root().ToSymExpression(value, false, false)) return KeepGoing(report);
  const znValuePtr object = MakeValueObject(value, GetAngleMode());
  // Tested left to right: an object without a value changes neither the definition nor the label.
  if (!HasValue(object) || !document->SetItemValue(request->item, object, -1, true) ||
      !document->SetItemAnnotation(request->item, formula->Root(), true))
    return KeepGoing(report);
  document->UpdateSymbolicResult(request->item, false);
  // What uses the expression follows it, in dependency order.
  document->UpdateExpressionResults(true);
  document->Modify(true);
  MarkChanged();
  return true;
}
