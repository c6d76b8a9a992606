// The vector-coefficient constraint's renderer: its value pair beside its vector.
#pragma once

#include "render/renderers/znQuantityRoleImage.h"
#include "render/renderers/znVectorCoefficientMeasureImage.h"

extern template class znQuantityRoleImage<znVectorCoefficientMeasureImage,
                                          znRendererKind::VectorCoefficientConstraint>;
using znVectorCoefficientConstraintImage =
    znQuantityRoleImage<znVectorCoefficientMeasureImage,
                        znRendererKind::VectorCoefficientConstraint>;
