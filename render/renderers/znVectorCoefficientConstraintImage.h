// The vector-coefficient constraint's renderer: its value pair beside its vector.
#pragma once

#include "render/renderers/znQuantityRoleImage.h"
#include "render/renderers/znVectorCoefficientMeasureImage.h"

using znVectorCoefficientConstraintImage = znConstraintRoleImage<znVectorCoefficientMeasureImage>;
extern template class znConstraintRoleImage<znVectorCoefficientMeasureImage>;
