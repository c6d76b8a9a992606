// The symbolic conics from their foci and points on them.
#include "geometry/symbolic/SymConstructCentralConicFociSteps.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/numeric_scale.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gellipse.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "geometry/symbolic/SymNumericFallbackStep.h"
#include "geometry/symbolic/SymTwinValues.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

// Adds f times u to p one coordinate at a time. With a unit u, f is a signed distance: p (1, 2), u
// (0, 1) and f -3 give (1, -1).
SymPoint FociStepsPlus(const SymPoint& p, const SymScalar& f, const SymVector& u) {
  return SymPoint(p.GetX() + f * u.GetX(), p.GetY() + f * u.GetY());
}

}  // namespace

// The numeric step has to run first, because Derive reads its conic both to choose the branch and
// to give fresh symbols their values. When Derive returns false, nothing of derived is kept and
// the record takes the numbers just computed.
template <class Numeric>
void SymConicFromFociStep<Numeric>::compute() {
  this->ComputeNumeric();
  gobject* t = this->target().Get();
  SymGBasicEllipse* conic = SymGBasicEllipse::ForObject(t);
  // Leaves before Derive, so an undefined target introduces no symbols.
  if (!conic || !this->formulas() || !t->is_defined()) return;
  SymEllipse derived(this->formulas());
  if (Derive(derived))
    conic->SetEllipse(derived);
  else
    TakeNumericValueAsExact(*t);
}

// The index follows the order in which the constructors pass their relations: the point on the
// curve comes first where there is one, then the foci.
template <class Numeric>
SymPoint SymConicFromFociStep<Numeric>::GivenPoint(std::size_t i) const {
  const gobject* o = this->relation(i).other_end(this->target().Get());
  QUIRELLE_ASSERT(o);
  return ExactPointOf(*o);
}

// Lets a distance enter the later formulas as the variable the context returns for it; without a
// context the whole expression goes in instead.
template <class Numeric>
SymScalar SymConicFromFociStep<Numeric>::Named(const SymScalar& e) const {
  SymVariableContext* names = this->context();
  return names ? names->IntroduceVariable2(e, 0) : e;
}

// Without a context the coordinates become plain numeric constants, so Derive still works but the
// point carries no symbols.
template <class Numeric>
SymPoint SymConicFromFociStep<Numeric>::FreePoint(const s_point& p) const {
  if (SymVariableContext* names = this->context()) return names->NewPointSymbols(p);
  return SymPoint(SymScalar(p.x), SymScalar(p.y));
}

template <class Numeric>
SymScalar SymConicFromFociStep<Numeric>::FreeDistance(const ZQReal& d) const {
  SymVariableContext* names = this->context();
  return names ? names->NewDistanceSymbol(d) : SymScalar(d);
}

template <class Numeric>
SymVector SymConicFromFociStep<Numeric>::FreeDirection(const s_vector& d) const {
  double angle = std::atan2(d.y.value, d.x.value);
  // atan2 answers between -pi and pi; this moves negative angles up a full turn. For d (0, -1) the
  // angle -pi/2 becomes 3pi/2, the same direction. The length of d plays no part.
  if (angle < 0) angle += 2 * std::numbers::pi;
  SymVariableContext* names = this->context();
  const SymScalar theta = names ? names->NewAngleSymbol(ZQReal(angle)) : SymScalar(ZQReal(angle));
  return SymVector(cos(theta), sin(theta), false);
}

// Semi-axes 3 and 5 give 5 for an ellipse but 3 for a hyperbola, whose foci lie on its first axis
// whichever is longer. The absolute values keep a negative semi-axis from reaching FreeDistance.
template <class Numeric>
ZQReal SymConicFromFociStep<Numeric>::FocalSemiAxis() const {
  const auto [a, b] = this->current().semi_axes();
  if (this->current().type == conic_type::hyperbola) return ZQReal(std::abs(a.value));
  return ZQReal(std::max(std::abs(a.value), std::abs(b.value)));
}

template <class Numeric>
bool SymConicFromFociStep<Numeric>::Central() const {
  const conic_type type = this->current().type;
  return type == conic_type::ellipse || type == conic_type::hyperbola;
}

template <class Numeric>
bool SymConicFromFociStep<Numeric>::Parabola() const {
  return this->current().type == conic_type::parabola;
}

