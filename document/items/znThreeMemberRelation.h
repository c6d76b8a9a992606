// The base of the constraints on a derived relation of three members, the two points and the
// derived item: the midpoint and the perpendicular bisector.
#pragma once

#include <cstdint>
#include <list>

#include "document/items/znItemVisitor.h"
#include "document/items/znRelationConstraint.h"

class znThreeMemberConstraint : public znRelationConstraint {
 public:
  // The items of the two points, then of the derived item.
  void GetParents(std::list<znItemHandle>& parents, const znItemLookup* lookup) const override;

  // a and b the two points in either order; m, when given, the derived item.
  bool Matches(const gobject* a, const gobject* b, const gobject* m) const;
  gobject_ptr GetFirstPoint() const { return Member(1); }
  gobject_ptr GetSecondPoint() const { return Member(2); }

 protected:
  // The relation and the kind code of the relations the constraint reads.
  znThreeMemberConstraint(const gobject_ptr& relation, std::int32_t kind);

  // Member 1 to 3 of the relation when it is of the kind; empty otherwise.
  gobject_ptr Member(int which) const;

 private:
  std::int32_t kind_;
};
