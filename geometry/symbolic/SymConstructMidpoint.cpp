// The symbolic midpoint and the far end of a segment from its midpoint.
#include "geometry/symbolic/SymConstructMidpoint.h"

#include "engine/nodes/SymScalarArithmetic.h"

// Runs the numeric step, then writes the exact point into the target's record. A missing record
// skips the step, and the target is marked determined only if the step is still valid.
void SymConstructMidpoint::compute() {
  ComputeNumeric();
  SymBasicGeomObj* record = TargetRecord();
  const SymBasicGeomObj* a = SymBasicGeomObj::ForObject(p_.Get());
  const SymBasicGeomObj* b = SymBasicGeomObj::ForObject(q_.Get());
  if (!record || !a || !b) {
    skip();
    return;
  }
  const SymPoint pa = a->SymbolicPoint();
  const SymPoint pb = b->SymbolicPoint();
  const SymScalar two(2);
  // Otherwise p_ is the midpoint: 4 with end 2 gives 8 - 2 = 6.
  if (midpoint_mode_ != 0)
    record->SetPoint(
        SymPoint(pa.GetX() / two + pb.GetX() / two, pa.GetY() / two + pb.GetY() / two));
  else
    record->SetPoint(SymPoint(two * pa.GetX() - pb.GetX(), two * pa.GetY() - pb.GetY()));
  if (valid()) MarkDetermined(*target_);
}
