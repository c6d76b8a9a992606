// The perpendicular-bisector constraint: a line bisects two points at a right angle, through a
// perpendicular-bisector relation.
#pragma once

#include "document/items/znThreeMemberRelation.h"

class znPerpendicularBisectorConstraint : public znThreeMemberConstraint {
 public:
  explicit znPerpendicularBisectorConstraint(const gobject_ptr& relation);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;
  gobject_ptr GetBisector() const { return Member(3); }
};
