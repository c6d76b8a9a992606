// A coordinate constraint: fixes a point's two coordinates through the engine's coordinates
// relation.
#pragma once

#include "document/items/znCoordinate.h"
#include "document/items/znQuantityConstraint.h"

class znCoordinateConstraint : public znQuantityConstraint<znCoordinate, gcoordinates> {
 public:
  using znQuantityConstraint::znQuantityConstraint;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
};
