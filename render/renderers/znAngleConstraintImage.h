// The angle constraint's renderer: its value on the label, drawn in the constraint's own pen.
#pragma once

#include "render/renderers/znAngleImage.h"
#include "render/renderers/znQuantityRoleImage.h"

extern template class znConstraintRoleImage<znAngleImage>;

class znAngleConstraintImage : public znConstraintRoleImage<znAngleImage> {
 public:
  using znConstraintRoleImage::znConstraintRoleImage;

 protected:
  int GetPenCategory(znAngle& item) const override;
};
