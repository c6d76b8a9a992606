// Base of the numeric plane-geometry values.
#include "geometry/numeric/s_geometry.h"

s_geometry::~s_geometry() = default;
