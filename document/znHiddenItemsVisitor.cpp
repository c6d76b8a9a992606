// Finds the items hidden by their own record.
#include "document/znHiddenItemsVisitor.h"

#include "document/items/znItem.h"

void znHiddenItemsVisitor::VisitItem(znItem& item, const znItemHandle& self) {
  const znDisplayProperties* own = item.GetDisplayProperties();
  const int category = item.GetDisplayCategory();
  if (!own || !own->IsSet(znDisplayPropertyMask{DP_VISIBLE}) || own->GetVisible(category)) return;
  // The item is hidden here: showing it hands it back to its category's default.
  if (target) {
    znDisplayProperties copy = *own;
    copy.ClearProperty(DP_VISIBLE);
    item.SetDisplayProperties(copy);
  }
  ++count;
  items.push_back(self);
}
