// The distance measure's renderer: its named result as the label, a click editing the name.
#pragma once

#include "render/renderers/znDistanceImage.h"
#include "render/renderers/znQuantityRoleImage.h"

extern template class znQuantityRoleImage<znDistanceImage, znRendererKind::DistanceMeasure>;
using znDistanceMeasureImage =
    znQuantityRoleImage<znDistanceImage, znRendererKind::DistanceMeasure>;
