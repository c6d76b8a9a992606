// The direction annotation's renderer: its typed formula centred on the label position.
#pragma once

#include "render/renderers/znDirectionImage.h"
#include "render/renderers/znQuantityRoleImage.h"

extern template class znQuantityRoleImage<znDirectionImage, znRendererKind::DirectionAnnotation>;
using znDirectionAnnotationImage =
    znFormulaLabelImage<znDirectionImage, znRendererKind::DirectionAnnotation, 2>;
