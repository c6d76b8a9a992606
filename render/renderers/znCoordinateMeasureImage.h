// The coordinate measure's renderer: its named result on its point, a click editing the name.
#pragma once

#include "render/renderers/znCoordinateImage.h"
#include "render/renderers/znQuantityRoleImage.h"

using znCoordinateMeasureImage = znMeasureRoleImage<znCoordinateImage>;
extern template class znMeasureRoleImage<znCoordinateImage>;
