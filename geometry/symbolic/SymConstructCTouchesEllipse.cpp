// The steps that place a point on a conic: alone at a free parameter, and where the conic
// crosses a line.
#include "geometry/symbolic/SymConstructCTouchesEllipse.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/IfZeroRValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/s_ellipse.h"
#include "geometry/numeric/s_line.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/vertex.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "geometry/symbolic/SymQuadraticForm.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

bool TouchesDefined(const gobject_ptr& o) {
  return o && o->is_defined();
}

void TouchesCoefficients(const SymGBasicEllipse& conic, SymScalar (&k)[6]) {
  conic.Coefficients(k[0], k[1], k[2], k[3], k[4], k[5]);
}

SymPoint TouchesPlus(const SymPoint& a, const SymVector& b) {
  return SymPoint(a.GetX() + b.GetX(), a.GetY() + b.GetY());
}

double TouchesNumber(const SymScalar& e) {
  return e.Value().value;
}

// The point's place along the axis, in units of the axis vector, moved to where the conic has
// points: within the ends of an ellipse's axis, at or beyond a hyperbola's vertices.
double TouchesAxisParameter(double s, bool hyperbola) {
  if (!std::isfinite(s)) return s;
  if (!hyperbola) return std::clamp(s, -1.0, 1.0);
  if (std::fabs(s) >= 1) return s;
  return s < 0 ? -1.0 : 1.0;
}

}  // namespace

void SymConicPointStep::skip() {
  construction::skip();
  if (target_) ClearDetermined(*target_);
}

bool SymConicPointStep::StorePoint(const SymPoint& p) {
  SymBasicGeomObj* record = SymBasicGeomObj::ForObject(target_.Get());
  gbasic_geomobj* numeric = as_geomobj(target_.Get());
  if (!record || !numeric) return false;
  if (record->ValueKind() == SymBasicGeomObj::kPoint)
    record->SetPoint(p);
  else
    record->SetDirection(p);
  SymScalar x = p.GetX(), y = p.GetY();
  x.Reevaluate();
  y.Reevaluate();
  numeric->set_position(s_point(x.Value(), y.Value()));
  return true;
}

void SymConstructCTouchesEllipse::prepare() {
  conic_ = gobject_ptr(relation_ ? relation_->other_end(target_.Get()) : nullptr);
}

bool SymConstructCTouchesEllipse::inputs_ready() const {
  return TouchesDefined(conic_);
}

void SymConstructCTouchesEllipse::compute() {
  SymVariableContext* names = context();
  const SymGBasicEllipse* part = SymGBasicEllipse::ForObject(conic_.Get());
  if (!names || !part || !target_) {
    skip();
    return;
  }
  const SymEllipse ec = part->GetEllipse();
  const SymPoint cc = ec.CenterPoint();
  const SymVector u = ec.SecondPoint() - cc;
  const SymVector h = u.UnitPerpendicular();
  const double ux = TouchesNumber(u.GetX()), uy = TouchesNumber(u.GetY());
  const double hx = TouchesNumber(h.GetX()), hy = TouchesNumber(h.GetY());
  const s_point o = target_->position();
  const double ox = o.x.value - TouchesNumber(cc.GetX());
  const double oy = o.y.value - TouchesNumber(cc.GetY());
  const double uu = ux * ux + uy * uy;
  const double reach = uu < 1e-24 ? INFINITY : (ox * ux + oy * uy) / uu;
  SymPoint p;
  switch (ec.Kind()) {
    case SymCanonicalConic::Ellipse:
    case SymCanonicalConic::Hyperbola: {
      const bool hyperbola = ec.Kind() == SymCanonicalConic::Hyperbola;
      const SymScalar s = names->NewDistanceSymbol(ZQReal(TouchesAxisParameter(reach, hyperbola)));
      const SymScalar w = sqrt(ec.Size() * (SymScalar(1) - pow(s, SymScalar(2))));
      // The half the point stands on: the target's place, not always the left of the axis.
      const SymScalar side = SymScalar(ox * hx + oy * hy < 0 ? -1 : 1);
      p = TouchesPlus(TouchesPlus(cc, s * u), (side * w) * h);
      break;
    }
    case SymCanonicalConic::Parabola: {
      // The vertex, the focus at distance f along u: the point at s across the axis lies
      // s²/(4f) along it.
      const SymScalar s = names->NewDistanceSymbol(ZQReal(ox * hx + oy * hy));
      const SymScalar along = pow(s, SymScalar(2)) / (SymScalar(4) * DotProduct(u, u));
      p = TouchesPlus(TouchesPlus(cc, s * h), along * u);
      break;
    }
    default: skip(); return;
  }
  if (!StorePoint(p)) {
    skip();
    return;
  }
  mark_computed();
}

