// Counting and marking the constraints in conflict.
#include "view/modes/znHighlightConflictingConstraintsVisitor.h"

#include "document/items/znMidpointConstraint.h"
#include "document/znDoc.h"

// Counts the items in conflict, collects their handles in found and, depending on the pass, sets
// or clears their marks. Pass 0 leaves the marks untouched, pass 2 highlights conflicts as errors
// and forces them to show, and in the remaining cases the highlight is reset.
void znHighlightConflictingConstraintsVisitor::VisitItem(znItem& item, const znItemHandle& self) {
  if (!document || self.expired()) return;
  const bool isAdded = !added.expired() && added.lock().get() == &item;
  const auto isRemembered = [&] {
    if (!remembered) return false;
    for (const znItemHandle& handle : *remembered)
      if (handle.lock().get() == &item) return true;
    return false;
  };
  // The added item is never a conflict, and selected items count only in pass 0.
  const bool conflicting = !isAdded && (pass == 0 || !item.IsSelected()) &&
                           (document->IsConstraintInactive(self) || isRemembered());
  if (conflicting) {
    ++count;
    found.push_back(self);
  }
  if (pass == 0) return;
  if (pass == 2 && conflicting) {
    item.highlight = kErrorHighlightCategory;
    item.force_shown = true;
    return;
  }
  item.highlight = -1;
  if (!isAdded) item.force_shown = false;
}

void znHighlightConflictingConstraintsVisitor::VisitMidpointConstraint(znMidpointConstraint& item,
                                                                       const znItemHandle& self) {
  // VisitItem returns nothing, so a rise in the count is how a conflicting midpoint is recognised.
  const int before = count;
  VisitItem(item, self);
  if (count > before) ++midpointCount;
}
