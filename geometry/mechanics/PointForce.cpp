// The family of forces that act at one point of the figure.
#include "geometry/mechanics/PointForce.h"

#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/mechanics/MechanicsTargetError.h"

SymScalar Dot(const SymVector& a, const SymVector& b) {
  return a.GetX() * b.GetX() + a.GetY() * b.GetY();
}

PointForce::PointForce(const gobject_ptr& target) : target_(target) {
  if (!target_.Get()) throw MechanicsTargetError();
}

// The force acts on its target alone, so the other object plays no part. When the object is not
// the target, out is left as it was.
bool PointForce::SymbolicForceOn(const MechanicsParameters& parameters, const gobject* object,
                                 const gobject*, SymVector& out) {
  if (object != target_.Get()) return false;
  out = SymbolicForce(parameters);
  return true;
}

bool PointForce::NumericForceOn(const MechanicsParameters& parameters, const gobject* object,
                                const gobject*, s_vector& out) {
  if (object != target_.Get()) return false;
  const s_vector f = NumericForce(parameters);
  out.x = f.x;
  out.y = f.y;
  return true;
}

// The cache is filled only while terms are kept and KeepTerms empties it, so otherwise the search
// finds nothing and the derivative is taken afresh. Entries are keyed by the address of the
// coordinate's node, which must stay alive while terms are kept.
SymVector PointForce::PointVelocityFactor(const SymScalar& q) {
  for (const auto& [node, factor] : factors_)
    if (node == q.Node()) return factor;
  if (!keepTerms_) return MechanicsModel::DifferentiateVector(TargetPoint(target_.Get()), q);
  // The figure stands still while terms are kept: its point is normalised once for every q.
  if (!normalKept_) {
    const SymPoint p = TargetPoint(target_.Get());
    normalPoint_ = SymPoint(p.GetX().NormalizeAndEvaluateIVs(), p.GetY().NormalizeAndEvaluateIVs());
    normalKept_ = true;
  }
  const SymVector factor(MechanicsModel::DifferentiateNormal(normalPoint_.GetX(), q),
                         MechanicsModel::DifferentiateNormal(normalPoint_.GetY(), q), false);
  factors_.emplace_back(q.Node(), factor);
  return factor;
}

// Switching either way drops everything cached. If the figure changes while terms are kept, this
// must be called again, or the old point, factors and force are used on.
void PointForce::KeepTerms(bool on) {
  factors_.clear();
  forceKept_ = false;
  normalKept_ = false;
  normalPoint_ = SymPoint(SymScalar(0), SymScalar(0));
  keepTerms_ = on;
}

// While terms are kept the force is built at the first call and reused for every q, without
// looking at the parameters again. One keeping period must therefore use one set of parameters.
SymScalar PointForce::GeneralizedForceTerm(const MechanicsParameters& parameters,
                                           const SymScalar& q) {
  if (!keepTerms_) return Dot(PointVelocityFactor(q), SymbolicForce(parameters));
  if (!forceKept_) {
    force_ = SymbolicForce(parameters);
    forceKept_ = true;
  }
  return Dot(PointVelocityFactor(q), force_);
}

SymScalar PointForce::MassTerm(const MechanicsParameters& parameters, const SymScalar& qa,
                               const SymScalar& qb) {
  return Dot(PointVelocityFactor(qa), InertiaVector(parameters, qb));
}

// Without an override there is no inertia, so MassTerm is the product with a zero vector.
SymVector PointForce::InertiaVector(const MechanicsParameters&, const SymScalar&) {
  return SymVector(SymScalar(0), SymScalar(0), false);
}

void PointForce::RefreshSymbolicGeometry(figure_engine&) {
  applicationPoint_ = TargetPoint(target_.Get());
}

void PointForce::RefreshNumericGeometry() {
  const s_point p = TargetPosition(target_.Get());
  numericApplicationPoint_.x = p.x;
  numericApplicationPoint_.y = p.y;
}

// Changes only the stored application point. The target is untouched, and the next
// RefreshSymbolicGeometry overwrites the substituted point.
void PointForce::SubstituteInGeometry(const SymScalar& a, const SymScalar& b) {
  const SymScalar x = applicationPoint_.GetX().Substitute(a, b, true);
  const SymScalar y = applicationPoint_.GetY().Substitute(a, b, true);
  applicationPoint_ = SymPoint(x, y);
}

// The order x, then y is what AddNumericTerms relies on when it reads offset and offset + 1.
void PointForce::NumericGeometry(std::vector<double>& out) const {
  const s_point p = TargetPosition(target_.Get());
  out.push_back(p.x.value);
  out.push_back(p.y.value);
}

// The terms are added to what forces already holds, so several forces can share the vector; the
// mass terms are left alone. A force (3, 4) at a point whose derivative by coordinate i is (0.5,
// 1) adds 3 * 0.5 + 4 * 1 = 5.5 to forces[i].
void PointForce::AddNumericTerms(const MechanicsParameters& parameters, const NumericKinematics& k,
                                 std::int32_t offset, std::vector<double>&,
                                 std::vector<double>& forces) {
  QUIRELLE_ASSERT(offset + 1 < static_cast<std::int32_t>(k.value.size()));
  const s_vector f = NumericForce(parameters);
  for (std::int32_t i = 0; i < k.coordinates; ++i)
    forces[i] += f.x.value * k.jacobian[offset][i] + f.y.value * k.jacobian[offset + 1][i];
}
