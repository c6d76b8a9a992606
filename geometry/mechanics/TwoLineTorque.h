// The family of torques about the relative angle of two lines: rotational springs, dampers and
// actuators between two links.
#pragma once

#include <utility>
#include <vector>

#include "geometry/mechanics/ForceObject.h"

class RValue;

// A torque T about the angle phi from L1's normal to L2's normal: T dphi/dq in the generalized
// force of q, nothing in the mass matrix. A positive T opens the angle.
class TwoLineTorque : public ForceObject {
 public:
  TwoLineTorque(const gobject_ptr& first, const gobject_ptr& second);

  std::int32_t kind() const override { return gk_two_line_torque; }
  bool TakeMarkFromTargets() override { return TakeMarkFrom({first_.Get(), second_.Get()}); }

  SymScalar GeneralizedForceTerm(const MechanicsParameters& parameters,
                                 const SymScalar& q) override;
  SymScalar MassTerm(const MechanicsParameters&, const SymScalar&, const SymScalar&) override {
    return SymScalar(0);
  }
  void RefreshSymbolicGeometry(figure_engine& engine) override;
  void RefreshNumericGeometry() override;
  void SubstituteInGeometry(const SymScalar& a, const SymScalar& b) override;
  void KeepTerms(bool on) override;
  // The cosine and sine of the relative angle, which have no jump to differentiate across.
  void NumericGeometry(std::vector<double>& out) const override;
  void AddNumericTerms(const MechanicsParameters& parameters, const NumericKinematics& k,
                       std::int32_t offset, std::vector<double>& mass,
                       std::vector<double>& forces) override;

  virtual SymScalar SymbolicTorque(const MechanicsParameters& parameters) = 0;
  // At the numeric angle of the exact angle's branch and the rate of the last numeric road.
  virtual ZQReal NumericTorque(const MechanicsParameters& parameters) = 0;

  SymScalar RelativeAngle() const;
  SymScalar AngleFactor(const SymScalar& q);
  // In [0, 2 pi).
  ZQReal NumericRelativeAngle() const;
  const SymScalar& StoredAngle() const { return angle_; }
  ZQReal StoredNumericAngle() const { return numericAngle_; }
  ZQReal NumericRate() const { return numericRate_; }

 protected:
  // The angle in (-pi, pi], as the exact angle's atan2 gives it.
  double NumericBranchAngle() const;

  ZQReal numericRate_{0.0};
  double branchAngle_ = 0;

 private:
  gobject_ptr first_;
  gobject_ptr second_;
  SymScalar angle_{0};
  ZQReal numericAngle_{0.0};
  std::vector<std::pair<const RValue*, SymScalar>> factors_;
  SymScalar torque_{0};
  bool torqueKept_ = false;
  bool keepTerms_ = false;
  // While terms are kept: the relative angle normalised once for every q.
  SymScalar normalAngle_{0};
  bool normalKept_ = false;
};

// The unit normal of a graph object's numeric line.
s_vector NumericUnitNormal(const gobject* line);
