// The family of forces that act at one point of the figure.
#pragma once

#include <utility>
#include <vector>

#include "geometry/mechanics/ForceObject.h"
#include "geometry/symbolic/SymPoint.h"
#include "geometry/symbolic/SymVector.h"

// Its generalized force for coordinate q is F . dP/dq, its mass term for (qa, qb)
// dP/dqa . (its inertia vector for qb), P the target's exact position.
class RValue;

class PointForce : public ForceObject {
 public:
  // The target must be a graph object with a symbolic point and a numeric position.
  explicit PointForce(const gobject_ptr& target);

  std::int32_t kind() const override { return gk_point_force; }
  bool TakeMarkFromTargets() override { return TakeMarkFrom({target_.Get()}); }

  bool SymbolicForceOn(const MechanicsParameters& parameters, const gobject* object,
                       const gobject* other, SymVector& out) override;
  bool NumericForceOn(const MechanicsParameters& parameters, const gobject* object,
                      const gobject* other, s_vector& out) override;

  SymScalar GeneralizedForceTerm(const MechanicsParameters& parameters,
                                 const SymScalar& q) override;
  SymScalar MassTerm(const MechanicsParameters& parameters, const SymScalar& qa,
                     const SymScalar& qb) override;
  void RefreshSymbolicGeometry(figure_engine& engine) override;
  void RefreshNumericGeometry() override;
  void SubstituteInGeometry(const SymScalar& a, const SymScalar& b) override;
  void KeepTerms(bool on) override;
  void NumericGeometry(std::vector<double>& out) const override;
  // The applied force alone: its work on each coordinate's displacement of the point.
  void AddNumericTerms(const MechanicsParameters& parameters, const NumericKinematics& k,
                       std::int32_t offset, std::vector<double>& mass,
                       std::vector<double>& forces) override;

  virtual SymVector SymbolicForce(const MechanicsParameters& parameters) = 0;
  virtual s_vector NumericForce(const MechanicsParameters& parameters) = 0;
  virtual SymVector InertiaVector(const MechanicsParameters& parameters, const SymScalar& q);

  // dP/dq of the target's exact point as the figure stands.
  SymVector PointVelocityFactor(const SymScalar& q);
  SymPoint ApplicationPoint() const { return applicationPoint_; }
  s_point NumericApplicationPoint() const { return numericApplicationPoint_; }
  gobject* Target() const { return target_.Get(); }

 private:
  SymPoint applicationPoint_{SymScalar(0), SymScalar(0)};
  s_point numericApplicationPoint_{0, 0};
  gobject_ptr target_;
  // The term cache: dP/dq by the coordinate's node, and the force.
  std::vector<std::pair<const RValue*, SymVector>> factors_;
  SymVector force_{SymScalar(0), SymScalar(0), false};
  SymPoint normalPoint_{SymScalar(0), SymScalar(0)};
  bool forceKept_ = false;
  bool normalKept_ = false;
  bool keepTerms_ = false;
};

// The scalar product of two Cartesian vectors.
SymScalar Dot(const SymVector& a, const SymVector& b);
