// The arc-length measure's renderer: its named result as the label, a click editing the name.
#pragma once

#include "render/renderers/znArcDistanceImage.h"
#include "render/renderers/znQuantityRoleImage.h"

extern template class znQuantityRoleImage<znArcDistanceImage, znRendererKind::ArcDistanceMeasure>;
using znArcDistanceMeasureImage =
    znQuantityRoleImage<znArcDistanceImage, znRendererKind::ArcDistanceMeasure>;
