// The family of torques on one line of the figure: applied torques and moments of inertia.
#pragma once

#include <utility>
#include <vector>

#include "geometry/mechanics/ForceObject.h"

class RValue;

// The angle theta of the line's normal is the rotational coordinate: a torque T gives
// T dtheta/dq to the generalized force of q, its inertia term for qb times dtheta/dqa to the
// mass-matrix coefficient of (qa, qb).
class LineTorque : public ForceObject {
 public:
  explicit LineTorque(const gobject_ptr& line);

  std::int32_t kind() const override { return gk_line_torque; }
  bool TakeMarkFromTargets() override { return TakeMarkFrom({target_.Get()}); }

  SymScalar GeneralizedForceTerm(const MechanicsParameters& parameters,
                                 const SymScalar& q) override;
  SymScalar MassTerm(const MechanicsParameters& parameters, const SymScalar& qa,
                     const SymScalar& qb) override;
  void RefreshSymbolicGeometry(figure_engine& engine) override;
  void RefreshNumericGeometry() override;
  void SubstituteInGeometry(const SymScalar& a, const SymScalar& b) override;
  void KeepTerms(bool on) override;
  // The cosine and sine of the normal's angle.
  void NumericGeometry(std::vector<double>& out) const override;
  void AddNumericTerms(const MechanicsParameters& parameters, const NumericKinematics& k,
                       std::int32_t offset, std::vector<double>& mass,
                       std::vector<double>& forces) override;

  virtual SymScalar SymbolicTorque(const MechanicsParameters& parameters) = 0;
  virtual ZQReal NumericTorque(const MechanicsParameters& parameters) = 0;
  virtual SymScalar InertiaTerm(const MechanicsParameters&, const SymScalar&) {
    return SymScalar(0);
  }
  // The moment of inertia I' the numeric road gives a mass-matrix term and an inertial torque.
  virtual double NumericInertia(const MechanicsParameters&) const { return 0; }

  // From the figure as it stands; the angle of the normal, in [0, 2 pi).
  SymScalar LineAngle() const;
  SymScalar AngleFactor(const SymScalar& q);
  ZQReal NumericLineAngle() const;
  const SymScalar& StoredAngle() const { return angle_; }
  ZQReal StoredNumericAngle() const { return numericAngle_; }
  gobject* Target() const { return target_.Get(); }

 private:
  gobject_ptr target_;
  SymScalar angle_{0};
  ZQReal numericAngle_{0.0};
  std::vector<std::pair<const RValue*, SymScalar>> factors_;
  SymScalar torque_{0};
  bool torqueKept_ = false;
  bool keepTerms_ = false;
};
