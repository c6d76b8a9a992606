// The midpoint constraint: a point is the midpoint of two points, through a midpoint relation.
#pragma once

#include "document/items/znThreeMemberRelation.h"

class znMidpointConstraint : public znThreeMemberConstraint {
 public:
  explicit znMidpointConstraint(const gobject_ptr& relation);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;
  gobject_ptr GetMidpoint() const { return Member(3); }
};
