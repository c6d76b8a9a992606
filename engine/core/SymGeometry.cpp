// The base of the symbolic geometry values: the variable context a value is bound to.
#include "engine/core/SymGeometry.h"

SymGeometry::~SymGeometry() = default;
