// An angle constraint: fixes one angle between two lines through the engine's angle relation.
#pragma once

#include "document/items/znAngle.h"
#include "document/items/znQuantityConstraint.h"

class znAngleConstraint : public znQuantityConstraint<znAngle, gangle> {
 public:
  znAngleConstraint(const tqAngleQuadrant& quadrant, const gobject_ptr& relation,
                    const znItemHandle& line0, const znItemHandle& line1,
                    const znValuePtr& value = nullptr);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // Whether the relation holds the angle of the vertically opposite sector.
  bool IsOppositeSector() const override;
};
