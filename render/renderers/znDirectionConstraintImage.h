// The direction constraint's renderer: its value on the label, edited as an angle.
#pragma once

#include "render/renderers/znDirectionImage.h"
#include "render/renderers/znQuantityRoleImage.h"

using znDirectionConstraintImage = znConstraintRoleImage<znDirectionImage>;
extern template class znConstraintRoleImage<znDirectionImage>;
