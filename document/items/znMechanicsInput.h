// The base of the mechanics inputs: an item hung on one figure item that wraps the mechanics
// object the document's mechanics model holds.
#pragma once

#include "document/items/znAttachedItem.h"

class znMechanicsInput : public znAttachedItem {
 public:
  // The object must already be in the document's model.
  znMechanicsInput(const gobject_ptr& object, const znItemHandle& parent,
                   std::shared_ptr<znAttachedItemBehavior> attachment);

  // Mechanics inputs.
  int GetDisplayCategory() const override { return 33; }
  gobject_ptr GetGeometry() const override { return object_; }
  // Parent 0 lives and its object is this one (the same object, not an equal one).
  bool IsAttachedTo(const gobject_ptr& object) const;

 protected:
  gobject_ptr object_;
};
