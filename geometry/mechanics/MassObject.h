// A point mass: its weight and inertial force act at its point.
#pragma once

#include "geometry/mechanics/PointForce.h"

// Its force is W - m' a with W the weight of m in the plane's inclination and m' the inertial
// mass (m / g in imperial units); its inertia vector for q is -m' dP/dq.
class MassObject : public PointForce {
 public:
  MassObject(const gobject_ptr& target, const SymScalar& mass);

  std::int32_t kind() const override { return gk_mass; }
  std::int32_t ContributionKind() const override { return 2; }
  SymScalar SymbolicMagnitude() const override { return mass_; }
  void SetNumericMagnitude(const ZQReal& v) override;
  ZQReal NumericMagnitude() const override { return numericMass_; }
  void BindExpression(figure_engine& engine) override { BindMagnitude(engine, mass_); }

  SymVector SymbolicForce(const MechanicsParameters& parameters) override;
  // The weight: the inertial part needs the point's acceleration, which the numeric terms add.
  s_vector NumericForce(const MechanicsParameters& parameters) override;
  SymVector InertiaVector(const MechanicsParameters& parameters, const SymScalar& q) override;
  void AddNumericTerms(const MechanicsParameters& parameters, const NumericKinematics& k,
                       std::int32_t offset, std::vector<double>& mass,
                       std::vector<double>& forces) override;

  // Numbers follow only a mass without variables; a bound one follows its binding.
  void SetMass(const SymScalar& m);
  const SymScalar& Mass() const { return mass_; }

 private:
  SymScalar mass_;
  ZQReal numericMass_;
};
