// The manager that keeps permanent items: a removal never takes them, and they end it selected
// as before. Nested removals keep the outer removal's items.
#pragma once

#include <vector>

#include "document/znItemManager.h"

class znPermanentItemManager : public znItemManager {
 public:
  void BeforeRemoveItems(znDoc& document, const std::list<znItemHandle>& selection,
                         const std::shared_ptr<znDocUndo>& undo) override;
  void AfterRemoveItems(znDoc& document) override;
  void OnItemRemoved(znDoc&, const std::shared_ptr<znItem>&) override {}
  std::shared_ptr<znItem> FindItem(const gobject*) override { return nullptr; }

  // The held items of each open removal, the innermost last.
  std::vector<std::vector<znItemHandle>> held;
};
