// The interface through which the document tells its item managers of removals and of the
// cleared selection, and asks them for items bound to objects they keep.
#pragma once

#include <list>
#include <memory>

#include "document/items/znItem.h"

class znDoc;
class znDocUndo;

class znItemManager {
 public:
  virtual ~znItemManager() = default;
  virtual void BeforeRemoveItems(znDoc& document, const std::list<znItemHandle>& selection,
                                 const std::shared_ptr<znDocUndo>& undo) = 0;
  virtual void AfterRemoveItems(znDoc& document) = 0;
  virtual void OnItemRemoved(znDoc& document, const std::shared_ptr<znItem>& item) = 0;
  // The manager's item for the object; empty when it has none.
  virtual std::shared_ptr<znItem> FindItem(const gobject* object) = 0;
  // Every item was deselected, before the document's selection-changed notification.
  virtual void OnSelectionCleared(znDoc&) {}
};
