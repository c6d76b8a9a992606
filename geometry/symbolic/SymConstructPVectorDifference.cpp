// The symbolic point at a vector from another point.
#include "geometry/symbolic/SymConstructPVectorDifference.h"

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/edge.h"
#include "geometry/symbolic/SymVectorDifference.h"

void SymConstructPVectorDifference::compute() {
  ComputeNumeric();
  SymBasicGeomObj* record = TargetRecord();
  const SymBasicGeomObj* from = SymBasicGeomObj::ForObject(other_.Get());
  if (!record || !from) {
    skip();
    return;
  }
  SymVector v;
  if (const auto* exact = dynamic_cast<const SymVectorDifference*>(relation_.Get())) {
    v = exact->Difference();
  } else {
    // A numeric relation has no exact value: its numbers stand in.
    const s_vector n = relation_->direction();
    v = SymVector(SymScalar(n.x), SymScalar(n.y), false);
  }
  if (reversed_ != 0) v = v.Negated();
  const SymPoint p = from->SymbolicPoint();
  record->SetPoint(SymPoint(p.GetX() + v.GetX(), p.GetY() + v.GetY()));
  if (valid()) MarkDetermined(*target_);
}
