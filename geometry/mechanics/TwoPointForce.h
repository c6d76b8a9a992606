// The family of forces along the line through two points: springs, dampers and actuators
// between two points.
#pragma once

#include <utility>
#include <vector>

#include "geometry/mechanics/ForceObject.h"

class RValue;

// A force of signed magnitude F along the separation s of A and B: F ds/dq in the generalized
// force of q, nothing in the mass matrix. A positive F pushes the points apart.
class TwoPointForce : public ForceObject {
 public:
  TwoPointForce(const gobject_ptr& first, const gobject_ptr& second);

  std::int32_t kind() const override { return gk_two_point_force; }
  bool TakeMarkFromTargets() override { return TakeMarkFrom({first_.Get(), second_.Get()}); }
  bool SymbolicForceOn(const MechanicsParameters& parameters, const gobject* object,
                       const gobject* link, SymVector& out) override;
  bool NumericForceOn(const MechanicsParameters& parameters, const gobject* object,
                      const gobject* link, s_vector& out) override;

  SymScalar GeneralizedForceTerm(const MechanicsParameters& parameters,
                                 const SymScalar& q) override;
  SymScalar MassTerm(const MechanicsParameters&, const SymScalar&, const SymScalar&) override {
    return SymScalar(0);
  }
  void RefreshSymbolicGeometry(figure_engine& engine) override;
  void RefreshNumericGeometry() override;
  void SubstituteInGeometry(const SymScalar& a, const SymScalar& b) override;
  void KeepTerms(bool on) override;
  void NumericGeometry(std::vector<double>& out) const override;
  // The magnitude at the separation and its rate of the state.
  void AddNumericTerms(const MechanicsParameters& parameters, const NumericKinematics& k,
                       std::int32_t offset, std::vector<double>& mass,
                       std::vector<double>& forces) override;

  // The magnitude from the stored separation and its time derivative.
  virtual SymScalar SymbolicForce(const MechanicsParameters& parameters) = 0;
  // At the stored numeric separation and the rate of the last numeric road.
  virtual ZQReal NumericForce(const MechanicsParameters& parameters) = 0;

  // From the figure as it stands.
  SymScalar Separation() const;
  SymScalar SeparationFactor(const SymScalar& q);
  ZQReal NumericSeparation() const;
  const SymScalar& StoredSeparation() const { return separation_; }
  ZQReal StoredNumericSeparation() const { return numericSeparation_; }
  ZQReal NumericRate() const { return numericRate_; }
  gobject* First() const { return first_.Get(); }
  gobject* Second() const { return second_.Get(); }

 protected:
  ZQReal numericRate_{0.0};

 private:
  gobject_ptr first_;
  gobject_ptr second_;
  SymScalar separation_{0};
  ZQReal numericSeparation_{0.0};
  std::vector<std::pair<const RValue*, SymScalar>> factors_;
  SymScalar force_{0};
  bool forceKept_ = false;
  bool keepTerms_ = false;
};

// Whether the object is the link itself or lies on it (a line's belongs-to test).
bool BelongsToLink(const gobject* link, const gobject* object);
