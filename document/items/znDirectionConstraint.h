// A direction constraint: fixes a line's slope or direction angle through the engine's
// direction relation.
#pragma once

#include "document/items/znDirection.h"
#include "document/items/znQuantityConstraint.h"

class znDirectionConstraint : public znQuantityConstraint<znDirection, gdirection> {
 public:
  using znQuantityConstraint::znQuantityConstraint;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
};
