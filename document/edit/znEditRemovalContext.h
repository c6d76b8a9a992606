// What the item remover asks of the document beyond every operation's context: the selection,
// hiding, the mechanics model, the managers, the item set's own removal and the items that hang
// on a point.
#pragma once

#include <list>
#include <memory>

#include "document/edit/znEditContext.h"

class znEditRemovalContext : public virtual znEditContext {
 public:
  virtual std::list<znItemHandle> Selection() = 0;
  virtual int SetItemHidden(const znItemHandle& item, bool hide) = 0;
  // Takes a mechanics object out of the model, which alone holds it; false for an engine object.
  virtual bool RemoveMechanicsObject(const gobject_ptr& object) = 0;
  // The item managers hear that the item goes.
  virtual void NotifyManagersItemRemoved(const std::shared_ptr<znItem>& item) = 0;
  // The item leaves the item set directly, the engine not asked.
  virtual void RemoveFromItemSet(const std::shared_ptr<znItem>& item) = 0;
  // The item bound to the object, the managers not asked; empty without an item set.
  virtual znItemHandle FindOwnItem(const gobject* object) const = 0;
  virtual znItemHandle FindLabelForPoint(const std::shared_ptr<znItem>& point) = 0;
  virtual znItemHandle FindPointTrace(const znItemHandle& point) = 0;
  // Items whose parents have gone leave too; whether any did.
  virtual bool RemoveOrphanedItems() = 0;
  virtual void OnSelectionChanged() = 0;

 protected:
  ~znEditRemovalContext() = default;
};
