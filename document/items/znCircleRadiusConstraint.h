// A circle-radius constraint: fixes a circle's radius through the engine's radius relation.
#pragma once

#include "document/items/znCircleRadius.h"
#include "document/items/znQuantityConstraint.h"

class znCircleRadiusConstraint : public znQuantityConstraint<znCircleRadius, gradius> {
 public:
  using znQuantityConstraint::znQuantityConstraint;
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // Only a radius relation is taken; the answer is always true.
  bool ReplaceGeometry(const gobject_ptr& object) override;
};
