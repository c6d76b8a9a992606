// A distance annotation.
#include "document/items/znDistanceAnnotation.h"

// The argument order changes here: the base takes the formula first, then the parents.
znDistanceAnnotation::znDistanceAnnotation(const znItemHandle& parent0, const znItemHandle& parent1,
                                           const MUIObjectPtr& formula)
    : znQuantityAnnotation(formula, parent0, parent1) {}
