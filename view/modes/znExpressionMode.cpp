// Placing formulas and formula annotations by clicks.
#include "view/modes/znExpressionMode.h"

#include <wx/event.h>
#include <wx/intl.h>

#include "render/geometry/znViewGeometry.h"
#include "view/generators/znExpressionGenerator.h"
#include "view/znCursorTable.h"
#include "view/znDrawView.h"

void znExpressionMode::OnMouse(wxMouseEvent& event) {
  if (!view) return;
  view->ShowPointerPosition(event.GetPosition());
  if (!event.LeftDown()) return;
  const znViewGeometry* geometry = view->GetGeometry();
  if (!geometry) return;
  const s_point at = geometry->DeviceToPage(event.GetPosition());
  // The run may end this mode: the view is held for it.
  znDrawView* owner = view;
  if (annotation) {
    znDrawView::ExpressionAnnotationGenerator generator(at, 0);
    owner->RunGenerator(generator);
  } else {
    znDrawView::ExpressionGenerator generator(at, 0);
    owner->RunGenerator(generator);
  }
}

wxString znExpressionMode::GetPrompt() {
  return wxGetTranslation("Inserting Expressions");
}

const wxCursor* znExpressionMode::GetCursor() {
  return znCursorTable::Get()->GetCursor(znCursorTable::kExpression);
}
