// The direction measure's renderer: its named result, a click on the label editing the name.
#pragma once

#include "render/renderers/znDirectionImage.h"
#include "render/renderers/znQuantityRoleImage.h"

extern template class znQuantityRoleImage<znDirectionImage, znRendererKind::DirectionMeasure>;
using znDirectionMeasureImage =
    znQuantityRoleImage<znDirectionImage, znRendererKind::DirectionMeasure>;
