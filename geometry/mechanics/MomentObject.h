// A moment of inertia about the rotation of one line.
#pragma once

#include "geometry/mechanics/LineTorque.h"

// Its torque is the inertial torque -I' theta'' and its inertia term for q is -I' dtheta/dq,
// I' scaled like a mass (I / g in imperial units).
class MomentObject : public LineTorque {
 public:
  MomentObject(const gobject_ptr& line, const SymScalar& moment);

  std::int32_t kind() const override { return gk_moment; }
  std::int32_t ContributionKind() const override { return 1; }
  SymScalar SymbolicMagnitude() const override { return moment_; }
  void SetNumericMagnitude(const ZQReal& v) override;
  ZQReal NumericMagnitude() const override { return numericMoment_; }
  void BindExpression(figure_engine& engine) override { BindMagnitude(engine, moment_); }

  SymScalar SymbolicTorque(const MechanicsParameters& parameters) override;
  // The inertial torque needs the angular acceleration, which the numeric terms add.
  ZQReal NumericTorque(const MechanicsParameters&) override { return ZQReal(0.0); }
  SymScalar InertiaTerm(const MechanicsParameters& parameters, const SymScalar& q) override;
  double NumericInertia(const MechanicsParameters& parameters) const override;

  // The number follows only a moment without variables.
  void SetMoment(const SymScalar& moment);
  const SymScalar& Moment() const { return moment_; }

 private:
  SymScalar moment_;
  ZQReal numericMoment_;
};
