// The arc-length measure's renderer: its named result as the label, a click editing the name.
#pragma once

#include "render/renderers/znArcDistanceImage.h"
#include "render/renderers/znQuantityRoleImage.h"

using znArcDistanceMeasureImage = znMeasureRoleImage<znArcDistanceImage>;
extern template class znMeasureRoleImage<znArcDistanceImage>;
