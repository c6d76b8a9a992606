// The coordinate measure's renderer: its named result on its point, a click editing the name.
#pragma once

#include "render/renderers/znCoordinateImage.h"
#include "render/renderers/znQuantityRoleImage.h"

extern template class znQuantityRoleImage<znCoordinateImage, znRendererKind::CoordinateMeasure>;
using znCoordinateMeasureImage =
    znQuantityRoleImage<znCoordinateImage, znRendererKind::CoordinateMeasure>;
