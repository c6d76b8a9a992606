// The equation constraint's renderer: its equation, typed ones checked against the curve.
#pragma once

#include "render/renderers/znEquationImage.h"
#include "render/renderers/znQuantityRoleImage.h"

using znEquationConstraintImage = znConstraintRoleImage<znEquationImage>;
extern template class znConstraintRoleImage<znEquationImage>;
