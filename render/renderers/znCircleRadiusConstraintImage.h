// The radius constraint's renderer: its value on the label, typed values checked as lengths.
#pragma once

#include "render/renderers/znCircleRadiusImage.h"
#include "render/renderers/znQuantityRoleImage.h"

extern template class znQuantityRoleImage<znCircleRadiusImage,
                                          znRendererKind::CircleRadiusConstraint>;
using znCircleRadiusConstraintImage =
    znQuantityRoleImage<znCircleRadiusImage, znRendererKind::CircleRadiusConstraint>;
