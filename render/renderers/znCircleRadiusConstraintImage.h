// The radius constraint's renderer: its value on the label, typed values checked as lengths.
#pragma once

#include "render/renderers/znCircleRadiusImage.h"
#include "render/renderers/znQuantityRoleImage.h"

using znCircleRadiusConstraintImage = znConstraintRoleImage<znCircleRadiusImage>;
extern template class znConstraintRoleImage<znCircleRadiusImage>;
