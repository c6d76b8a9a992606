// The coordinate constraint's renderer: its value pair on its point, checked per component.
#pragma once

#include "render/renderers/znCoordinateImage.h"
#include "render/renderers/znQuantityRoleImage.h"

extern template class znQuantityRoleImage<znCoordinateImage, znRendererKind::CoordinateConstraint>;
using znCoordinateConstraintImage =
    znQuantityRoleImage<znCoordinateImage, znRendererKind::CoordinateConstraint>;
