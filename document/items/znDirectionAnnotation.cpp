// A direction annotation.
#include "document/items/znDirectionAnnotation.h"

// Passes the formula to the quantity base first, then the line and mode unchanged.
znDirectionAnnotation::znDirectionAnnotation(const znItemHandle& line, std::int32_t directionMode,
                                             const MUIObjectPtr& formula)
    : znQuantityAnnotation(formula, line, directionMode) {}
