// The radius measure's renderer: its named result as the label, a click editing the name.
#pragma once

#include "render/renderers/znCircleRadiusImage.h"
#include "render/renderers/znQuantityRoleImage.h"

using znCircleRadiusMeasureImage = znMeasureRoleImage<znCircleRadiusImage>;
extern template class znMeasureRoleImage<znCircleRadiusImage>;
