// A direction annotation: a typed formula shown as the label of a line's slope or direction.
#pragma once

#include "document/items/znDirection.h"
#include "document/items/znQuantityAnnotation.h"

class znDirectionAnnotation : public znQuantityAnnotation<znDirection> {
 public:
  using znQuantityAnnotation::znQuantityAnnotation;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
};
