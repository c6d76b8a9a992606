// The free point or free circle.
#include "geometry/symbolic/SymNullPointConstruction.h"

#include "geometry/solver/gobject_cast.h"
#include "geometry/symbolic/SymCircle.h"
#include "geometry/symbolic/SymVariableContext.h"

void SymNullPointConstruction::compute() {
  null_construction::compute();
  SymVariableContext* names = context();
  const gobject_ptr t = target();
  SymBasicGeomObj* record = TargetRecord();
  if (!names || !t || !record) {
    skip();
    return;
  }
  if (Is<gpoint>(t)) {
    names->AssignFreePoint(t);
    MarkDetermined(*t);
    return;
  }
  const SymPoint p = names->NewPointSymbols(t->position());
  AddedVariableNotifier::AnnounceCoordinates(names->Notifier(), t, p);
  if (t->has_c(gobject::c_rigid)) {
    record->SetDirection(p);
    return;
  }
  const SymScalar r = names->NewRadiusSymbol(t->radius());
  if (names->Notifier().Accepts(r)) names->Notifier().RadiusAdded(t, r);
  record->SetCircle(SymCircle(p, r));
}

void SymNullPointConstruction::report_flags(std::uint8_t& first, std::uint8_t& second) {
  if (!first)
    first = 1;
  else if (context())
    second = 1;
}
