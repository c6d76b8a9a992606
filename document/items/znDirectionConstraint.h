// A direction constraint: fixes a line's slope or direction angle through the engine's
// direction relation.
#pragma once

#include "document/items/znDirection.h"
#include "document/items/znQuantityConstraint.h"

class znDirectionConstraint : public znQuantityConstraint<znDirection, gdirection> {
 public:
  // In the angle mode the value, the relation's or the one given, is marked as an angle.
  znDirectionConstraint(const gobject_ptr& relation, const znItemHandle& line,
                        std::int32_t directionMode, const znValuePtr& value = nullptr);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
};
