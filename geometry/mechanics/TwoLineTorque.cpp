// The family of torques about the relative angle of two lines.
#include "geometry/mechanics/TwoLineTorque.h"

#include <cmath>
#include <numbers>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/mechanics/MechanicsTargetError.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymLine.h"

namespace {

// Turns a torque about the angle between two lines into generalized forces, as the torque times
// the angle's derivative by each coordinate. On the exact road GeneralizedForceTerm multiplies
// SymbolicTorque by AngleFactor, and both are cached while KeepTerms is on. On the numeric road
// NumericGeometry hands out the cosine and sine of the angle, and AddNumericTerms reads them back
// with their rates and Jacobian rows.
SymLine TwoLineSymbolicLine(const gobject* target) {
  const SymBasicGeomObj* record = SymBasicGeomObj::ForObject(const_cast<gobject*>(target));
  return record ? record->SymbolicLine() : SymLine();
}

}  // namespace

s_vector NumericUnitNormal(const gobject* line) {
  const s_line l = line ? line->as_line() : s_line();
  const double a = l.normal.x.value, b = l.normal.y.value;
  const double length = std::hypot(a, b);
  // A vanishing normal has no direction, so (1, 0) stands in and the division is avoided; the
  // negated test catches NaN too. A normal (3, 4) becomes (0.6, 0.8).
  if (!(length > 1e-12)) return s_vector(ZQReal(1.0), ZQReal(0.0));
  return s_vector(ZQReal(a / length), ZQReal(b / length));
}

TwoLineTorque::TwoLineTorque(const gobject_ptr& first, const gobject_ptr& second)
    : first_(first), second_(second) {
  if (!first_.Get() || !second_.Get()) throw MechanicsTargetError();
}

SymScalar TwoLineTorque::RelativeAngle() const {
  return AngleBetween(TwoLineSymbolicLine(first_.Get()), TwoLineSymbolicLine(second_.Get()));
}

SymScalar TwoLineTorque::AngleFactor(const SymScalar& q) {
  // Factors are matched by node identity, so an equal expression in another node is differentiated
  // again. The list is empty unless terms are kept.
  for (const auto& [node, factor] : factors_)
    if (node == q.Node()) return factor;
  if (!keepTerms_) return MechanicsModel::DifferentiateScalar(RelativeAngle(), q);
  // The figure stands still while terms are kept: its angle is normalised once for every q.
  if (!normalKept_) {
    normalAngle_ = RelativeAngle().NormalizeAndEvaluateIVs();
    normalKept_ = true;
  }
  const SymScalar factor = MechanicsModel::DifferentiateNormal(normalAngle_, q);
  factors_.emplace_back(q.Node(), factor);
  return factor;
}

double TwoLineTorque::NumericBranchAngle() const {
  const s_vector n1 = NumericUnitNormal(first_.Get()), n2 = NumericUnitNormal(second_.Get());
  // The dot and cross products of the unit normals are the cosine and sine of the turn from the
  // first to the second. Normals (1, 0) and (0, -1) give c = 0 and s = -1, so -pi/2, which
  // NumericRelativeAngle turns into 3 pi/2.
  const double c = n1.x.value * n2.x.value + n1.y.value * n2.y.value;
  const double s = n1.x.value * n2.y.value - n1.y.value * n2.x.value;
  return std::atan2(s, c);
}

ZQReal TwoLineTorque::NumericRelativeAngle() const {
  double a = NumericBranchAngle();
  if (a < 0) a += 2 * std::numbers::pi;
  // A tiny negative angle plus 2 pi can round to 2 pi itself; folding it to 0 keeps the range
  // half-open.
  if (a >= 2 * std::numbers::pi) a = 0;
  return ZQReal(a);
}

void TwoLineTorque::KeepTerms(bool on) {
  // Both switching on and switching off drop the cached terms, so a new span never sees factors of
  // an earlier figure.
  factors_.clear();
  torqueKept_ = false;
  normalKept_ = false;
  normalAngle_ = SymScalar(0);
  keepTerms_ = on;
}

SymScalar TwoLineTorque::GeneralizedForceTerm(const MechanicsParameters& parameters,
                                              const SymScalar& q) {
  if (!keepTerms_) return SymbolicTorque(parameters) * AngleFactor(q);
  // The torque does not depend on q, so one evaluation serves every coordinate until KeepTerms is
  // called again.
  if (!torqueKept_) {
    torque_ = SymbolicTorque(parameters);
    torqueKept_ = true;
  }
  return torque_ * AngleFactor(q);
}

void TwoLineTorque::RefreshSymbolicGeometry(figure_engine&) {
  angle_ = RelativeAngle();
}

void TwoLineTorque::RefreshNumericGeometry() {
  numericAngle_ = NumericRelativeAngle();
  branchAngle_ = NumericBranchAngle();
}

void TwoLineTorque::SubstituteInGeometry(const SymScalar& a, const SymScalar& b) {
  angle_ = angle_.Substitute(a, b, true);
}

void TwoLineTorque::NumericGeometry(std::vector<double>& out) const {
  const double a = NumericBranchAngle();
  // AddNumericTerms relies on this order: cosine at its offset, sine right after it.
  out.push_back(std::cos(a));
  out.push_back(std::sin(a));
}

void TwoLineTorque::AddNumericTerms(const MechanicsParameters& parameters,
                                    const NumericKinematics& k, std::int32_t offset,
                                    std::vector<double>&, std::vector<double>& forces) {
  const double c = k.value[offset], s = k.value[offset + 1];
  branchAngle_ = std::atan2(s, c);
  numericAngle_ = NumericRelativeAngle();
  // d(phi) = c ds - s dc on the unit circle.
  numericRate_ = ZQReal(c * k.rate[offset + 1] - s * k.rate[offset]);
  // The torque may read the stored angles and rate, so they are set before this call. With c = 0,
  // s = 1 and a cosine rate of -2, the rate is 2. The loop applies the same formula to the
  // Jacobian rows.
  const double t = NumericTorque(parameters).value;
  for (std::int32_t i = 0; i < k.coordinates; ++i)
    forces[i] += t * (c * k.jacobian[offset + 1][i] - s * k.jacobian[offset][i]);
}
