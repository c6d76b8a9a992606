// The symbolic midpoint object: two end points and their midpoint, any two placing the third.
#pragma once

#include "geometry/solver/gderived_relation.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymGTwin.h"

class SymFormula;

// The exact values live in the three points; the object only ties them together.
class SymGMidpoint : public SymGTwin<gmidpoint>, public SymGeomObj {
 public:
  SymGMidpoint(SymFormula* formula, gobject* first, gobject* second, gobject* midpoint);
  ~SymGMidpoint() override;

 protected:
  // The exact steps: the midpoint from the ends, an end as the reflection of the other in it.
  std::unique_ptr<construction> make_step(int which) override;
};
