// The drag-from-outside mode ends with the left button.
#include "view/modes/znDragFromOutsideMode.h"

#include <wx/event.h>

#include "view/modes/znModeHost.h"

void znDragFromOutsideMode::OnMouse(wxMouseEvent& event) {
  if (!event.LeftIsDown() && view) view->PopMode();
}
