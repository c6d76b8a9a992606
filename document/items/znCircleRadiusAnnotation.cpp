// A circle-radius annotation: a typed formula shown as the label of a circle's radius.
#include "document/items/znCircleRadiusAnnotation.h"

znCircleRadiusAnnotation::znCircleRadiusAnnotation(const znItemHandle& circle,
                                                   const MUIObjectPtr& formula)
    : znQuantityAnnotation(formula, circle) {}
