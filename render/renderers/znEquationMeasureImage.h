// The equation measure's renderer: its named equation, a click editing the name.
#pragma once

#include "render/renderers/znEquationImage.h"
#include "render/renderers/znQuantityRoleImage.h"

extern template class znQuantityRoleImage<znEquationImage, znRendererKind::EquationMeasure>;
using znEquationMeasureImage =
    znQuantityRoleImage<znEquationImage, znRendererKind::EquationMeasure>;
