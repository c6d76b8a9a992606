// The family of forces along the line through two points.
#include "geometry/mechanics/TwoPointForce.h"

#include <cmath>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/mechanics/MechanicsTargetError.h"
#include "geometry/solver/vertex.h"

// Turns a signed force along the line through two points into generalized forces and into force
// vectors on a single link. GeneralizedForceTerm multiplies the exact magnitude by the
// separation's derivative, and both are cached while KeepTerms is on. NumericGeometry hands out
// one number, the separation, which AddNumericTerms reads back with its rate and Jacobian row. The
// two ForceOn methods use BelongsToLink to leave out a force whose other end is on the same link.
bool BelongsToLink(const gobject* link, const gobject* object) {
  if (!link || !object) return false;
  if (link == object) return true;
  const auto* line = dynamic_cast<const vertex*>(link);
  return line && link->is_linear() && line->is_incident(object);
}

TwoPointForce::TwoPointForce(const gobject_ptr& first, const gobject_ptr& second)
    : first_(first), second_(second) {
  if (!first_.Get() || !second_.Get()) throw MechanicsTargetError();
}

SymScalar TwoPointForce::Separation() const {
  const SymPoint a = TargetPoint(first_.Get()), b = TargetPoint(second_.Get());
  const SymScalar dx = a.GetX() - b.GetX(), dy = a.GetY() - b.GetY();
  return sqrt(dx * dx + dy * dy);
}

SymScalar TwoPointForce::SeparationFactor(const SymScalar& q) {
  for (const auto& [node, factor] : factors_)
    if (node == q.Node()) return factor;
  const SymScalar factor = MechanicsModel::DifferentiateScalar(Separation(), q);
  // Factors are stored only while terms are kept, because they hold for one state of the figure;
  // KeepTerms empties the list at both ends of that span.
  if (keepTerms_) factors_.emplace_back(q.Node(), factor);
  return factor;
}

ZQReal TwoPointForce::NumericSeparation() const {
  const s_point a = TargetPosition(first_.Get()), b = TargetPosition(second_.Get());
  return ZQReal(std::hypot(a.x.value - b.x.value, a.y.value - b.y.value));
}

void TwoPointForce::KeepTerms(bool on) {
  factors_.clear();
  forceKept_ = false;
  keepTerms_ = on;
}

SymScalar TwoPointForce::GeneralizedForceTerm(const MechanicsParameters& parameters,
                                              const SymScalar& q) {
  if (!keepTerms_) return SymbolicForce(parameters) * SeparationFactor(q);
  // The magnitude is the same for every q, so it is built once per kept span. It may read the
  // stored separation, which must be refreshed before the first term is asked for.
  if (!forceKept_) {
    force_ = SymbolicForce(parameters);
    forceKept_ = true;
  }
  return force_ * SeparationFactor(q);
}

void TwoPointForce::RefreshSymbolicGeometry(figure_engine&) {
  separation_ = Separation();
}

void TwoPointForce::RefreshNumericGeometry() {
  numericSeparation_ = NumericSeparation();
}

void TwoPointForce::SubstituteInGeometry(const SymScalar& a, const SymScalar& b) {
  // Only the stored copy changes; Separation and SeparationFactor still work from the figure.
  separation_ = separation_.Substitute(a, b, true);
}

void TwoPointForce::NumericGeometry(std::vector<double>& out) const {
  out.push_back(NumericSeparation().value);
}

void TwoPointForce::AddNumericTerms(const MechanicsParameters& parameters,
                                    const NumericKinematics& k, std::int32_t offset,
                                    std::vector<double>&, std::vector<double>& forces) {
  numericSeparation_ = ZQReal(k.value[offset]);
  numericRate_ = ZQReal(k.rate[offset]);
  // The separation and rate are stored first because NumericForce may read them. A force of -4
  // with a Jacobian row (0.5, 0) adds -2 and 0; the mass terms are left alone.
  const double f = NumericForce(parameters).value;
  for (std::int32_t i = 0; i < k.coordinates; ++i) forces[i] += f * k.jacobian[offset][i];
}

bool TwoPointForce::SymbolicForceOn(const MechanicsParameters& parameters, const gobject* object,
                                    const gobject* link, SymVector& out) {
  const gobject* other = nullptr;
  if (object == first_.Get())
    other = second_.Get();
  else if (object == second_.Get())
    other = first_.Get();
  else
    return false;
  // With both ends on the link the two opposite forces cancel within it, so nothing is reported
  // and out stays untouched, as it does when the object is neither end.
  if (BelongsToLink(link, other)) return false;
  const SymPoint p = TargetPoint(const_cast<gobject*>(object));
  const SymPoint o = TargetPoint(const_cast<gobject*>(other));
  // The vector runs from the other end to the object, so a positive magnitude pushes the object
  // away.
  const SymVector d(p.GetX() - o.GetX(), p.GetY() - o.GetY(), false);
  out = d.Normalized() * SymbolicForce(parameters);
  return true;
}

bool TwoPointForce::NumericForceOn(const MechanicsParameters& parameters, const gobject* object,
                                   const gobject* link, s_vector& out) {
  const gobject* other = nullptr;
  if (object == first_.Get())
    other = second_.Get();
  else if (object == second_.Get())
    other = first_.Get();
  else
    return false;
  if (BelongsToLink(link, other)) return false;
  const s_point p = TargetPosition(object), o = TargetPosition(other);
  const double dx = p.x.value - o.x.value, dy = p.y.value - o.y.value;
  const double length = std::hypot(dx, dy);
  // Coincident points have no direction, so (1, 0) is used instead of dividing by zero.
  const double ux = length > 1e-12 ? dx / length : 1.0, uy = length > 1e-12 ? dy / length : 0.0;
  // The magnitude comes from the stored state, not from the length just measured, so that state
  // must be current. With p = (3, 4), o at the origin and f = -5, out is (-3, -4), a pull towards
  // o.
  const double f = NumericForce(parameters).value;
  out.x = ZQReal(ux * f);
  out.y = ZQReal(uy * f);
  return true;
}
