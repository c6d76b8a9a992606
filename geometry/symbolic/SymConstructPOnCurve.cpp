// The symbolic point on a curve, at a fresh parameter or at an animation parameter.
#include "geometry/symbolic/SymConstructPOnCurve.h"

#include <cmath>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcurve.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/relation_rules.h"
#include "geometry/symbolic/AddedVariableNotifier.h"
#include "geometry/symbolic/SymAnimation.h"
#include "geometry/symbolic/SymGCurve.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

bool HasOnCurvePart(gobject* curve) {
  return InFamily(curve, graph_family::conic) || InFamily(curve, graph_family::curve);
}

// The parameter of the exact line's points is measured along its normal turned a quarter turn
// clockwise, in units of the normal's length; the numeric line's is a unit length. The point's
// place, not its numeric parameter, gives the exact one.
ZQReal ExactOnLineParameter(const SymLine& line, const s_point& p) {
  const double a = line.A().Value().value, b = line.B().Value().value;
  const double c = line.C().Value().value;
  const double q = a * a + b * b;
  const double fx = -c * a / q, fy = -c * b / q;
  return ZQReal(((p.x.value - fx) * b - (p.y.value - fy) * a) / q);
}

}  // namespace

bool ExactPointOnCurve(gobject* on, const SymScalar& t, SymPoint& out) {
  gobject* const curve = carrier_curve(on);
  if (!curve) return false;
  if (HasOnCurvePart(curve)) {
    const SymGCurve* part = SymGCurve::ForObject(curve);
    if (!part) return false;
    out = part->PointAt(t);
    return true;
  }
  const SymBasicGeomObj* record = SymBasicGeomObj::ForObject(curve);
  if (!record) return false;
  // A circle at the angle, a line along its normal turned clockwise, in the normal's length:
  // read from the exact value whichever record holds it. Segments and vectors run between
  // their ends.
  SymScalar x, y;
  if (relation_rules::is_round(curve) && HasShape<gcircle>(curve)) {
    record->SymbolicCircle().PointAtAngle(t, x, y);
  } else if (Is<gline>(curve)) {
    record->SymbolicLine().PointAt(t, x, y);
  } else {
    out = record->PointAtParameter(t);
    return true;
  }
  out = SymPoint(x, y);
  return true;
}

void SymConstructPOnCurve::compute() {
  ComputeNumeric();
  SymVariableContext* names = context();
  SymBasicGeomObj* record = TargetRecord();
  gbasic_geomobj* numeric = as_geomobj(target_.Get());
  if (!names || !record || !numeric || !curve_ || !curve_->is_defined()) {
    skip();
    return;
  }
  ZQReal start = numeric->value.c[3];
  if (Is<gline>(curve_)) {
    if (const SymBasicGeomObj* line = SymBasicGeomObj::ForObject(curve_.Get()))
      start = ExactOnLineParameter(line->SymbolicLine(), target_->position());
  }
  const SymScalar t = names->NewSymbol(start);
  SymPoint p;
  if (!ExactPointOnCurve(curve_.Get(), t, p)) {
    skip();
    return;
  }
  if (names->Notifier().Accepts(t)) names->Notifier().AnimationAdded(target_, curve_, t);
  record->SetPoint(p);
  record->SetFourthParameter(t);
  if (HasFiniteValue(t)) FollowExactPoint(*target_, p.ToNumeric());
  if (valid()) MarkDetermined(*target_);
}

void SymConstructPAnimation::compute() {
  ComputeNumeric();
  SymBasicGeomObj* record = TargetRecord();
  const auto* animation = dynamic_cast<const SymAnimation*>(relation_.Get());
  if (!record || !curve_ || !curve_->is_defined() || !target_->is_defined()) {
    skip();
    return;
  }
  // A numeric animation has no exact parameter: its number stands in.
  const SymScalar t = animation ? animation->Parameter() : SymScalar(relation_->number());
  SymPoint p;
  if (!ExactPointOnCurve(curve_.Get(), t, p)) {
    skip();
    return;
  }
  record->SetPoint(p);
  if (HasFiniteValue(t)) {
    FollowExactPoint(*target_, p.ToNumeric());
    // The numeric parameter is the numeric curve's: on a line that is a unit length along it,
    // which the exact parameter is not unless the exact normal has length 1.
    const ZQReal number =
        Is<gline>(curve_) ? nearest_curve_parameter(*curve_, target_->position()) : t.Value();
    if (gbasic_geomobj* numeric = as_geomobj(target_.Get());
        numeric && number.IsFinite() &&
        std::fabs(numeric->value.c[3].value - number.value) > 1e-8) {
      numeric->saved_value = numeric->value;
      numeric->value.c[3] = number;
    }
  }
  MarkDetermined(*target_);
}
