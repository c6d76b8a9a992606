// The targets of an angle's arc and label; the annotation's and the constraint's hand out their
// value editor for the label or the whole item.
#pragma once

#include "render/renderers/znMarkLabelTarget.h"

using znAngleItemTarget = znMarkLabelTarget<znAngle>;
using znAngleValueTarget = znMarkLabelValueTarget<znAngle>;
using znAngleAnnotationTarget = znAngleValueTarget;
using znAngleConstraintTarget = znAngleValueTarget;
