// Panning the view and moving the geometry with the mouse.
#include "view/modes/znDragGridMode.h"

#include <wx/event.h>
#include <wx/intl.h>

#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "render/geometry/znViewGeometry.h"
#include "view/modes/znCursorTable.h"
#include "view/modes/znModeHost.h"
#include "view/modes/znModeId.h"

// Turns button drags into displacements that either pan the view or shift the model's origin, as
// the panning flag says. OnMouse measures each step from the last recorded pointer position,
// MoveBy applies it and Refresh updates the views. Only a geometry move holds an undo scope, which
// ends when the drag does or when SetPanning switches over. Prompt, mode id and cursor are read
// from the same flag, so they follow a switch made by Control.
znDragGridMode::znDragGridMode(znModeHost* owner, bool pan, bool left)
    : znDrawViewMode(owner), panning(pan), leftButton(left) {
  Refresh();
}

znDragGridMode::~znDragGridMode() = default;

void znDragGridMode::OpenMoveScope() {
  // A scope that SetPanning has already opened is kept for the next drag, so the two callers do
  // not nest scopes.
  if (view && view->GetDoc() && !panning && !undo)
    undo = std::make_unique<znDocUndo>(view->GetDoc(), wxGetTranslation("Move Geometry"));
}

void znDragGridMode::EndMoveScope() {
  if (!undo) return;
  if (dragging) undo->discard = 0;
  undo.reset();
}

void znDragGridMode::OnKeyDown(wxKeyEvent& event) {
  const bool control = event.GetKeyCode() == WXK_CONTROL || event.ControlDown();
  if (control && !panning) {
    SetPanning(true);
    panningByControl = true;
    return;
  }
  event.Skip();
}

void znDragGridMode::OnKeyUp(wxKeyEvent& event) {
  // The release of Control itself still reports Control as held.
  const bool controlHeld = event.ControlDown() && event.GetKeyCode() != WXK_CONTROL;
  // Only a switch that Control made is undone: the pan tool stays a pan tool.
  if (!controlHeld && panning && panningByControl) {
    panningByControl = false;
    SetPanning(false);
    return;
  }
  event.Skip();
}

void znDragGridMode::OnMouse(wxMouseEvent& event) {
  if (!view) return;
  view->ShowPointerPosition(event.GetPosition());
  const bool ownButton = leftButton ? event.LeftIsDown() : event.RightIsDown();
  if (event.Dragging() && ownButton) {
    // The first drag event only records its position, as there is nothing yet to measure from:
    // events at x 100, 104 and 109 move by 4 and then by 5.
    if (!dragging) {
      dragging = true;
      OpenMoveScope();
    } else if (MoveBy(event.GetX() - lastX, event.GetY() - lastY)) {
      Refresh();
    }
    lastX = event.GetX();
    lastY = event.GetY();
    return;
  }
  if (dragging && undo) {
    undo->discard = 0;
    undo.reset();
  }
  dragging = false;
}

bool znDragGridMode::MoveBy(int dx, int dy) {
  znViewGeometry* geometry = view ? view->GetGeometry() : nullptr;
  if (!geometry) return false;
  const s_vector d = geometry->DeviceToPageVector(wxSize(dx, dy));
  if (panning)
    geometry->Pan(d);
  else
    geometry->SetModelOrigin(geometry->GetModelOrigin() + d);
  if (undo) undo->discard = 0;
  if (dx != 0 || dy != 0) moved = true;
  return true;
}

bool znDragGridMode::Refresh() {
  if (!view) return false;
  view->UpdateScrollbars();
  znDoc* document = view->GetDoc();
  if (!document) return false;
  document->UpdateAllViews();
  // Neither the constructor's call nor a pan marks the document as modified.
  if (dragging && !panning) document->Modify(true);
  return true;
}

void znDragGridMode::SetPanning(bool pan) {
  if (pan == panning) return;
  panning = pan;
  // EndMoveScope reads the old dragging flag, so it must run before the flag is cleared, while
  // OpenMoveScope needs the new panning value. Clearing the flag makes the next drag event record
  // a fresh position.
  EndMoveScope();
  dragging = false;
  OpenMoveScope();
  if (view) view->SetCanvasCursor(GetCursor());
}

wxString znDragGridMode::GetPrompt() {
  return panning ? wxGetTranslation("Panning view") : wxGetTranslation("Moving geometry");
}

int znDragGridMode::GetModeId() {
  return panning ? kPanViewModeId : kMoveGeometryModeId;
}

const wxCursor* znDragGridMode::GetCursor() {
  return znCursorTable::Get()->GetCursor(panning ? znCursorTable::kDragGrid
                                                 : znCursorTable::kDragGeometry);
}
