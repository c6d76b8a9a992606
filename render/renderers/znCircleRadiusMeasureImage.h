// The radius measure's renderer: its named result as the label, a click editing the name.
#pragma once

#include "render/renderers/znCircleRadiusImage.h"
#include "render/renderers/znQuantityRoleImage.h"

extern template class znQuantityRoleImage<znCircleRadiusImage, znRendererKind::CircleRadiusMeasure>;
using znCircleRadiusMeasureImage =
    znQuantityRoleImage<znCircleRadiusImage, znRendererKind::CircleRadiusMeasure>;
