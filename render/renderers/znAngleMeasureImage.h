// The angle measure's renderer: its named result, a click on the label editing the name.
#pragma once

#include "render/renderers/znAngleImage.h"
#include "render/renderers/znQuantityRoleImage.h"

extern template class znQuantityRoleImage<znAngleImage, znRendererKind::AngleMeasure>;
using znAngleMeasureImage = znQuantityRoleImage<znAngleImage, znRendererKind::AngleMeasure>;
