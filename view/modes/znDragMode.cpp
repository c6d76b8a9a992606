// Dragging the selected items with coalesced drag steps.
#include "view/modes/znDragMode.h"

#include <wx/event.h>
#include <wx/intl.h>

#include "document/items/znAttachedItem.h"
#include "document/items/znItem.h"
#include "document/items/znItemCast.h"
#include "document/items/znPointTrace.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "render/geometry/znViewGeometry.h"
#include "view/modes/znModeHost.h"

namespace {

// At the start of a drag every point trace starts again from its point's position.
class DragModeTraceRestart final : public znItemVisitor {
 public:
  // Without a traced object the record is left empty.
  void VisitPointTrace(znPointTrace& trace, const znItemHandle&) override {
    trace.record.Clear();
    if (trace.GetTracedPointObject()) trace.record.AddPosition(trace.GetTracedPosition());
  }
};

}  // namespace

// Both positions begin at the press, so idle events do nothing until the pointer moves. The undo
// scope is opened before OnDragBegin touches the traces.
znDragMode::znDragMode(znModeHost* owner, const wxPoint& start)
    : znDrawViewMode(owner), last(start), pointer(start) {
  if (view && view->GetDoc())
    undo = std::make_unique<znDocUndo>(view->GetDoc(), wxGetTranslation("Drag"));
  OnDragBegin();
}

znDragMode::~znDragMode() = default;

wxString znDragMode::GetPrompt() {
  return wxGetTranslation("Dragging");
}

void znDragMode::OnDragBegin() {
  if (!view) return;
  view->SetEnvelopesHiddenForDrag(true);
  znDoc* document = view->GetDoc();
  figure_engine* figure = document ? document->GetEngine() : nullptr;
  // With no flagged vertices the traces keep their records; the envelopes are hidden by then in
  // either case.
  if (!figure || figure->count_flagged_vertices() == 0) return;
  DragModeTraceRestart restart;
  document->Accept(restart, false);
}

void znDragMode::OnDragEnd() {
  if (!view) return;
  view->SetEnvelopesHiddenForDrag(false);
  if (znDoc* document = view->GetDoc()) document->DragSelectedItems();
}

void znDragMode::End() {
  // Both OnMouse and OnIdle can get here, and the guard keeps OnDragEnd and the pop to a single
  // run.
  if (ended_) return;
  ended_ = true;
  OnDragEnd();
  // Popping releases this mode: nothing may touch a member afterwards.
  if (view) view->PopMode();
}

void znDragMode::OnMouse(wxMouseEvent& event) {
  pointer = event.GetPosition();
  if (event.Dragging() && event.LeftIsDown()) return;
  End();
}

void znDragMode::OnIdle(wxIdleEvent&) {
  // Motions between two idle events merge into one step: from x 10, events at 14, 19 and 25 give a
  // single step from 10 to 25.
  if (pointer == last || ended_) return;
  const bool ok = DragStep(last, pointer);
  // Stored before End, which may release this mode.
  last = pointer;
  if (!ok) End();
}

bool znDragMode::DragStep(const wxPoint& from, const wxPoint& to) {
  znViewGeometry* geometry = view ? view->GetGeometry() : nullptr;
  znDoc* document = view ? view->GetDoc() : nullptr;
  if (!geometry || !document) return false;
  document->DragSelection(geometry->DeviceToModel(from), geometry->DeviceToModel(to),
                          geometry->DeviceToPage(from), geometry->DeviceToPage(to),
                          view->ControlDown() ? 1 : 0);
  // A drag that never gets this far leaves the scope's discard value as it was, so a plain click
  // stores no step.
  if (undo) undo->discard = 0;
  ++steps;
  // The lock gives null when there is no first item or it is already gone, and then no position is
  // shown.
  if (const std::shared_ptr<znItem> first = document->GetFirstSelectedItem().lock())
    if (Is<znAttachedItem>(first)) view->ShowModelPosition(first->GetAnchorPoint());
  document->UpdatePointTraces();
  return true;
}
