// A coordinate annotation.
#include "document/items/znCoordinateAnnotation.h"

// Labels a point with a typed formula; the annotation base receives the formula before the point.
znCoordinateAnnotation::znCoordinateAnnotation(const znItemHandle& point,
                                               const MUIObjectPtr& formula)
    : znQuantityAnnotation(formula, point) {}
