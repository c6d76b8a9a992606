// The symbolic circle about a known centre with its radius from one condition.
#include "geometry/symbolic/SymConstructCConcentricD.h"

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/relation_rules.h"
#include "geometry/symbolic/SymCircle.h"
#include "geometry/symbolic/SymKnownValues.h"
#include "geometry/symbolic/SymVariableContext.h"

void SymConstructCConcentricD::compute() {
  if (!ComputeNumeric()) return;
  SymVariableContext* names = context();
  SymBasicGeomObj* record = TargetRecord();
  gobject* k1 = centre_object_.Get();
  gobject* k2 = distance_object_.Get();
  const SymBasicGeomObj* r1 = k1 ? SymBasicGeomObj::ForObject(k1) : nullptr;
  const SymBasicGeomObj* r2 = k2 ? SymBasicGeomObj::ForObject(k2) : nullptr;
  if (!names || !record || !r1 || !r2 || !relation_rules::is_round(k1)) {
    skip();
    return;
  }
  const SymScalar e = ConditionOffset(*relation_, *target_, *k2, side_);
  const SymScalar c(relation_rules::radius_coefficient(*relation_, *target_, side_));
  const SymPoint x = r1->SymbolicPoint();
  SymKnownValues known(*names);
  SymScalar rho;
  if (relation_rules::is_straight(k2)) {
    SymScalar s;
    if (!known.FindKnownDistance(k1, k2, s)) {
      const SymLine l = r2->SymbolicLine();
      s = (DotProduct(l.Normal(), x) + l.C()) / l.Normal().Length();
    }
    if (s.Value() < ZQReal(0)) s = -s;
    rho = Is<gincidence>(relation_) || Is<gtangency>(relation_) ? s : c * (s - e);
  } else if (relation_rules::is_round(k2)) {
    bool found = false;
    const SymScalar s = known.PointPointDistance(k1, k2, found);
    if (Is<gincidence>(relation_)) {
      const SymPoint y = r2->SymbolicPoint();
      const SymVector along(y.GetX() - x.GetX(), y.GetY() - x.GetY(), false);
      const SymScalar theta = along.Angle();
      names->RecordOrientedDirection(k1, k2, theta, theta.Value());
      rho = s;
    } else {
      // The numbers the figure shows pick the branch, as the numeric step picks it.
      const double now = target_->radius().value;
      const bool encloses = now > s.Value().value && now > e.Value().value;
      rho = encloses ? s + e : c * (s - e);
    }
  } else {
    skip();
    return;
  }
  record->SetCircle(SymCircle(x, rho));
  MarkDetermined(*target_);
}
