// The angle constraint's renderer: its value on the label, drawn in the constraint's own pen.
#pragma once

#include "render/renderers/znAngleImage.h"
#include "render/renderers/znQuantityRoleImage.h"

extern template class znQuantityRoleImage<znAngleImage, znRendererKind::AngleConstraint>;

class znAngleConstraintImage
    : public znQuantityRoleImage<znAngleImage, znRendererKind::AngleConstraint> {
 public:
  using znQuantityRoleImage::znQuantityRoleImage;

 protected:
  int GetPenCategory(znAngle& item) const override;
};
