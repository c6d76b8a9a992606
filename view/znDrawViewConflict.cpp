// The drawing view's side of a constraint conflict: starting the resolution mode, the lock it
// holds on the frame and the view, the output pane kept out of the way, and hidden items shown.
#include "document/items/znPoint.h"
#include "document/znDoc.h"
#include "view/modes/znResolveConstraintConflictMode.h"
#include "view/znDrawView.h"
#include "view/znViewFrame.h"
#include "view/znViewOutput.h"

void znDrawView::StartConflictResolution(std::shared_ptr<znDocConstraintAddedReport> report) {
  if (!GetDoc() || !report || conflictModeAlive) return;
  SetResolvingConflict(true);
  conflictModeAlive = true;
  // The view's axes record is left as it is: hidden axes are drawn while the mode shows hidden
  // items, and stay hidden afterwards.
  PushMode(std::make_shared<znResolveConstraintConflictMode>(this, std::move(report)));
}

wxRect znDrawView::GetDrawnExtent() const {
  // The points as they drew with their labels: the axes and the grid span the whole canvas.
  struct Points : znItemVisitor {
    explicit Points(const znItemExtentStore& store) : extents(store) {}
    void VisitPoint(znPoint&, const znItemHandle& self) override {
      if (const znItemExtentStore::Entry* entry = extents.Find(self)) extent.Union(entry->bounds);
    }
    const znItemExtentStore& extents;
    wxRect extent;
  } points(itemExtents);
  if (znDoc* document = GetDoc()) document->Accept(points, false);
  return points.extent;
}

void znDrawView::SetResolvingConflict(bool resolving) {
  if (conflictLock == resolving) return;
  if (znViewFrame* frame = GetMainFrame()) frame->SetLocked(resolving);
  UpdateOutputPaneForConflict(resolving);
  conflictLock = resolving;
}

void znDrawView::UpdateOutputPaneForConflict(bool hide) {
  if (hide == outputHiddenForConflict) return;
  outputHiddenForConflict = hide;
  if (hide)
    ShowOutputPane(false);
  else if (output && !output->IsEmpty())
    ShowOutputPane(true);
}

void znDrawView::SetShowHidden(bool show) {
  if (showHidden == show) return;
  showHidden = show;
  UpdateScrollbars();
  if (znDoc* document = GetDoc()) document->UpdateAllViews();
}
