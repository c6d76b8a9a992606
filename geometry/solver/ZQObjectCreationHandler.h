// The document's handler of objects that leave the engine or that the engine makes itself.
#pragma once

#include "geometry/solver/gobject.h"

class ZQObjectCreationHandler {
 public:
  virtual ~ZQObjectCreationHandler() = default;
  // The document drops the item bound to the object.
  virtual void object_left(gobject& object) = 0;
  // The document makes an item for the new object.
  virtual void object_created(const gobject_ptr& owner, const gobject_ptr& created) = 0;
};
