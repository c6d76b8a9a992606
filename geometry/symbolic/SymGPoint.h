// The symbolic twin of a point vertex: a point with its exact position record.
#pragma once

#include "geometry/solver/gpoint.h"
#include "geometry/symbolic/SymBasicGeomObj.h"

// Starts out with its numeric position as its exact one, until a symbolic step places it.
class SymGPoint : public gpoint, public SymGCirc {
 public:
  explicit SymGPoint(const s_point& p);
  ~SymGPoint() override;
};
