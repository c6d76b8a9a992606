// The perpendicular-bisector constraint: a line bisects two points at a right angle, through a
// perpendicular-bisector relation.
#pragma once

#include "document/items/znItem.h"

class znPerpendicularBisectorConstraint : public znItem {
 public:
  explicit znPerpendicularBisectorConstraint(const gobject_ptr& relation);
  ~znPerpendicularBisectorConstraint() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 3; }
  znItemClass GetItemClass() const override { return znItemClass::constraint; }
  // The items of the two points, then of the bisector line.
  void GetParents(std::list<znItemHandle>& parents, const znItemLookup* lookup) const override;
  gobject_ptr GetGeometry() const override { return relation_; }
  wxString GetTypeName() const override;
  znConstraintKind GetConstraintKind() const override { return znConstraintKind::plain; }

  // a and b the two points in either order; line, when given, the bisector.
  bool Matches(const gobject* a, const gobject* b, const gobject* line) const;
  gobject_ptr GetFirstPoint() const;
  gobject_ptr GetSecondPoint() const;
  gobject_ptr GetBisector() const;

 private:
  gobject_ptr relation_;
};