// Two foci and a point fix the conic, so no fresh symbol is needed. Any type other than an ellipse
// or hyperbola returns before a distance is named.
bool SymConstructCentralConicOncurveFocusFocus::Derive(SymEllipse& out) const {
  if (!Central()) return false;
  const SymPoint p = GivenPoint(0), a = GivenPoint(1), b = GivenPoint(2);
  const SymScalar x = Named(Distance(b, a));
  const SymScalar da = Named(Distance(p, a));
  const SymScalar db = Named(Distance(b, p));
  // The distances swap together with the foci: da always belongs to a and db to b.
  if (focus_index(relation(1)) != 0)
    out = formulas()->CentralConicFromFocalDistances(b, a, x, db, da, kind_);
  else
    out = formulas()->CentralConicFromFocalDistances(a, b, x, da, db, kind_);
  return true;
}

// Two foci still leave the size of an ellipse or hyperbola open, hence the free semi-axis. For a
// parabola the same two relations give the focus and the vertex, and nothing stays free.
bool SymConstructCentralConicFocusFocus::Derive(SymEllipse& out) const {
  const SymPoint a = GivenPoint(0), b = GivenPoint(1);
  const std::int32_t index = focus_index(relation(0));
  if (Central()) {
    const SymScalar x = Named(Distance(a, b));
    const SymScalar k = FreeDistance(FocalSemiAxis());
    out = index != 0 ? formulas()->CentralConicFromFoci(b, a, x, k, kind_)
                     : formulas()->CentralConicFromFoci(a, b, x, k, kind_);
    return true;
  }
  if (!Parabola()) return false;
  // Index 1 makes a the focus and b the vertex; any other index reverses the roles.
  out = index == 1 ? formulas()->ParabolaFromFocusAndVertex(a, b)
                   : formulas()->ParabolaFromFocusAndVertex(b, a);
  return true;
}

bool SymConstructCentralConicFocus::Derive(SymEllipse& out) const {
  const SymPoint a = GivenPoint(0);
  const s_point at = relation(0).other_end(target().Get())->position();
  const std::int32_t index = focus_index(relation(0));
  if (Central()) {
    // The numeric step kept the focus farther from the given one.
    const auto [g1, g2] = current().foci();
    // Comparing distances avoids asking for an exact match between the given point and a rounded
    // focus. With the given focus at (0, 0) and numeric foci (0, 0) and (4, 0), the second is
    // kept; a tie also takes g2.
    const s_point kept =
        numeric_scale::magnitude(g1 - at) > numeric_scale::magnitude(g2 - at) ? g1 : g2;
    const SymPoint o = FreePoint(kept);
    out = formulas()->CentralConicFromFoci(a, o, Named(Distance(o, a)),
                                           FreeDistance(FocalSemiAxis()), kind_);
    return true;
  }
  if (!Parabola()) return false;
  const auto [focus, vertex] = current().get_points();
  // Only the point that was not given becomes free; the given one enters with its exact
  // coordinates as focus or vertex.
  out = index != 0 ? formulas()->ParabolaFromFocusAndVertex(a, FreePoint(vertex))
                   : formulas()->ParabolaFromFocusAndVertex(FreePoint(focus), a);
  return true;
}

// For an ellipse or hyperbola both foci are free but the semi-axis is not: the distances from p to
// the foci settle it, which keeps p on the exact conic.
bool SymConstructCentralConicOncurve::Derive(SymEllipse& out) const {
  const SymPoint p = GivenPoint(0);
  if (Central()) {
    const auto [g1, g2] = current().foci();
    const SymPoint f1 = FreePoint(g1), f2 = FreePoint(g2);
    out = formulas()->CentralConicFromFocalDistances(
        f1, f2, Named(Distance(f1, f2)), Named(Distance(f1, p)), Named(Distance(f2, p)), kind_);
    return true;
  }
  if (!Parabola()) return false;
  // P is as far from the directrix as from the focus: the focal length is (|FP| - FP·u) / 2,
  // u pointing from the vertex to the focus.
  const auto [focus, vertex] = current().get_points();
  const SymPoint f = FreePoint(focus);
  const SymVector u = FreeDirection(focus - vertex);
  // Signed length of FP along the axis. With focus (0, 0), vertex (0, -1) and P (2, 0), u is (0,
  // 1), along is 0 and half is (2 - 0) / 2 = 1, which leads back to the vertex (0, -1).
  const SymScalar along = (p.GetX() - f.GetX()) * u.GetX() + (p.GetY() - f.GetY()) * u.GetY();
  const SymScalar half = Named(Distance(f, p) - along) / SymScalar(2);
  out = formulas()->ParabolaFromFocusAndVertex(f, FociStepsPlus(f, -half, u));
  return true;
}

