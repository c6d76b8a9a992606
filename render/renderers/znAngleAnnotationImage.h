// The angle annotation's renderer: its typed formula on the label, drawn in its own pen.
#pragma once

#include "render/renderers/znAngleImage.h"
#include "render/renderers/znQuantityRoleImage.h"

extern template class znQuantityRoleImage<znAngleImage, znRendererKind::AngleAnnotation>;

class znAngleAnnotationImage
    : public znQuantityRoleImage<znAngleImage, znRendererKind::AngleAnnotation> {
 public:
  using znQuantityRoleImage::znQuantityRoleImage;

  // The formula under key 2 at the label's anchor; nothing without one.
  wxRect DrawValueLabel(tqDC* dc, const znViewGeometry* geometry, znAngle& item,
                        tqMathStyle& style) override;
  bool ValueLabelSize(tqDC* dc, const znViewGeometry* geometry, znAngle& item, tqMathStyle& style,
                      wxSize& size) override;
};
