// Placing formulas and formula annotations by clicks.
#include "view/modes/znExpressionMode.h"

#include <wx/event.h>
#include <wx/intl.h>

#include "render/geometry/znViewGeometry.h"
#include "view/modes/znCursorTable.h"
#include "view/modes/znModeHost.h"

void znExpressionMode::OnMouse(wxMouseEvent& event) {
  if (!view) return;
  view->ShowPointerPosition(event.GetPosition());
  if (!event.LeftDown()) return;
  const znViewGeometry* geometry = view->GetGeometry();
  if (!geometry) return;
  const s_point at = geometry->DeviceToPage(event.GetPosition());
  // The run may end this mode: the view is held for it.
  znModeHost* owner = view;
  owner->RunExpressionGenerator(at, annotation);
}

wxString znExpressionMode::GetPrompt() {
  return wxGetTranslation("Inserting Expressions");
}

const wxCursor* znExpressionMode::GetCursor() {
  return znCursorTable::Get()->GetCursor(znCursorTable::kExpression);
}
