// The symbolic line with a given direction and a free offset.
#include "geometry/symbolic/SymConstructLDir.h"

#include "geometry/symbolic/SymFormula.h"

void SymConstructLDir::compute() {
  ComputeNumeric();
  if (!formulas() || !HasExactDirection(*direction())) {
    skip();
    return;
  }
  const SymVector v = DirectionOfRelation(*direction()) * SymScalar(orientation());
  StoreLine(formulas()->LineAlongWithFreeOffset(v, target()->as_line().c));
}
