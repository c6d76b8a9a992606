// The symbolic circle of given radius from one condition.
#include "geometry/symbolic/SymConstructCDRadius.h"

#include "geometry/solver/gbasic_geomobj.h"

SymConstructCDRadius::SymConstructCDRadius(SymFormula* formulas, gobject* target, edge* relation,
                                           edge* radius)
    : SymConstructCD(formulas, target, relation), radius_(radius) {}

SymConstructCDRadius::~SymConstructCDRadius() {
  radius_ = edge_ptr();
}

bool SymConstructCDRadius::inputs_ready() const {
  return radius_ && radius_->is_defined() && construct_c_d::inputs_ready();
}

void SymConstructCDRadius::compute() {
  SymBasicGeomObj* record = TargetRecord();
  gbasic_geomobj* numeric = as_geomobj(target_.Get());
  const SymScalar r = ExactRadius(radius_.Get());
  if (!record || !numeric || !HasFiniteValue(r)) {
    skip();
    return;
  }
  record->SetSize(r, 1);
  numeric->saved_value = numeric->value;
  numeric->set_radius(r.Value());
  // The radius is fixed for the centre's computation, whatever the circle says otherwise.
  const bool rigid = target_->has_c(gobject::c_rigid);
  target_->set_c(gobject::c_rigid, true);
  SymConstructCD::compute();
  target_->set_c(gobject::c_rigid, rigid);
}
