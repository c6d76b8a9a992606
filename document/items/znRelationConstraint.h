// The base of the constraints that wrap one engine relation and carry no value: the midpoint,
// the perpendicular bisector, the tangency.
#pragma once

#include "document/items/znItem.h"

class znRelationConstraint : public znItem {
 public:
  int GetDisplayCategory() const override { return 3; }
  znItemClass GetItemClass() const override { return znItemClass::constraint; }
  gobject_ptr GetGeometry() const override { return relation_; }
  znConstraintKind GetConstraintKind() const override { return znConstraintKind::plain; }

 protected:
  explicit znRelationConstraint(const gobject_ptr& relation) : relation_(relation) {}

  gobject_ptr relation_;
};
