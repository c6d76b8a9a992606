// The angle constraint's renderer: its value on the label, drawn in the constraint's own pen.
#pragma once

#include "render/renderers/znAngleImage.h"
#include "render/renderers/znQuantityRoleImage.h"

extern template class znQuantityRoleImage<znAngleImage, znRendererKind::AngleConstraint>;
using znAngleConstraintImage = znQuantityRoleImage<znAngleImage, znRendererKind::AngleConstraint>;
