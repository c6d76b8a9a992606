// The coordinate annotation's renderer: its formula on its point, checked per component.
#pragma once

#include "render/renderers/znCoordinateImage.h"
#include "render/renderers/znQuantityRoleImage.h"

using znCoordinateAnnotationImage = znAnnotationRoleImage<znCoordinateImage>;
extern template class znAnnotationRoleImage<znCoordinateImage>;
