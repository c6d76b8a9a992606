// The polygon tool.
#include "view/modes/znDrawPolyLineMode.h"

#include <wx/event.h>
#include <wx/intl.h>

#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "view/modes/znModeHost.h"

// Turns clicks and drags into a chain of segments and, once the chain closes, into one polygon.
// Both mouse handlers notice that a segment was finished and call ChainOrClose, which moves
// lastSegment into the chain and tries ClosePolygon. Until that succeeds, the same mouse event
// goes to the base tool's OnLeftDown to begin the next segment.
znDrawPolyLineMode::znDrawPolyLineMode(znModeHost* owner) : znDrawLineMode(owner) {}

znDrawPolyLineMode::~znDrawPolyLineMode() = default;

wxString znDrawPolyLineMode::GetPrompt() {
  return wxGetTranslation("Drawing Polygons");
}

void znDrawPolyLineMode::ChainOrClose(wxMouseEvent& event) {
  znDoc* document = view ? view->GetDoc() : nullptr;
  if (!document) return;
  if (lastSegment) segments.push_back(lastSegment);
  // Emptied at once, so that one segment cannot join the chain twice.
  lastSegment.reset();
  bool closed = false;
  {
    // The inner scope ends the undo step and the lock before the next segment is started below.
    znDocUndo undo(document, wxGetTranslation("Add Polygon"));
    znDocResolveConstraints lock(document);
    closed = ClosePolygon();
    if (closed) {
      segments.clear();
      undo.discard = 0;
    }
  }
  // The next segment starts where this one ended; its point is found again when it is made.
  if (!closed) znDrawLineMode::OnLeftDown(event);
}

void znDrawPolyLineMode::OnLeftDown(wxMouseEvent& event) {
  const bool finishing = static_cast<bool>(startPoint);
  znDrawLineMode::OnLeftDown(event);
  // A start point that was set before the click and is gone after it means the base tool finished
  // a segment.
  if (finishing && !startPoint) ChainOrClose(event);
}

void znDrawPolyLineMode::OnLeftUp(wxMouseEvent& event) {
  if (startPoint && CreateSegment(event)) {
    startPoint = gobject_ptr();
    preview = gobject_ptr();
    ChainOrClose(event);
  }
  dragging = false;
  if (view) view->ReleaseMouse(false);
}

bool znDrawPolyLineMode::ClosePolygon() {
  znDoc* document = view ? view->GetDoc() : nullptr;
  if (segments.size() < 3 || !document) return false;
  document->ClearSelection();
  for (const auto& segment : segments) segment->SetSelected(true);
  const std::vector<znItemHandle> chain(segments.begin(), segments.end());
  const auto polygon = document->AddPolygon(chain);
  document->ClearSelection();
  return polygon != nullptr;
}
