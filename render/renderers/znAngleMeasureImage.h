// The angle measure's renderer: its named result, a click on the label editing the name.
#pragma once

#include "render/renderers/znAngleImage.h"
#include "render/renderers/znQuantityRoleImage.h"

using znAngleMeasureImage = znMeasureRoleImage<znAngleImage>;
extern template class znMeasureRoleImage<znAngleImage>;
