// The base of the symbolic geometry values.
#include "engine/core/SymGeometry.h"

SymGeometry::~SymGeometry() = default;
