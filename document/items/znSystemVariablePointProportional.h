// A hidden proportional point standing for the parameter symbol the solver introduced for a
// point moving along a curve (an animation), over a relation no engine holds.
#pragma once

#include "document/items/znPointProportional.h"

class znSystemVariablePointProportional : public znPointProportional {
 public:
  QUIRELLE_ITEM_OWN_KIND(SystemVariablePointProportional)
  znSystemVariablePointProportional(const gobject_ptr& relation, const znItemHandle& point,
                                    const gobject_ptr& pointObject, const gobject_ptr& curve,
                                    const znValuePtr& value)
      : znPointProportional(relation, point, pointObject, curve, value) {}
  // The category of system variables.
  int GetDisplayCategory() const override { return 24; }
};
