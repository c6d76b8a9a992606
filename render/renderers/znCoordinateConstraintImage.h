// The coordinate constraint's renderer: its value pair on its point, checked per component.
#pragma once

#include "render/renderers/znCoordinateImage.h"
#include "render/renderers/znQuantityRoleImage.h"

using znCoordinateConstraintImage = znConstraintRoleImage<znCoordinateImage>;
extern template class znConstraintRoleImage<znCoordinateImage>;
