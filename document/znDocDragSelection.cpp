// Dragging the selection: the engine's selected objects moved and solved, the selected items
// moved after them, and the end of a drag.
#include <wx/intl.h>

#include "document/items/znItem.h"
#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/items/znPointTrace.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "document/znDocOnDragEndVisitor.h"
#include "geometry/numeric/s_line.h"

namespace {

class DragSelectionTraceVisitor final : public znItemVisitor {
 public:
  // Adds one position to the record of a trace that has a traced point object; a trace without one
  // is passed over, as there is no position to read.
  void VisitPointTrace(znPointTrace& trace, const znItemHandle&) override {
    if (trace.GetTracedPointObject()) trace.record.AddPosition(trace.GetTracedPosition());
  }
};

}  // namespace

// The engine's flagged objects move first and are solved, then the selected items follow. A drag
// from (1, 2) to (4, 6) gives the engine the vector (3, 4). Without an engine the items still
// move.
void znDoc::DragSelection(const s_point& modelFrom, const s_point& modelTo, const s_point& pageFrom,
                          const s_point& pageTo, int mode) {
  znDocUndo undo(this, wxGetTranslation("Drag Selection"));
  if (figure_engine* figure = GetEngine()) {
    const s_vector by = modelTo - modelFrom;
    if (figure->translate_flagged(by.x, by.y)) Resolve();
  }
  const std::list<znItemHandle> selected = GetSelection();
  const int count = static_cast<int>(selected.size());
  // Handles may have expired since the list was made, so each is locked and tested. An item gets
  // the move in model coordinates and then in page coordinates, with the size of the whole
  // selection.
  for (const znItemHandle& handle : selected) {
    const std::shared_ptr<znItem> item = handle.lock();
    if (!item) continue;
    item->TranslateFromTo(modelFrom, modelTo, count, mode);
    item->DragFromTo(pageFrom, pageTo, count, mode);
  }
  Modify(true);
  UpdateAllViews();
  undo.discard = 0;
}

// Moves one line onto the given line, held at the anchor. An item that is not a line, or a missing
// engine, returns before an undo step is opened.
bool znDoc::DragSelectionBy(const znItemHandle& handle, const s_line& to, const s_point& anchor) {
  const std::shared_ptr<znItem> item = handle.lock();
  const auto* line = AsPtr<const znLine>(item.get());
  figure_engine* figure = GetEngine();
  if (!line || !figure) return false;
  znDocUndo undo(this, wxGetTranslation("Drag Selection"));
  if (!figure->move_line(line->GetGeometry().Get(), anchor.x, anchor.y, to)) return false;
  Resolve();
  Modify(true);
  UpdateAllViews();
  undo.discard = 0;
  return true;
}

// Selected items are notified before the visitor walks the document, so the visitor sees what they
// did on the notice.
void znDoc::DragSelectedItems() {
  znDocUndo undo(this, wxGetTranslation("Drag Selected Items"));
  const std::list<znItemHandle> selected = GetSelection();
  const int count = static_cast<int>(selected.size());
  for (const znItemHandle& handle : selected)
    if (const std::shared_ptr<znItem> item = handle.lock()) item->Notify(count);
  OnDragEndVisitor ending(this);
  Accept(ending, false);
  // Results are recomputed only if the visitor changed something, no solve scope is open and
  // results are not suspended.
  if (ending.changed && resolveLevel <= 0 && !resultsSuspended) UpdateSymbolicResults(false);
  Modify(true);
  UpdateAllViews();
  undo.discard = 0;
}

void znDoc::UpdatePointTraces() {
  // The count test spares a document without traces the walk through its items.
  if (!HoldsAny({znItemVisitCounts::kPointTrace})) return;
  DragSelectionTraceVisitor visitor;
  Accept(visitor, false);
}
