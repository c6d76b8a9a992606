// The symbolic perpendicular bisector of two points.
#include "geometry/symbolic/SymConstructPerpendicularBisector.h"

#include "geometry/symbolic/SymFormula.h"

// Stores the exact line only after the numeric step succeeds. If either point has no record, or
// there is no formula object, the step is skipped.
void SymConstructPerpendicularBisector::compute() {
  if (!ComputeNumeric()) return;
  const SymBasicGeomObj* a = SymBasicGeomObj::ForObject(p_.Get());
  const SymBasicGeomObj* b = SymBasicGeomObj::ForObject(q_.Get());
  if (!a || !b || !formulas()) {
    skip();
    return;
  }
  StoreLine(formulas()->PerpendicularBisector(a->SymbolicPoint(), b->SymbolicPoint()));
}
