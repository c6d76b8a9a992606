// The base of the figure's closed curves over one graph object, the circle and the conic: closed
// shapes that stack with the line kinds.
#pragma once

#include "document/items/znItem.h"

class znClosedCurveItem : public znItem {
 public:
  znItemClass GetItemClass() const override { return znItemClass::closed_shape; }
  // Above filled shapes.
  int GetItemClassVariant() const override { return static_cast<int>(znItemClass::line_like); }
  gobject_ptr GetGeometry() const override { return object_; }

 protected:
  explicit znClosedCurveItem(const gobject_ptr& object) : object_(object) {}

  gobject_ptr object_;
};
