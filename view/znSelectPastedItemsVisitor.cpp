// The paste's four phases over the items.
#include "view/znSelectPastedItemsVisitor.h"

#include "document/items/znItem.h"
#include "document/items/znLabel.h"
#include "document/items/znPoint.h"

// Sorts the document's items during a paste, each kind-specific visit handing its kind to one
// shared routine that acts by phase. One object must serve the phases in rising order, since each
// relies on the sets and flags that earlier walks filled.
void znSelectPastedItemsVisitor::VisitItem(znItem& item, const znItemHandle& self) {
  Visit(item, self, 0);
}

void znSelectPastedItemsVisitor::VisitPoint(znPoint& item, const znItemHandle& self) {
  Visit(item, self, 1);
}

void znSelectPastedItemsVisitor::VisitLabel(znLabel& item, const znItemHandle& self) {
  Visit(item, self, 2);
}

void znSelectPastedItemsVisitor::Visit(znItem& item, const znItemHandle& self, int kind) {
  switch (phase) {
    case 0: existing_.insert(self); break;
    case 1:
      if (existing_.count(self)) break;
      item.SetSelected(true);
      pasted.push_back(self);
      if (kind == 0) otherKinds = true;
      break;
    case 2:
      // Selected items are passed over, which leaves out the pasted ones because phase 1 selected
      // them; the first match settles the answer.
      if (overlap || item.IsSelected()) break;
      for (const std::weak_ptr<znItem>& handle : pasted) {
        const std::shared_ptr<znItem> other = handle.lock();
        if (other && other.get() != &item && item.IsEquivalentTo(other)) {
          overlap = true;
          break;
        }
      }
      break;
    default:
      if (kind == 2 || (kind == 1 && otherKinds)) item.SetSelected(false);
      break;
  }
}