bool SymConstructCentralConicOncurveFocus::Derive(SymEllipse& out) const {
  const SymPoint p = GivenPoint(0), a = GivenPoint(1);
  const s_point at = relation(1).other_end(target().Get())->position();
  const std::int32_t index = focus_index(relation(1));
  if (Central()) {
    const SymScalar dpa = Named(Distance(a, p));
    const auto [g1, g2] = current().foci();
    // The free focus takes the numeric value from the place the given one does not hold, and the
    // call below passes both foci, with their distances, in that same order.
    const SymPoint o = FreePoint(index == 1 ? g1 : g2);
    const SymScalar x = Named(Distance(a, o));
    const SymScalar dop = Named(Distance(o, p));
    out = index == 1 ? formulas()->CentralConicFromFocalDistances(o, a, x, dop, dpa, kind_)
                     : formulas()->CentralConicFromFocalDistances(a, o, x, dpa, dop, kind_);
    return true;
  }
  if (!Parabola()) return false;
  const auto [focus, vertex] = current().get_points();
  const SymVector w(p.GetX() - a.GetX(), p.GetY() - a.GetY(), false);
  if (index == 0) {
    // A is the vertex: the focus lies t²/(4s) along the axis.
    const SymVector u = FreeDirection(focus - at);
    // s is the component of AP along the axis and t the one across it. For A (0, 0), u (0, 1) and
    // P (2, 1) they are 1 and 2, so f is 4 / 4 = 1 and the focus is (0, 1). Both end up in a
    // divisor, so P must not be the vertex.
    const SymScalar s = w.GetX() * u.GetX() + w.GetY() * u.GetY();
    const SymScalar t = w.GetX() * u.GetY() - w.GetY() * u.GetX();
    const SymScalar f = SymScalar(1) / (SymScalar(4) * (s / (t * t)));
    out = formulas()->ParabolaFromFocusAndVertex(FociStepsPlus(a, f, u), a);
    return true;
  }
  // A is the focus: the vertex lies on the axis at (Q ± m)/2 from it.
  const SymVector u = FreeDirection(vertex - at);
  const SymScalar q = Distance(p, a);
  const SymScalar t = w.GetX() * u.GetY() - w.GetY() * u.GetX();
  // m equals the absolute value of s, written through q and t, so the sign of s has to be restored
  // when f is chosen.
  const SymScalar m = sqrt(q * q - t * t);
  const SymScalar s = w.GetX() * u.GetX() + w.GetY() * u.GetY();
  const SymScalar half = SymScalar(1) / SymScalar(2);
  // Both branches amount to (q + s) / 2; only the numeric sign of s is used. With A (0, 0), u (0,
  // -1) and P (4, 3), q is 5, m is 3 and s is -3, so f is (5 - 3) / 2 = 1. At s = 0 m vanishes and
  // the branches agree.
  const SymScalar f = s.Value().value > 0 ? (q + m) * half : (q - m) * half;
  out = formulas()->ParabolaFromFocusAndVertex(a, FociStepsPlus(a, f, u));
  return true;
}

namespace {

// The target's numeric conic is a parabola.
bool FociStepsTargetIsParabola(const construction& step) {
  const auto* conic = dynamic_cast<const gellipse*>(step.target().Get());
  return conic && conic->ellipse.type == conic_type::parabola;
}

}  // namespace

// Judged from the type the target's conic holds at the time of the call. Otherwise both flags keep
// what the caller put in them.
void SymConstructCentralConicOncurveFocus::report_flags(std::uint8_t& /*first*/,
                                                        std::uint8_t& second) {
  if (FociStepsTargetIsParabola(*this)) second = 1;
}

void SymConstructCentralConicOncurve::report_flags(std::uint8_t& /*first*/, std::uint8_t& second) {
  if (FociStepsTargetIsParabola(*this)) second = 1;
}
