// The congruence constraint: one item for a group of segments kept at one length by congruence
// relations between neighbours.
#pragma once

#include "document/items/znMultiConstraintBase.h"

class znCongruenceConstraint : public znMultiConstraintBase {
 public:
  // Relations of every kind count.
  explicit znCongruenceConstraint(const gobject_ptr& firstRelation);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;
};
