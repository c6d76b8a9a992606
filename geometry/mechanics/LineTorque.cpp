// The family of torques on one line of the figure.
#include "geometry/mechanics/LineTorque.h"

#include <cmath>
#include <numbers>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/mechanics/MechanicsTargetError.h"
#include "geometry/mechanics/TwoLineTorque.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymLine.h"

// Turns a torque on one line into its share of the equations of motion, with the angle of the
// line's normal as the rotational coordinate. The symbolic side differentiates that angle by each
// coordinate, and KeepTerms brackets an assembly so that the torque and the angle factors are
// worked out once within it. The numeric side hands out the normal's cosine and sine in
// NumericGeometry and reads them back, with their derivatives, from the same offset in
// AddNumericTerms. A target that is empty is refused on construction.
LineTorque::LineTorque(const gobject_ptr& line) : target_(line) {
  if (!target_.Get()) throw MechanicsTargetError();
}

SymScalar LineTorque::LineAngle() const {
  const SymBasicGeomObj* record = SymBasicGeomObj::ForObject(target_.Get());
  return (record ? record->SymbolicLine() : SymLine()).Angle();
}

SymScalar LineTorque::AngleFactor(const SymScalar& q) {
  // The lookup goes by node address, so it answers for the very same symbol node and not for an
  // equal expression built elsewhere.
  for (const auto& [node, factor] : factors_)
    if (node == q.Node()) return factor;
  const SymScalar factor = MechanicsModel::DifferentiateScalar(LineAngle(), q);
  if (keepTerms_) factors_.emplace_back(q.Node(), factor);
  return factor;
}

ZQReal LineTorque::NumericLineAngle() const {
  const s_vector n = NumericUnitNormal(target_.Get());
  double a = std::atan2(n.y.value, n.x.value);
  if (a < 0) a += 2 * std::numbers::pi;
  // A tiny negative angle such as -1e-17 rounds to exactly 2 pi after the shift above; folding it
  // to 0 keeps the range half open.
  if (a >= 2 * std::numbers::pi) a = 0;
  return ZQReal(a);
}

void LineTorque::KeepTerms(bool on) {
  factors_.clear();
  torqueKept_ = false;
  keepTerms_ = on;
}

SymScalar LineTorque::GeneralizedForceTerm(const MechanicsParameters& parameters,
                                           const SymScalar& q) {
  if (!keepTerms_) return SymbolicTorque(parameters) * AngleFactor(q);
  if (!torqueKept_) {
    torque_ = SymbolicTorque(parameters);
    torqueKept_ = true;
  }
  return torque_ * AngleFactor(q);
}

SymScalar LineTorque::MassTerm(const MechanicsParameters& parameters, const SymScalar& qa,
                               const SymScalar& qb) {
  const SymScalar inertia = InertiaTerm(parameters, qb);
  if (inertia.IsZero()) return SymScalar(0);
  return inertia * AngleFactor(qa);
}

void LineTorque::RefreshSymbolicGeometry(figure_engine&) {
  angle_ = LineAngle();
}

void LineTorque::RefreshNumericGeometry() {
  numericAngle_ = NumericLineAngle();
}

void LineTorque::SubstituteInGeometry(const SymScalar& a, const SymScalar& b) {
  angle_ = angle_.Substitute(a, b, true);
}

void LineTorque::NumericGeometry(std::vector<double>& out) const {
  const s_vector n = NumericUnitNormal(target_.Get());
  out.push_back(n.x.value);
  out.push_back(n.y.value);
}

void LineTorque::AddNumericTerms(const MechanicsParameters& parameters, const NumericKinematics& k,
                                 std::int32_t offset, std::vector<double>& mass,
                                 std::vector<double>& forces) {
  const double c = k.value[offset], s = k.value[offset + 1];
  const std::int32_t n = k.coordinates;
  // On the unit circle d(theta) = c ds - s dc, and the second derivative c s'' - s c''.
  std::vector<double> factor(n);
  // When q is the angle itself, dc = -s and ds = c, so the factor is c*c + s*s = 1.
  for (std::int32_t i = 0; i < n; ++i)
    factor[i] = c * k.jacobian[offset + 1][i] - s * k.jacobian[offset][i];
  const double inertia = NumericInertia(parameters);
  const double rest = c * k.rest[offset + 1] - s * k.rest[offset];
  // The angular acceleration already known without the unknowns is charged to the torque here; the
  // part that multiplies the unknown accelerations goes to the mass matrix below, with the same
  // minus sign.
  const double torque = NumericTorque(parameters).value - inertia * rest;
  for (std::int32_t i = 0; i < n; ++i) {
    forces[i] += torque * factor[i];
    for (std::int32_t j = 0; j < n; ++j) mass[i * n + j] -= inertia * factor[i] * factor[j];
  }
}
