// Every item shown again only by its own rule: what the conflict resolution kept in view
// regardless (an incidence shown only with its parents selected) goes back to its rule.
#pragma once

#include "document/items/znItem.h"
#include "document/items/znItemVisitor.h"

class znRestoreAutoHideVisitor : public znItemVisitor {
 public:
  void VisitItem(znItem& item, const znItemHandle&) override { item.force_shown = false; }
};
