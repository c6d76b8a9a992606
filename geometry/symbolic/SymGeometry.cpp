// The base of the symbolic geometry values.
#include "geometry/symbolic/SymGeometry.h"

SymGeometry::~SymGeometry() = default;
