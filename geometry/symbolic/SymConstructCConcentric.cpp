// The symbolic circles about the centre of a known point or circle.
#include "geometry/symbolic/SymConstructCConcentric.h"

#include "geometry/symbolic/SymCircle.h"
#include "geometry/symbolic/SymVariableContext.h"

void SymConstructCConcentric::compute() {
  if (!ComputeNumeric()) return;
  SymVariableContext* names = context();
  SymBasicGeomObj* record = TargetRecord();
  const SymBasicGeomObj* known = SymBasicGeomObj::ForObject(other_.Get());
  if (!names || !record || !known) {
    skip();
    return;
  }
  const SymPoint centre = known->SymbolicPoint();
  if (target_->has_c(gobject::c_rigid)) {
    record->SetDirection(centre);
  } else {
    const SymScalar r = names->NewRadiusSymbol(target_->radius());
    record->SetCircle(SymCircle(centre, r));
    if (names->Notifier().Accepts(r)) names->Notifier().RadiusAdded(target_, r);
  }
  MarkDetermined(*target_);
}

void SymConstructCConcentricRadius::compute() {
  const SymScalar r = ExactRadius(radius_.Get());
  if (!HasFiniteValue(r)) {
    skip();
    return;
  }
  if (!ComputeNumeric()) return;
  SymBasicGeomObj* record = TargetRecord();
  const SymBasicGeomObj* known = SymBasicGeomObj::ForObject(other_.Get());
  if (!record || !known) {
    skip();
    return;
  }
  record->SetDirection(known->SymbolicPoint());
  record->SetSize(r, 1);
  MarkDetermined(*target_);
}
