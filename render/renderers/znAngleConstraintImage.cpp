// The angle constraint's renderer: its value on the label, drawn in the constraint's own pen.
#include "render/renderers/znAngleConstraintImage.h"

#include "document/znAngle.h"

int znAngleConstraintImage::GetPenCategory(znAngle& item) const {
  return item.GetDisplayCategory();
}
