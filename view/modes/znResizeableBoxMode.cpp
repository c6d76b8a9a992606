// Dragging the rectangle of a new box.
#include "view/modes/znResizeableBoxMode.h"

#include <algorithm>
#include <cstdlib>

#include <wx/event.h>
#include <wx/pen.h>

#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "view/modes/znModeHost.h"

namespace znResizeableBoxModeFile {

int Sign(int v) {
  return (v > 0) - (v < 0);
}

// Ten on, three off: the program's long dash.
wxDash kLongDash[] = {10, 3};

}  // namespace znResizeableBoxModeFile

// Moves corner, never anchor. With anchor (100,100) and corner (130,90), dx is -30, dy is 10 and m
// is 30, so corner becomes (130,70). A drag with a zero side has no direction to grow in and stays
// flat.
void znResizeableBoxMode::ApplySquare(bool shift) {
  if (!shift) return;
  const int dx = anchor.x - corner.x;
  const int dy = anchor.y - corner.y;
  if (dx == 0 || dy == 0) return;
  const int m = std::max(std::abs(dx), std::abs(dy));
  corner = wxPoint(anchor.x - m * znResizeableBoxModeFile::Sign(dx),
                   anchor.y - m * znResizeableBoxModeFile::Sign(dy));
}

void znResizeableBoxMode::OnMouse(wxMouseEvent& event) {
  if (!view) return;
  pointer = event.GetPosition();
  if (event.LeftDown()) {
    anchor = corner = pointer;
    view->CaptureMouse(false);
    return;
  }
  if (event.Dragging() && event.LeftIsDown()) {
    view->ShowPointerPosition(pointer);
    if (pointer != corner) {
      corner = pointer;
      ApplySquare(event.ShiftDown());
      view->OnUpdate(nullptr, nullptr);
    }
    return;
  }
  if (!event.LeftUp()) return;
  // The release can lie where no drag event was reported, so the corner is brought up to date
  // before the box is made.
  if (pointer != corner) {
    corner = pointer;
    ApplySquare(event.ShiftDown());
    view->OnUpdate(nullptr, nullptr);
  }
  view->ReleaseMouse(false);
  // The mode goes with the select mode: the view is held for it.
  znModeHost* owner = view;
  // A plain click leaves both corners equal and makes nothing; a flat drag still counts. The
  // corners are reset only afterwards, because CreateBoxItem works from them.
  if (anchor.x != corner.x || anchor.y != corner.y) CreateBoxItem();
  anchor = corner = wxPoint(0, 0);
  owner->SetSelectMode();
}

wxRealRect znResizeableBoxMode::PageRectangle() const {
  const znViewGeometry* geometry = view ? view->GetGeometry() : nullptr;
  if (!geometry) return wxRealRect();
  const s_point a = geometry->DeviceToPage(anchor);
  const s_point b = geometry->DeviceToPage(corner);
  // Minimum and absolute difference make the drag direction irrelevant: x from 5 to 2 gives left 2
  // and width 3.
  return wxRealRect(std::min(a.x.value, b.x.value), std::min(a.y.value, b.y.value),
                    std::abs(b.x.value - a.x.value), std::abs(b.y.value - a.y.value));
}

void znResizeableBoxMode::DrawOverlay(tqDC* dc, znViewGeometry*) {
  // Nothing is dragged yet.
  if (!dc || !dc->GetDC() || anchor == corner) return;
  const wxPen pen = dc->GetPen();
  const wxBrush brush = dc->GetBrush();
  wxPen dashed(*wxBLACK_PEN);
  if (LongDash()) {
    dashed.SetStyle(wxPENSTYLE_USER_DASH);
    // wxPen keeps the pointer instead of copying the dashes, so the array must outlive the pen;
    // hence it is not a local.
    dashed.SetDashes(2, znResizeableBoxModeFile::kLongDash);
  } else {
    dashed.SetStyle(wxPENSTYLE_SHORT_DASH);
  }
  dc->SetPen(dashed);
  dc->SetBrush(*wxTRANSPARENT_BRUSH);
  // The added 1 takes in the corner's own pixel: 10 to 14 is 5 wide.
  dc->DrawRectangle(wxRect(anchor.x, anchor.y, corner.x - anchor.x + 1, corner.y - anchor.y + 1));
  dc->SetPen(pen);
  dc->SetBrush(brush);
}
