// The symbolic circle of given radius whose centre is free.
#include "geometry/symbolic/SymConstructCRadius.h"

#include "geometry/solver/edge.h"
#include "geometry/symbolic/AddedVariableNotifier.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/SymVariableContext.h"

void SymConstructCRadius::compute() {
  ComputeNumeric();
  SymVariableContext* names = context();
  SymBasicGeomObj* record = TargetRecord();
  const SymScalar r = ExactRadius(relation_.Get());
  if (!names || !record || !HasFiniteValue(r)) {
    skip();
    return;
  }
  const SymPoint p = names->NewPointSymbols(target_->position());
  AddedVariableNotifier::AnnounceCoordinates(names->Notifier(), target_, p);
  record->SetDirection(p);
  record->SetSize(r, 1);
  if (valid()) MarkDetermined(*target_);
}

void SymConstructCRadius::report_flags(std::uint8_t& first, std::uint8_t& second) {
  if (!first)
    first = 1;
  else if (context())
    second = 1;
}
