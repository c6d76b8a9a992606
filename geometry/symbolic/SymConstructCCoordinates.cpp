// The symbolic point at a coordinates relation's coordinates.
#include "geometry/symbolic/SymConstructCCoordinates.h"

#include "geometry/solver/edge.h"
#include "geometry/symbolic/SymCoordinates.h"

void SymConstructCCoordinates::compute() {
  if (!ComputeNumeric()) return;
  SymBasicGeomObj* record = TargetRecord();
  if (!record) {
    skip();
    return;
  }
  if (const auto* exact = dynamic_cast<const SymCoordinates*>(relation_.Get())) {
    record->SetDirection(exact->Coordinates());
  } else {
    const s_vector n = relation_->direction();
    record->SetDirection(SymVector(SymScalar(n.x), SymScalar(n.y), false));
  }
  MarkDetermined(*target_);
}
