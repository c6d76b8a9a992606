// A torque given by an expression, acting on one line.
#pragma once

#include "geometry/mechanics/LineTorque.h"

class AppliedTorque : public LineTorque {
 public:
  AppliedTorque(const gobject_ptr& line, const SymScalar& torque);

  std::int32_t kind() const override { return gk_applied_torque; }
  SymScalar SymbolicMagnitude() const override { return torque_; }
  void SetNumericMagnitude(const ZQReal& v) override;
  ZQReal NumericMagnitude() const override { return numericTorque_; }
  void BindExpression(figure_engine& engine) override { BindMagnitude(engine, torque_); }

  SymScalar SymbolicTorque(const MechanicsParameters&) override { return torque_; }
  ZQReal NumericTorque(const MechanicsParameters&) override { return torque_.Value(); }

  // The number follows only a torque without variables.
  void SetTorque(const SymScalar& torque);
  const SymScalar& Torque() const { return torque_; }

 private:
  SymScalar torque_;
  ZQReal numericTorque_;
};
