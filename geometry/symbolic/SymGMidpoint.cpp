// The symbolic midpoint object.
#include "geometry/symbolic/SymGMidpoint.h"

#include "geometry/symbolic/SymConstructMidpoint.h"

// Ties two end points and their midpoint together and, for whichever of the three is to be placed,
// builds the step that derives it from the other two.
SymGMidpoint::SymGMidpoint(SymFormula* formula, gobject* first, gobject* second, gobject* midpoint)
    : SymGTwin<gmidpoint>(formula, first, second, midpoint), SymGeomObj(this) {}

SymGMidpoint::~SymGMidpoint() = default;

std::unique_ptr<construction> SymGMidpoint::make_step(int which) {
  gobject* a = member1.Get();
  gobject* b = member2.Get();
  gobject* m = member3.Get();
  if (which == 3) return std::make_unique<SymConstructMidpoint>(Formula(), a, b, m, 1);
  // The point to be placed comes last in each call.
  if (which == 2) return std::make_unique<SymConstructMidpoint>(Formula(), m, a, b, 0);
  return std::make_unique<SymConstructMidpoint>(Formula(), m, b, a, 0);
}
