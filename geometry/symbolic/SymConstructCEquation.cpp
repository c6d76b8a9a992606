// The symbolic circle of a circle-equation relation.
#include "geometry/symbolic/SymConstructCEquation.h"

#include "geometry/symbolic/SymCircleEquation.h"

void SymConstructCEquation::compute() {
  ComputeNumeric();
  SymBasicGeomObj* record = TargetRecord();
  const auto* equation = dynamic_cast<const SymCircleEquation*>(relation_.Get());
  if (!record || !equation) {
    skip();
    return;
  }
  record->SetCircle(equation->Circle());
  if (valid()) MarkDetermined(*target_);
}
