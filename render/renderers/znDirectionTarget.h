// The targets of a direction's mark and label; the annotation's and the constraint's hand out
// their value editor for the label or the whole item.
#pragma once

#include "render/renderers/znMarkLabelTarget.h"

using znDirectionItemTarget = znMarkLabelTarget<znDirection>;
using znDirectionValueTarget = znMarkLabelValueTarget<znDirection>;
using znDirectionAnnotationTarget = znDirectionValueTarget;
using znDirectionConstraintTarget = znDirectionValueTarget;
