// A force vector given by the user, acting at one point.
#pragma once

#include "geometry/mechanics/PointForce.h"

// x is the magnitude binding's, y the second binding's.
class AppliedForce : public PointForce {
 public:
  AppliedForce(const gobject_ptr& target, const SymVector& force);

  std::int32_t kind() const override { return gk_applied_force; }
  void BindExpression(figure_engine& engine) override;
  void UpdateExpressionValue(figure_engine& engine) override;
  void ResetBinding(figure_engine& engine) override;
  void RefreshNumericMagnitude() override;

  SymVector SymbolicForce(const MechanicsParameters&) override { return force_; }
  s_vector NumericForce(const MechanicsParameters&) override;
  s_vector StoredNumericForce() const { return numericForce_; }

  // Each component without variables gives its number; the others keep theirs.
  void SetForce(const SymVector& force);
  // The numbers cached in the force's components, then kept.
  void SetNumericForce(const s_vector& v);
  const SymVector& Force() const { return force_; }
  gexpression* SecondBinding() const { return secondBinding_.Get(); }

 private:
  SymVector force_;
  s_vector numericForce_;
  RefCountPtr<gexpression> secondBinding_;
};
