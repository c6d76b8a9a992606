// The attached items that hang on one item, each listed once.
#include "document/znDocGetItemsAttachedToVisitor.h"

#include "document/items/znAttachedItem.h"
#include "document/items/znItemCast.h"

void znDoc::GetItemsAttachedToVisitor::VisitItem(znItem& item, const znItemHandle& self) {
  const auto* attached = AsPtr<const znAttachedItem>(&item);
  const std::shared_ptr<znItem> target = target_.lock();
  // A gone target matches nothing, not every gone parent.
  if (!attached || !target) return;
  for (int i = 0; i < attached->GetParentCount(); ++i) {
    if (attached->GetParent(i).lock() != target) continue;
    found.push_back(self);
    return;
  }
}

std::list<znItemHandle> znDoc::GetItemsAttachedTo(const znItemHandle& item) {
  GetItemsAttachedToVisitor visitor(item);
  Accept(visitor, false);
  return std::move(visitor.found);
}
