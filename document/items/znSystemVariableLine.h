// The hidden segment between the two points of a direction the solver introduced a symbol
// for: the parent of the hidden direction item, over a segment no engine holds.
#pragma once

#include "document/items/znLine.h"

class znSystemVariableLine : public znLineSegment {
 public:
  QUIRELLE_ITEM_OWN_KIND(SystemVariableLine)
  explicit znSystemVariableLine(const gobject_ptr& segment) : znLineSegment(segment) {}
  // The category of system variables.
  int GetDisplayCategory() const override { return 24; }
};
