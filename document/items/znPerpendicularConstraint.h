// The perpendicular constraint: two lines at a right angle through an angle relation.
#pragma once

#include "document/items/znPerpendicular.h"

class znPerpendicularConstraint : public znPerpendicular {
 public:
  znPerpendicularConstraint(const gobject_ptr& relation, const znItemHandle& line1,
                            const znItemHandle& line2);
  ~znPerpendicularConstraint() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  znItemClass GetItemClass() const override { return znItemClass::constraint; }
  gobject_ptr GetGeometry() const override { return relation_; }
  wxString GetTypeName() const override;
  znConstraintKind GetConstraintKind() const override { return znConstraintKind::plain; }

  // An angle relation between a and b, in either order.
  bool Joins(const gobject* a, const gobject* b) const;

 private:
  gobject_ptr relation_;
};
