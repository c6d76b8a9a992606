// What the mechanics model tells when it removes one of its objects.
#pragma once

#include "geometry/solver/gobject.h"

class MechanicsRemovalHandler {
 public:
  virtual ~MechanicsRemovalHandler() = default;
  virtual void removed(const gobject_ptr& object) = 0;
};
