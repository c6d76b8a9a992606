// The coordinate annotation's renderer: its formula on its point, checked per component.
#pragma once

#include "render/renderers/znCoordinateImage.h"
#include "render/renderers/znQuantityRoleImage.h"

extern template class znQuantityRoleImage<znCoordinateImage, znRendererKind::CoordinateAnnotation>;
using znCoordinateAnnotationImage =
    znQuantityRoleImage<znCoordinateImage, znRendererKind::CoordinateAnnotation>;
