// The steps that place a line touching a conic: with a free direction, at an angle to a known
// line, along a known direction, and through a known point.
#include "geometry/symbolic/SymConstructLTangentEllipse.h"

#include <cmath>
#include <memory>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/s_ellipse.h"
#include "geometry/numeric/s_line.h"
#include "geometry/solver/gangle.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/gdependency.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/relation_rules.h"
#include "geometry/symbolic/SymBaseVector.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymConstructLA.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "geometry/symbolic/SymGLine.h"
#include "geometry/symbolic/SymGPoint.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

bool TangentDefined(const gobject_ptr& o) {
  return o && o->is_defined();
}

bool TangentNumericConic(const gobject_ptr& conic, s_ellipse& out) {
  return conic && gellipse::conic_value(*conic, out);
}

void TangentCoefficients(const SymGBasicEllipse& conic, SymScalar (&k)[6]) {
  conic.Coefficients(k[0], k[1], k[2], k[3], k[4], k[5]);
}

s_vector TangentNumericVector(const SymVector& v) {
  SymScalar x = v.GetX(), y = v.GetY();
  return s_vector(x.Value(), y.Value());
}

// As the numeric angle step reads it: the relation's sense, inverted from the first end.
int TangentAngleOrientation(const edge& angle, const gobject& target) {
  const auto* a = dynamic_cast<const gangle*>(&angle);
  const int sense = a && a->sense() ? 1 : 0;
  return angle.first_end() == &target ? 1 - sense : sense;
}

bool TangentIsParabola(const s_ellipse& conic) {
  return conic.type == conic_type::parabola;
}

}  // namespace

void SymConicTangentStep::skip() {
  construction::skip();
  if (target_) ClearDetermined(*target_);
}

void SymConicTangentStep::prepare() {
  conic_ = gobject_ptr(tangency_ ? tangency_->other_end(target_.Get()) : nullptr);
}

bool SymConicTangentStep::inputs_ready() const {
  return TangentDefined(conic_);
}

bool SymConicTangentStep::StoreLine(const SymLine& line) {
  SymBasicGeomObj* record = SymBasicGeomObj::ForObject(target_.Get());
  gbasic_geomobj* numeric = as_geomobj(target_.Get());
  if (!record || !numeric || record->ValueKind() != SymBasicGeomObj::kLine) return false;
  record->SetLine(line);
  SymScalar a = line.A(), b = line.B(), c = line.C();
  a.Reevaluate();
  b.Reevaluate();
  c.Reevaluate();
  s_line drawn(a.Value(), b.Value(), c.Value());
  drawn.normalize();
  numeric->set_line(drawn);
  return true;
}

int SymConicTangentWithNormal::BranchOf(const s_line& line, const s_vector& n,
                                        const s_ellipse& conic) {
  s_line at = line;
  if (dot(at.normal, n) < ZQReal(0)) at = at.reversed();
  const double scale = at.normal.length().value;
  const double own = scale > 0 ? at.c.value * n.length().value / scale : at.c.value;
  const double centre = -dot(n, conic.p0).value;
  const int branch = own > centre ? 1 : -1;
  return conic.type == conic_type::hyperbola ? -branch : branch;
}

void SymConicTangentWithNormal::compute() {
  SymVariableContext* names = context();
  SymFormula* f = formulas();
  const SymGBasicEllipse* part = SymGBasicEllipse::ForObject(conic_.Get());
  s_ellipse numeric;
  SymVector n;
  if (!names || !f || !part || !target_ || !TangentNumericConic(conic_, numeric) || !Normal(n)) {
    skip();
    return;
  }
  SymScalar k[6];
  TangentCoefficients(*part, k);
  const SymScalar x = n.GetX(), y = n.GetY();
  // The side is read from the line as it stands before this run, against this normal.
  const int branch = BranchOf(target_->as_line(), TangentNumericVector(n), numeric);
  int failure = 0;
  const SymLine line =
      f->TangentLineWithNormal(k, TangentIsParabola(numeric), x, y, branch, failure);
  if (failure || !StoreLine(line)) {
    skip();
    return;
  }
  mark_computed();
}

bool SymConstructLTangentEllipse::Normal(SymVector& out) {
  const ZQReal angle = target_->as_line().angle();
  const SymScalar theta = context()->NewAngleSymbol(angle);
  out = SymVector(std::make_unique<SymPolarVector>(SymScalar(1), theta));
  return true;
}

void SymConstructLTangentEllipseAngle::prepare() {
  SymConicTangentWithNormal::prepare();
  reference_ = gobject_ptr(angle_ ? angle_->other_end(target_.Get()) : nullptr);
  if (angle_ && target_) orientation_ = TangentAngleOrientation(*angle_, *target_);
}

bool SymConstructLTangentEllipseAngle::inputs_ready() const {
  return SymConicTangentWithNormal::inputs_ready() && TangentDefined(reference_);
}

bool SymConstructLTangentEllipseAngle::Normal(SymVector& out) {
  const SymBasicGeomObj* record = relation_rules::is_straight(reference_.Get())
                                      ? SymBasicGeomObj::ForObject(reference_.Get())
                                      : nullptr;
  const SymGBasicEllipse* part = SymGBasicEllipse::ForObject(conic_.Get());
  if (!record || !part || !angle_) return false;
  const SymScalar theta = SymConstructLA::TurnOfAngle(*angle_, orientation_);
  out =
      formulas()
          ->LineAtAngleThroughPoint(record->SymbolicLine(), theta, part->GetEllipse().CenterPoint())
          .Normal();
  return true;
}

