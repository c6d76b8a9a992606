// The zoom-select mode: a dragged rectangle becomes a zoom of the view or a scale of the
// geometry.
#include "view/modes/znZoomSelectMode.h"

#include <algorithm>
#include <cstdlib>

#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "render/drawing/tqDC.h"
#include "view/modes/znCursorTable.h"
#include "view/modes/znModeHost.h"

// Turns a left-button drag into a device rectangle, which the view zooms to or, with scale set,
// scales its geometry to. The press sets both corners, motion moves the second one and repaints,
// and the release acts and pops the mode. DrawOverlay shows the rectangle from the same two
// corners. When the corners coincide at the release, nothing is zoomed or scaled, but the mode
// still ends.
void znZoomSelectMode::OnMouse(wxMouseEvent& event) {
  if (!view) return;
  pointer = event.GetPosition();
  if (event.LeftDown()) {
    first = second = pointer;
    return;
  }
  if (event.Dragging() && event.LeftIsDown()) {
    view->ShowPointerPosition(pointer);
    if (pointer != second) {
      second = pointer;
      view->OnUpdate(nullptr, nullptr);
    }
    return;
  }
  if (!event.LeftUp()) return;
  if (pointer != second) {
    second = pointer;
    view->OnUpdate(nullptr, nullptr);
  }
  if (first != second) {
    // The drag may run in any direction, and both end pixels count: corners (30, 40) and (10, 25)
    // give a rectangle at (10, 25), 21 wide and 16 high.
    const wxRect region(std::min(first.x, second.x), std::min(first.y, second.y),
                        std::abs(second.x - first.x) + 1, std::abs(second.y - first.y) + 1);
    znDoc* document = view->GetDoc();
    if (scale) {
      // One step holds the change itself.
      znDocUndo undo(document, wxGetTranslation("Scale to Selection"));
      view->ScaleGeometryToDeviceRect(region);
      undo.discard = 0;
    } else {
      view->ZoomToDeviceRectIfValid(region);
    }
    if (document) document->Modify(true);
  }
  // Held for the pop: the mode goes with it.
  znModeHost* owner = view;
  owner->PopMode();
}

wxString znZoomSelectMode::GetPrompt() {
  return scale ? wxGetTranslation("Selecting Scale Region")
               : wxGetTranslation("Selecting Zoom Region");
}

void znZoomSelectMode::DrawOverlay(tqDC* dc, znViewGeometry*) {
  if (!dc || !dc->GetDC() || first == second) return;
  // Copied so that whatever is drawn next on this context finds its own pen and brush again.
  const wxPen pen = dc->GetPen();
  const wxBrush brush = dc->GetBrush();
  wxPen dashed(*wxBLACK_PEN);
  dashed.SetStyle(wxPENSTYLE_SHORT_DASH);
  dc->SetPen(dashed);
  dc->SetBrush(*wxTRANSPARENT_BRUSH);
  dc->DrawRectangle(wxRect(std::min(first.x, second.x), std::min(first.y, second.y),
                           std::abs(second.x - first.x) + 1, std::abs(second.y - first.y) + 1));
  dc->SetPen(pen);
  dc->SetBrush(brush);
}

const wxCursor* znZoomSelectMode::GetCursor() {
  return znCursorTable::Get()->GetCursor(scale ? znCursorTable::kScaleSelect
                                               : znCursorTable::kZoomSelect);
}
