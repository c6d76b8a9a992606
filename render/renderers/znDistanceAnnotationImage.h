// The distance annotation's renderer: its typed formula centred on the label position.
#pragma once

#include "render/renderers/znDistanceImage.h"
#include "render/renderers/znQuantityRoleImage.h"

extern template class znQuantityRoleImage<znDistanceImage, znRendererKind::DistanceAnnotation>;

class znDistanceAnnotationImage
    : public znQuantityRoleImage<znDistanceImage, znRendererKind::DistanceAnnotation> {
 public:
  using znQuantityRoleImage::znQuantityRoleImage;

  // The formula keeps no size or clearance in the item.
  void LayOut(tqDC*, const znViewGeometry*, const znItemHandle&) override {}
  // The formula in the annotation's own style at its whole-pixel position; empty without one.
  wxRect DrawLabel(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                   tqMathStyle& style) override;
};