int SymConstructCTouchesEllipseOnLine::SideOf(const s_point& x, const s_line& line,
                                              const s_ellipse& conic) {
  const double gx = conic.A.value * x.x.value + conic.C.value * x.y.value + conic.D.value;
  const double gy = conic.C.value * x.x.value + conic.B.value * x.y.value + conic.E.value;
  const double c = gx * line.normal.y.value - gy * line.normal.x.value;
  return c > 0 ? 1 : -1;
}

void SymConstructCTouchesEllipseOnLine::prepare() {
  conic_ = gobject_ptr(conicRelation_ ? conicRelation_->other_end(target_.Get()) : nullptr);
  line_ = gobject_ptr(lineRelation_ ? lineRelation_->other_end(target_.Get()) : nullptr);
  s_ellipse numeric;
  if (target_ && line_ && conic_ && gellipse::conic_value(*conic_, numeric))
    branch_ = SideOf(target_->position(), line_->as_line(), numeric);
}

bool SymConstructCTouchesEllipseOnLine::inputs_ready() const {
  return TouchesDefined(conic_) && TouchesDefined(line_);
}

int SymConstructCTouchesEllipseOnLine::SideOfPoint(const SymPoint& p) const {
  s_ellipse numeric;
  if (!gellipse::conic_value(*conic_, numeric)) return 1;
  return SideOf(p.ToNumeric(), line_->as_line(), numeric);
}

gobject* SymConstructCTouchesEllipseOnLine::FindCommonPoint() const {
  const auto* carrier = dynamic_cast<const vertex*>(line_.Get());
  if (!carrier || !carrier->incident_edges()) return nullptr;
  gobject* found = nullptr;
  carrier->incident_edges()->for_each([&](gobject& o) {
    if (found || !o.is_edge() || o.is_removed() || o.is_inactive()) return;
    if (o.kind() != gk_incidence && o.kind() != gk_on_curve) return;
    gobject* z = static_cast<edge&>(o).other_end(line_.Get());
    if (!z || z == target_.Get() || !IsDetermined(z) || !SymBasicGeomObj::ForObject(z)) return;
    for (const std::int32_t kind : {gk_incidence, gk_on_curve, gk_animation}) {
      if (SymVariableContext::FindRelation(z, conic_.Get(), kind)) {
        found = z;
        return;
      }
    }
  });
  return found;
}

