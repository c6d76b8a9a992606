// The step that places an ellipse from an end of its first axis and a line it touches or a point
// it passes through.
#include "geometry/symbolic/SymConstructEllipseAxT.h"

#include <cmath>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/s_ellipse.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

double AxTNumber(const SymScalar& e) {
  return e.Value().value;
}

// |e| is negligible against size, or not a number.
bool AxTVanishes(const SymScalar& e, double size) {
  return !(std::fabs(AxTNumber(e)) > 1e-10 * size);
}

}  // namespace

void SymConstructEllipseAxT::prepare() {
  vertex_ = gobject_ptr(vertexRelation_ ? vertexRelation_->other_end(target_.Get()) : nullptr);
  condition_ =
      gobject_ptr(conditionRelation_ ? conditionRelation_->other_end(target_.Get()) : nullptr);
}

bool SymConstructEllipseAxT::inputs_ready() const {
  return vertex_ && vertex_->is_known() && condition_ && condition_->is_known();
}

void SymConstructEllipseAxT::skip() {
  construction::skip();
  if (target_) ClearDetermined(*target_);
}

bool SymConstructEllipseAxT::ComputeSymbolic(SymEllipse& out) {
  SymVariableContext* names = context();
  SymGBasicEllipse* own = SymGBasicEllipse::ForObject(target_.Get());
  const SymBasicGeomObj* vertex = SymBasicGeomObj::ForObject(vertex_.Get());
  const SymBasicGeomObj* condition = SymBasicGeomObj::ForObject(condition_.Get());
  if (!names || !own || !vertex || !condition || !conditionRelation_) return false;
  const SymPoint c = names->NewPointSymbols(own->GetEllipse().ToNumeric().p0);
  const SymPoint p = vertex->SymbolicPoint();
  const SymScalar a = names->IntroduceVariable2(Distance(c, p), 1);
  const SymVector u = p - c;
  const double ux = AxTNumber(u.GetX()), uy = AxTNumber(u.GetY());
  const double ul = std::hypot(ux, uy);
  SymScalar s;
  if (conditionRelation_->kind() == gk_ellipse_tangency) {
    // A line at signed distance dC from the centre touches the ellipse of semi-axes a along u
    // and b across it when dC² = a²·cos²α + b²·sin²α, α the turn of its normal from u; both
    // sides times |n|²·a².
    const SymLine l = condition->SymbolicLine();
    const SymVector n = l.Normal();
    const SymVector v = u.Perpendicular();
    const SymScalar d1 = DotProduct(n, u);
    const SymScalar d2 = DotProduct(n, v);
    const double nl = std::hypot(AxTNumber(n.GetX()), AxTNumber(n.GetY()));
    // A normal along the first axis: the line is parallel to the second, no b fits.
    if (AxTVanishes(d2, nl * ul)) return false;
    const SymScalar h = names->IntroduceVariable(sqrt(d1 * d1 + d2 * d2), 0);
    const SymScalar dc = names->IntroduceVariable2(SignedDistance(c, l), 1);
    const SymScalar m = dc * h;
    s = (m * m - (a * a) * (d1 * d1)) / (d2 * d2);
  } else {
    // x²/a² + y²/b² = 1 in the axis frame at the centre.
    const SymPoint q = condition->SymbolicPoint();
    SymVector unit = u;
    unit.Representation().Normalize();
    const SymVector v = unit.Perpendicular();
    const SymVector w = q - c;
    const SymScalar x = DotProduct(w, unit);
    const SymScalar y = DotProduct(w, v);
    const SymScalar big = a * a;
    const SymScalar divisor = big - x * x;
    // The point on the perpendicular through the vertex: no b fits.
    if (AxTVanishes(divisor, ul * ul)) return false;
    s = (big * (y * y)) / divisor;
  }
  // Only a positive size is an ellipse.
  if (!(AxTNumber(s) > 0) || !s.Value().IsFinite()) return false;
  out = SymEllipse(formulas(), c, p, s, SymCanonicalConic::Ellipse);
  return true;
}

void SymConstructEllipseAxT::compute() {
  SymGBasicEllipse* own = SymGBasicEllipse::ForObject(target_.Get());
  auto* numeric = dynamic_cast<gellipse*>(target_.Get());
  SymEllipse e(formulas());
  if (!own || !numeric || !ComputeSymbolic(e)) {
    skip();
    return;
  }
  own->SetEllipse(e);
  numeric->ellipse = e.ToNumeric();
  target_->set_a(gobject::a_defined, true);
  target_->set_c(gobject::c_known, true);
  mark_computed();
}
