// The parallel constraint: one item for a group of lines kept parallel by zero-angle relations
// between neighbours.
#pragma once

#include "document/items/znMultiConstraintBase.h"

class znParallelConstraint : public znMultiConstraintBase {
 public:
  explicit znParallelConstraint(const gobject_ptr& firstRelation);
  ~znParallelConstraint() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 3; }
  // The items of the member lines, in member order.
  wxString GetTypeName() const override;

  // Only angle relations count.
  bool Involves(const gobject* object) const override;
  void CollectEndObjects(std::vector<gobject_ptr>& objects, bool keep) const override;
  gobject_ptr GetFirstEndObject() const override;
};
