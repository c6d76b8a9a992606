// A circle-radius annotation: a typed formula shown as the label of a circle's radius.
#pragma once

#include "document/items/znCircleRadius.h"
#include "document/items/znQuantityAnnotation.h"

class znCircleRadiusAnnotation : public znQuantityAnnotation<znCircleRadius> {
 public:
  using znQuantityAnnotation::znQuantityAnnotation;
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
};
