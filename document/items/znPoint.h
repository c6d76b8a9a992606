// The point item: a figure point over one point object of the constraint graph.
#pragma once

#include "document/items/znItem.h"

class znPoint : public znItem {
 public:
  explicit znPoint(const gobject_ptr& object);
  ~znPoint() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 0; }
  znItemClass GetItemClass() const override { return znItemClass::point; }
  wxString GetTypeName() const override;
  gobject_ptr GetGeometry() const override { return object_; }
  bool GetNumericPosition(s_vector& at) const override;
  bool FindAnchorPoint(s_point& anchor) const override;
  // Another point item at the same position.
  bool IsEquivalentTo(const znItemHandle& other) const override;

  // Whether the point object (the origin when null) lies where this item's point lies: their
  // distance counts as 0 up to 1e-6.
  bool IsAtSamePosition(const gobject_ptr& point) const;

 private:
  gobject_ptr object_;
};
