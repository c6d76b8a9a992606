// The vector-coefficient annotation's renderer: its formula beside its vector.
#pragma once

#include "render/renderers/znQuantityRoleImage.h"
#include "render/renderers/znVectorCoefficientMeasureImage.h"

// Stops files that include this header from instantiating the template implicitly; the program
// needs one explicit instantiation definition of it to link.
extern template class znQuantityRoleImage<znVectorCoefficientMeasureImage,
                                          znRendererKind::VectorCoefficientAnnotation>;
using znVectorCoefficientAnnotationImage =
    znQuantityRoleImage<znVectorCoefficientMeasureImage,
                        znRendererKind::VectorCoefficientAnnotation>;
