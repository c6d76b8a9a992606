// Takes items out of a figure together with everything that depends on them, inside one
// "Remove Items" step and one update lock for the remover's life.
#pragma once

#include <memory>

#include "document/edit/znEditSolveLock.h"
#include "document/items/znItem.h"
#include "document/model/znDocUndo.h"

class znEditRemovalContext;

class znDocItemRemover {
 public:
  explicit znDocItemRemover(znEditRemovalContext* context);
  virtual ~znDocItemRemover();
  znDocItemRemover(const znDocItemRemover&) = delete;
  znDocItemRemover& operator=(const znDocItemRemover&) = delete;

  std::shared_ptr<znDocUndo> GetUndo() const { return undo; }
  // Removes the selection; selected labels are hidden instead.
  void RemoveItems();
  // With engineReports false the item also leaves the item set directly.
  void RemoveItem(const znItemHandle& item, bool engineReports);
  // Drops the item bound to an object the engine removed.
  void OnObjectNotified(gobject& object);

  bool changed = false;
  std::shared_ptr<znDocUndo> undo;
  std::shared_ptr<znEditSolveLock> lock;
  // Cleared when the document goes before the remover.
  znEditRemovalContext* context;
};
