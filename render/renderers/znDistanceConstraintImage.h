// The distance constraint's renderer: its value on the label, typed values checked as lengths.
#pragma once

#include "render/renderers/znDistanceImage.h"
#include "render/renderers/znQuantityRoleImage.h"

extern template class znQuantityRoleImage<znDistanceImage, znRendererKind::DistanceConstraint>;
using znDistanceConstraintImage =
    znQuantityRoleImage<znDistanceImage, znRendererKind::DistanceConstraint>;
