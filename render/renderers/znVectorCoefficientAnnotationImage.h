// The vector-coefficient annotation's renderer: its formula beside its vector.
#pragma once

#include "render/renderers/znQuantityRoleImage.h"
#include "render/renderers/znVectorCoefficientMeasureImage.h"

using znVectorCoefficientAnnotationImage = znAnnotationRoleImage<znVectorCoefficientMeasureImage>;
extern template class znAnnotationRoleImage<znVectorCoefficientMeasureImage>;
