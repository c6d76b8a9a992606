// The symbolic midpoint step of a three-point congruence.
#include "geometry/symbolic/SymConstructCongruenceMidpoint.h"

#include "geometry/solver/gcongruence.h"
#include "geometry/symbolic/SymFormula.h"

void SymConstructCongruenceMidpoint::compute() {
  if (!ComputeNumeric()) return;
  SymBasicGeomObj* record = TargetRecord();
  const SymBasicGeomObj* a = SymBasicGeomObj::ForObject(end1());
  const SymBasicGeomObj* b = SymBasicGeomObj::ForObject(end2());
  if (!record || !a || !b || !formulas()) {
    skip();
    return;
  }
  StoreLine(formulas()->PerpendicularBisector(a->SymbolicPoint(), b->SymbolicPoint()));
}
