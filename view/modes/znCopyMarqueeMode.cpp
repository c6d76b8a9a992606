// The copy-region mode: the marquee protocol, its overlay and the copy of the region.
#include "view/modes/znCopyMarqueeMode.h"

#include <algorithm>
#include <cstdlib>

#include <wx/intl.h>
#include <wx/window.h>

#include "document/znDoc.h"
#include "render/drawing/tqDC.h"
#include "view/modes/znCursorTable.h"
#include "view/modes/znModeHost.h"

// Turns mouse events into a region in one of two ways: press, drag and release, or one click at
// each corner. The first press fixes a corner and captures the mouse; Finish takes the other
// corner from the pointer, hands the region to OnRegion, resets the state and pops the mode. Each
// event also refreshes the views, which redraws the overlay.
void znCopyMarqueeMode::OnMouse(wxMouseEvent& event) {
  if (!view) return;
  pointer = event.GetPosition();
  view->ShowPointerPosition(pointer);
  if (event.LeftDown()) {
    if (started) {
      // The mode may leave the stack here: keep the view at hand.
      znModeHost* owner = view;
      Finish();
      owner->OnUpdate(nullptr, nullptr);
      return;
    }
    first = pointer;
    view->CaptureMouse(false);
    started = true;
    view->OnUpdate(nullptr, nullptr);
    return;
  }
  if (event.Dragging() && event.LeftIsDown()) {
    second = pointer;
    // Only a drag makes the release finish the region. After a plain click the release passes by
    // with started still on, and the next press finishes instead.
    dragging = true;
    view->OnUpdate(nullptr, nullptr);
    return;
  }
  znModeHost* owner = view;
  if (event.LeftUp() && dragging) Finish();
  owner->OnUpdate(nullptr, nullptr);
}

wxRect znCopyMarqueeMode::Spanned(const wxPoint& a, const wxPoint& b) {
  // The corners may come in any order, and the 1 added counts both end pixels: (10, 20) and (4,
  // 25) give x 4, y 20, width 7, height 6.
  return wxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x) + 1,
                std::abs(b.y - a.y) + 1);
}

void znCopyMarqueeMode::Finish() {
  second = pointer;
  view->ReleaseMouse(false);
  // Two equal corners mark nothing, so the mode ends without calling OnRegion.
  if (first != second) {
    showOverlay = false;
    OnRegion(Spanned(first, second));
    showOverlay = true;
  }
  first = second = wxPoint(0, 0);
  dragging = started = false;
  // Last: the stack may hold the only reference to this mode.
  view->PopMode();
}

void znCopyMarqueeMode::OnRegion(const wxRect& region) {
  znDoc* document = view->GetDoc();
  if (!document || !view->GetGeometry()) return;
  view->CopyRegionToClipboard(region);
  document->UpdateAllViews();
}

wxString znCopyMarqueeMode::GetPrompt() {
  return wxGetTranslation("Create Region to Copy");
}

void znCopyMarqueeMode::DrawOverlay(tqDC* dc, znViewGeometry*) {
  if (!showOverlay || !dc || !dc->GetDC()) return;
  // Kept to be put back at the end, as the context is shared with other drawing.
  const wxPen pen = dc->GetPen();
  const wxBrush brush = dc->GetBrush();
  wxPen dotted(*wxBLACK_PEN);
  // The pen keeps the array's address, not its values.
  static const wxDash kDotted[] = {3, 3};
  dotted.SetDashes(2, kDotted);
  dotted.SetStyle(wxPENSTYLE_USER_DASH);
  dc->SetPen(dotted);
  dc->SetBrush(*wxTRANSPARENT_BRUSH);
  // Only the two sides meeting at the first corner are drawn here; the cross lines through the
  // pointer below close the rectangle.
  if (started) {
    dc->DrawLine(first.x, first.y, first.x, pointer.y);
    dc->DrawLine(first.x, first.y, pointer.x, first.y);
  }
  const wxSize client = view->GetCanvas() ? view->GetCanvas()->GetClientSize() : wxSize(0, 0);
  dc->DrawLine(pointer.x, 0, pointer.x, client.y);
  dc->DrawLine(0, pointer.y, client.x, pointer.y);
  dc->SetPen(pen);
  dc->SetBrush(brush);
}

const wxCursor* znCopyMarqueeMode::GetCursor() {
  return znCursorTable::Get()->GetCursor(znCursorTable::kCopyMarquee);
}
