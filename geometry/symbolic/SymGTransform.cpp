// The symbolic part of the figure's transformations.
#include "geometry/symbolic/SymGTransform.h"

SymGTransform::~SymGTransform() = default;
