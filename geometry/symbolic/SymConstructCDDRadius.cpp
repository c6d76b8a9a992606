// The symbolic circle from two conditions and a radius relation.
#include "geometry/symbolic/SymConstructCDDRadius.h"

#include <cmath>

#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"

SymConstructCDDRadius::SymConstructCDDRadius(SymFormula* formulas, gobject* target, edge* relation1,
                                             edge* relation2, edge* radius)
    : SymConstructCDD(formulas, target, relation1, relation2, nullptr), radius_(radius) {}

SymConstructCDDRadius::~SymConstructCDDRadius() {
  radius_ = edge_ptr();
}

bool SymConstructCDDRadius::inputs_ready() const {
  return radius_ && radius_->is_defined() && construct_c_d_d::inputs_ready();
}

void SymConstructCDDRadius::compute() {
  SymBasicGeomObj* record = TargetRecord();
  gbasic_geomobj* numeric = as_geomobj(target_.Get());
  const SymScalar v = RadiusValue();
  const ZQReal r = v.Value();
  if (!record || !numeric || r.kind != ZQReal::Finite || !std::isfinite(r.value)) {
    skip();
    return;
  }
  record->SetSize(v, 1);
  numeric->saved_value = numeric->value;
  numeric->set_radius(r);
  // The radius is fixed for the centre's computation, whatever the circle says otherwise.
  const bool rigid = target_->has_c(gobject::c_rigid);
  target_->set_c(gobject::c_rigid, true);
  SymConstructCDD::compute();
  target_->set_c(gobject::c_rigid, rigid);
  // The centre's computation marked the target, or reset it and left it unmarked.
}

SymScalar SymConstructCDDRadius::RadiusValue() const {
  if (!radius_) return SymScalar(ZQReal(ZQReal::Indeterminate));
  // A numeric radius relation has no exact value: its number stands in.
  const auto* exact = dynamic_cast<const SymEdge*>(radius_.Get());
  return exact ? exact->Value() : SymScalar(radius_->value());
}

bool SymConstructCDDRadius::verify() {
  construct_c_d_d_radius check(target_.Get(), relation1_.Get(), relation2_.Get(), radius_.Get());
  check.prepare();
  return check.verify();
}
