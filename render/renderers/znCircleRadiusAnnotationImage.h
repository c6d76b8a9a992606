// The radius annotation's renderer: its typed formula centred on the label position.
#pragma once

#include "render/renderers/znCircleRadiusImage.h"
#include "render/renderers/znQuantityRoleImage.h"

extern template class znQuantityRoleImage<znCircleRadiusImage,
                                          znRendererKind::CircleRadiusAnnotation>;
using znCircleRadiusAnnotationImage =
    znFormulaLabelImage<znCircleRadiusImage, znRendererKind::CircleRadiusAnnotation, 1>;