void SymConstructLTangentEllipseDirection::prepare() {
  SymConicTangentWithNormal::prepare();
  sign_ = 1;
  if (!direction_ || !target_ || !HasExactDirection(*direction_)) return;
  const s_vector v = TangentNumericVector(DirectionOfRelation(*direction_));
  const s_vector normal(-v.y, v.x);
  sign_ = dot(normal, target_->as_line().normal) < ZQReal(0) ? -1 : 1;
}

bool SymConstructLTangentEllipseDirection::Normal(SymVector& out) {
  if (!direction_ || !HasExactDirection(*direction_)) return false;
  const SymVector v = DirectionOfRelation(*direction_);
  out = (SymScalar(sign_) * v).Perpendicular();
  return true;
}

void SymConstructLTangentEllipseTP::ReferenceSigns(const s_ellipse& conic, const s_point& p,
                                                   const s_line& line, int& s1, int& s2) {
  const s_vector nr = conic.diameter_through(p).normal;
  const s_vector nl = line.normal;
  s1 = (nr.x * nl.y - nr.y * nl.x) > ZQReal(0) ? 1 : -1;
  s2 = dot(nr, nl) > ZQReal(0) ? 1 : -1;
}

void SymConstructLTangentEllipseTP::prepare() {
  SymConicTangentStep::prepare();
  point_ = gobject_ptr(incidence_ ? incidence_->other_end(target_.Get()) : nullptr);
  s_ellipse numeric;
  if (point_ && target_ && TangentNumericConic(conic_, numeric))
    ReferenceSigns(numeric, point_->position(), target_->as_line(), s1_, s2_);
}

bool SymConstructLTangentEllipseTP::inputs_ready() const {
  return SymConicTangentStep::inputs_ready() && TangentDefined(point_);
}

// The point lies on the conic: joined to it as a point of the curve (a touching point too), or
// a parabola's vertex.
bool SymConstructLTangentEllipseTP::PointOnConic() const {
  for (const std::int32_t kind : {gk_on_curve, gk_animation, gk_ellipse_tangency}) {
    if (SymVariableContext::FindRelation(point_.Get(), conic_.Get(), kind)) return true;
  }
  s_ellipse numeric;
  if (!TangentNumericConic(conic_, numeric) || !TangentIsParabola(numeric)) return false;
  const auto* focus = dynamic_cast<const gconic_focus*>(
      SymVariableContext::FindRelation(point_.Get(), conic_.Get(), gk_conic_focus));
  return focus && focus->index == 0;
}

void SymConstructLTangentEllipseTP::compute() {
  SymVariableContext* names = context();
  SymFormula* f = formulas();
  const SymGBasicEllipse* part = SymGBasicEllipse::ForObject(conic_.Get());
  const SymBasicGeomObj* given = SymBasicGeomObj::ForObject(point_.Get());
  s_ellipse numeric;
  if (!names || !f || !part || !given || !target_ || !TangentNumericConic(conic_, numeric)) {
    skip();
    return;
  }
  SymScalar k[6];
  TangentCoefficients(*part, k);
  const SymPoint p = given->SymbolicPoint();
  const SymScalar px = p.GetX(), py = p.GetY();
  const SymScalar a = names->IntroduceVariable(k[0] * px + k[2] * py + k[3], 0);
  const SymScalar b = names->IntroduceVariable(k[2] * px + k[1] * py + k[4], 0);
  const SymScalar c = names->IntroduceVariable(k[3] * px + k[4] * py + k[5], 0);
  const SymLine polar(a, b, c, false);
  const s_point at = point_->position();
  SymLine chosen;
  SymPoint touching;
  const bool onConic = PointOnConic();
  if (onConic) {
    // The polar of a point on the conic is its tangent there, turned as the line was.
    const s_line drawn = polar.ToNumericNormalized();
    s2_ = dot(target_->as_line().normal, drawn.normal) > ZQReal(0) ? 1 : -1;
    chosen = s2_ < 0 ? SymLine(-a, -b, -c, false) : polar;
  } else {
    SymPoint t1, t2;
    int failure = 0;
    f->IntersectConicAndLine(k, polar, t1, t2, failure);
    if (failure) {
      skip();
      return;
    }
    int c1 = 1, d1 = 1;
    touching =
        SymPoint(names->IntroduceVariable(t1.GetX(), 0), names->IntroduceVariable(t1.GetY(), 0));
    chosen = f->LineThroughPoints(p, touching);
    ReferenceSigns(numeric, at, chosen.ToNumericNormalized(), c1, d1);
    if (c1 * d1 != s1_ * s2_) {
      touching =
          SymPoint(names->IntroduceVariable(t2.GetX(), 0), names->IntroduceVariable(t2.GetY(), 0));
      chosen = f->LineThroughPoints(p, touching);
      ReferenceSigns(numeric, at, chosen.ToNumericNormalized(), c1, d1);
    }
    // Either line keeps the orientation the target had.
    if (d1 != s2_) chosen = chosen.Negated();
  }
  if (!StoreLine(chosen)) {
    skip();
    return;
  }
  mark_computed();
  MarkDetermined(*target_);
  if (onConic) return;
  // The touching point is recorded where the conic meets this line, for later steps to reuse.
  const gobject_ptr meeting(new SymGPoint(f, touching));
  names->AddIntersection(conic_.Get(), target_.Get(), meeting.Get());
  if (gobject* found = names->FindIntersectionPoint(conic_.Get(), point_.Get())) {
    const gobject_ptr polarLine(new SymGLine(f, polar));
    names->AddIntersection(meeting.Get(), found, polarLine.Get());
  } else {
    names->AddIntersection(conic_.Get(), point_.Get(), meeting.Get());
  }
}
