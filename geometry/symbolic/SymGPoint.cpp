// The symbolic twin of a point vertex.
#include "geometry/symbolic/SymGPoint.h"

SymGPoint::SymGPoint(const s_point& p) : gpoint(p), SymGCirc(this) {
  SetPoint(SymPoint(SymScalar(p.get_x()), SymScalar(p.get_y())));
}

SymGPoint::~SymGPoint() = default;
