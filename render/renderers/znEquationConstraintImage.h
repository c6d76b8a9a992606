// The equation constraint's renderer: its equation, typed ones checked against the curve.
#pragma once

#include "render/renderers/znEquationImage.h"
#include "render/renderers/znQuantityRoleImage.h"

extern template class znQuantityRoleImage<znEquationImage, znRendererKind::EquationConstraint>;
using znEquationConstraintImage =
    znQuantityRoleImage<znEquationImage, znRendererKind::EquationConstraint>;
