// The direction constraint's renderer: its value on the label, edited as an angle.
#pragma once

#include "render/renderers/znDirectionImage.h"
#include "render/renderers/znQuantityRoleImage.h"

extern template class znQuantityRoleImage<znDirectionImage, znRendererKind::DirectionConstraint>;
using znDirectionConstraintImage =
    znQuantityRoleImage<znDirectionImage, znRendererKind::DirectionConstraint>;
