// A friction force at a point: against the point's velocity, of the magnitude the friction
// law gives at the point's speed.
#pragma once

#include "geometry/mechanics/PointForce.h"

// F = -(f(|v|) / |v|) v. Exactly the quotient stays (it cancels for laws proportional to the
// speed); numerically a speed below 1e-12 has no direction to oppose and gives no force. The
// exact force differentiates its stored point itself, so it keeps no exact velocity.
class FrictionForce : public PointForce {
 public:
  FrictionForce(const gobject_ptr& point, const SymScalar& law, const SymScalar& speed);

  std::int32_t kind() const override { return gk_friction_force; }
  void BindExpression(figure_engine& engine) override { BindMagnitude(engine, law_); }
  SymScalar SymbolicMagnitude() const override { return law_; }
  void SetNumericMagnitude(const ZQReal& v) override;
  ZQReal NumericMagnitude() const override { return numericMagnitude_; }
  void PrepareNumericForce(MechanicsModel& model) override;
  // A new law in the same speed symbol; its number is taken at once only when it is constant.
  void SetLaw(const SymScalar& law);

  SymVector SymbolicForce(const MechanicsParameters& parameters) override;
  // Against the stored numeric velocity.
  s_vector NumericForce(const MechanicsParameters& parameters) override;
  // Against the point's velocity at the numeric road's state, which it stores.
  void AddNumericTerms(const MechanicsParameters& parameters, const NumericKinematics& k,
                       std::int32_t offset, std::vector<double>& mass,
                       std::vector<double>& forces) override;

  SymVector ForceFromVelocity(const SymVector& v) const;
  s_vector NumericForceFromVector(const s_vector& w) const;
  const s_vector& StoredNumericVelocity() const { return numericVelocity_; }
  const SymScalar& SpeedSymbol() const { return speed_; }

 private:
  SymScalar law_;
  SymScalar speed_;
  ZQReal numericMagnitude_;
  s_vector numericVelocity_{ZQReal(0.0), ZQReal(0.0)};
};
