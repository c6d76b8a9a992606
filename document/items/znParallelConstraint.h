// The parallel constraint: one item for a group of lines kept parallel by zero-angle relations
// between neighbours.
#pragma once

#include "document/items/znMultiConstraintBase.h"

class znParallelConstraint : public znMultiConstraintBase {
 public:
  // Only angle relations count.
  explicit znParallelConstraint(const gobject_ptr& firstRelation);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;
};
