// The symbolic circle of given radius at a distance from (or on) one known object.
#pragma once

#include "geometry/symbolic/SymConstructCD.h"

// The centre's degree of freedom becomes a fresh symbol as for any circle from one condition;
// the radius is the radius relation's exact value.
class SymConstructCDRadius : public SymConstructCD {
 public:
  SymConstructCDRadius(SymFormula* formulas, gobject* target, edge* relation, edge* radius);
  ~SymConstructCDRadius() override;

  bool inputs_ready() const override;
  void compute() override;

 private:
  edge_ptr radius_;
};
