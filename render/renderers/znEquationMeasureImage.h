// The equation measure's renderer: its named equation, a click editing the name.
#pragma once

#include "render/renderers/znEquationImage.h"
#include "render/renderers/znQuantityRoleImage.h"

using znEquationMeasureImage = znMeasureRoleImage<znEquationImage>;
extern template class znMeasureRoleImage<znEquationImage>;
