// The congruence constraint: one item for a group of segments kept at one length by congruence
// relations between neighbours.
#pragma once

#include "document/items/znMultiConstraintBase.h"

class znCongruenceConstraint : public znMultiConstraintBase {
 public:
  explicit znCongruenceConstraint(const gobject_ptr& firstRelation);
  ~znCongruenceConstraint() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 3; }
  // The items of the member segments, in member order (an empty entry for an unbound one).
  wxString GetTypeName() const override;

  bool Involves(const gobject* object) const override;
  void CollectEndObjects(std::vector<gobject_ptr>& objects, bool keep) const override;
  gobject_ptr GetFirstEndObject() const override;
};