void SymConstructCTouchesEllipseOnLine::compute() {
  SymVariableContext* names = context();
  SymFormula* f = formulas();
  const SymGBasicEllipse* part = SymGBasicEllipse::ForObject(conic_.Get());
  const SymBasicGeomObj* lineRecord = SymBasicGeomObj::ForObject(line_.Get());
  if (!names || !f || !part || !lineRecord || !target_) {
    skip();
    return;
  }
  // A crossing another step found already is this point from now on.
  if (gobject* z = names->FindIntersectionPoint(conic_.Get(), line_.Get());
      z && z != target_.Get() && SymBasicGeomObj::ForObject(z)) {
    if (!StorePoint(SymBasicGeomObj::ForObject(z)->SymbolicPoint())) {
      skip();
      return;
    }
    names->ReplaceIntersectionPoint(z, target_.Get());
    mark_computed();
    return;
  }
  SymScalar k[6];
  TouchesCoefficients(*part, k);
  const SymLine l = lineRecord->SymbolicLine();
  const SymScalar p = l.A(), q = l.B();
  // The diameter conjugate to the line's direction holds the midpoints of its chords.
  SymScalar t3 = k[3].IsZero() && k[4].IsZero() ? SymScalar(0) : k[3] * q - k[4] * p;
  t3 = names->IntroduceVariable(t3, 0);
  const SymScalar t1 = names->IntroduceVariable(k[0] * q - k[2] * p, 0);
  const SymScalar t2 = names->IntroduceVariable(k[2] * q - k[1] * p, 0);
  const SymLine diameter(t1, t2, t3, false);
  const double np = TouchesNumber(p), nq = TouchesNumber(q);
  const double n1 = TouchesNumber(t1), n2 = TouchesNumber(t2);
  const double cross = np * n2 - nq * n1;
  // Relative to both normals' lengths, so that the test does not change with the figure's size.
  const bool parallel = !(std::fabs(cross) >= 1e-8 * std::hypot(np, nq) * std::hypot(n1, n2)) ||
                        std::hypot(n1, n2) == 0;
  SymPoint chosen;
  if (parallel) {
    // A line along a parabola's axis or a hyperbola's asymptote meets the conic once.
    SymVector ra(SymScalar(0), SymScalar(0), false), rb = ra;
    int failure = 0;
    const SymQuadraticForm form(f, k[0], k[1], k[2], k[3], k[4], k[5]);
    if (f->IntersectQuadricAndLine(form, l.A(), l.B(), l.C(), ra, rb, failure) == 0 || failure) {
      skip();
      return;
    }
    SymScalar rx = ra.GetX(), ry = ra.GetY();
    SymEllipse ec = part->GetEllipse();
    if (ec.Kind() == SymCanonicalConic::Parabola) {
      SymVector focus, vertex;
      ec.Foci(focus, vertex);
      const SymPoint fp(focus.GetX(), focus.GetY()), vx(vertex.GetX(), vertex.GetY());
      const SymVector dv = fp - vx;
      const SymScalar fl = Distance(fp, vx);
      int status = 0;
      const SymPoint x = f->IntersectLines(l, SymLine(dv, vx), status);
      const SymScalar d = names->IntroduceVariable2(Distance(x, vx), 0);
      const SymScalar kappa =
          names->IntroduceVariable2(pow(d, SymScalar(2)) / ((SymScalar(4) * fl) * fl), 0);
      const SymPoint at = TouchesPlus(x, kappa * dv);
      const SymScalar delta = DotProduct(dv, l.Normal());
      if (status == 0) {
        rx = SymScalar(new IfZeroRValue(delta, at.GetX(), rx, true));
        ry = SymScalar(new IfZeroRValue(delta, at.GetY(), ry, true));
      }
    }
    chosen = SymPoint(rx, ry);
  } else {
    int status = 0;
    const SymPoint m = f->IntersectLines(l, diameter, status);
    if (gobject* z = FindCommonPoint()) {
      const SymPoint zp = SymBasicGeomObj::ForObject(z)->SymbolicPoint();
      const SymScalar two(2);
      const SymPoint w(two * m.GetX() - zp.GetX(), two * m.GetY() - zp.GetY());
      chosen = branch_ * SideOfPoint(zp) > 0 ? zp : w;
    } else if (SymVariableContext::FindRelation(line_.Get(), conic_.Get(), gk_ellipse_tangency)) {
      chosen = m;
    } else {
      SymPoint ra, rb;
      int failure = 0;
      f->IntersectConicAndLine(k, l, ra, rb, failure);
      if (failure) {
        skip();
        return;
      }
      chosen = branch_ * SideOfPoint(ra) > 0 ? ra : rb;
    }
  }
  if (!StorePoint(chosen)) {
    skip();
    return;
  }
  mark_computed();
}
