// The midpoint constraint: a point is the midpoint of two points, through a midpoint relation.
#pragma once

#include "document/items/znItem.h"

class znMidpointConstraint : public znItem {
 public:
  explicit znMidpointConstraint(const gobject_ptr& relation);
  ~znMidpointConstraint() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 3; }
  znItemClass GetItemClass() const override { return znItemClass::constraint; }
  // The items of the two points, then of the midpoint.
  void GetParents(std::list<znItemHandle>& parents, const znItemLookup* lookup) const override;
  gobject_ptr GetGeometry() const override { return relation_; }
  wxString GetTypeName() const override;
  znConstraintKind GetConstraintKind() const override { return znConstraintKind::plain; }

  // a and b the two points in either order; m, when given, the midpoint.
  bool Matches(const gobject* a, const gobject* b, const gobject* m) const;
  gobject_ptr GetFirstPoint() const;
  gobject_ptr GetSecondPoint() const;
  gobject_ptr GetMidpoint() const;

 private:
  gobject_ptr relation_;
};
