// The symbolic perpendicular bisector object: two points and the line that bisects them.
#pragma once

#include "geometry/solver/gderived_relation.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymGTwin.h"

class SymFormula;

// Inserted without a line, it makes the bisector as a symbolic line object.
class SymGPerpendicularBisector : public SymGTwin<gperpendicular_bisector>, public SymGeomObj {
 public:
  SymGPerpendicularBisector(SymFormula* formula, gobject* first, gobject* second, gobject* line);
  ~SymGPerpendicularBisector() override;

 protected:
  void complete_members(constraint_engine& engine) override;
  // The exact steps: the bisector from the two, either one as the mirror image of the other.
  std::unique_ptr<construction> make_step(int which) override;
};
