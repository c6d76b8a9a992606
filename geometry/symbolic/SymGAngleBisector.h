// The symbolic angle bisector object: two lines and the bisector the side signs choose.
#pragma once

#include <cstdint>

#include "geometry/solver/gderived_relation.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymGTwin.h"

class SymFormula;

// Inserted without a line, it makes the bisector as a symbolic line object.
class SymGAngleBisector : public SymGTwin<gangle_bisector>, public SymGeomObj {
 public:
  SymGAngleBisector(SymFormula* formula, gobject* first, gobject* second, gobject* line,
                    std::int32_t first_sign, std::int32_t second_sign);
  ~SymGAngleBisector() override;

 protected:
  void complete_members(constraint_engine& engine) override;
  // The exact steps: the bisector from the two, either one as the mirror image of the other.
  std::unique_ptr<construction> make_step(int which) override;
};
