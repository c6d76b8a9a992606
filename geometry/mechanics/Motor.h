// A motor: one scalar relation of the figure moves with a prescribed velocity and constant
// acceleration.
#pragma once

#include <cstdint>

#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/ZQName.h"
#include "geometry/mechanics/MechanicsObject.h"

class QuantitativeSymEdge;

// On a relation that is also a free coordinate the motor only gives that coordinate its
// velocity; elsewhere the relation's value becomes value + s h + a h^2 / 2 in the symbolic
// passes (s the motor's velocity symbol, h the current time symbol) and the equation lists
// receive the driven coordinate's own first-order system.
class Motor : public MechanicsObject {
 public:
  Motor(MechanicsModel& model, const gobject_ptr& relation, const SymScalar& velocity,
        const SymScalar& acceleration);

  std::int32_t kind() const override { return gk_motor; }
  // A motor goes with its relation.
  bool TakeMarkFromTargets() override { return TakeMarkFromRelation(target_.Get()); }
  void BindExpression(figure_engine& engine) override;
  void UpdateExpressionValue(figure_engine& engine) override;
  void ResetBinding(figure_engine& engine) override;
  void RefreshNumericMagnitude() override;

  bool EnterSymbolicState(MechanicsModel& model, bool flag) override;
  bool LeaveSymbolicState(MechanicsModel& model) override;
  bool EnterNumericState(MechanicsModel& model, bool flag) override;
  bool LeaveNumericState(MechanicsModel& model) override;
  void BeginPerturbation() override;
  void EndPerturbation() override;
  bool ApplyConstraint(MechanicsModel& model, SymScalar& expression) override;
  std::int32_t AppendEquations(MechanicsModel& model, SymScalarList& accelerations,
                               std::int32_t first, SymScalarList& equations,
                               SymScalarList& initial_values) override;
  void NameVariables(figure_engine& engine) override;
  bool DrivesMotion() const override { return true; }

  // Numbers follow only values without variables; bound ones follow their bindings.
  void SetVelocity(const SymScalar& value);
  void SetAcceleration(const SymScalar& value);
  void SetTarget(const gobject_ptr& relation) { target_ = relation; }
  // The relation's stored value, or 0 without a scalar value part.
  SymScalar CurrentValue() const;

  gobject* Target() const { return target_.Get(); }
  const SymScalar& Velocity() const { return velocity_; }
  const SymScalar& AccelerationValue() const { return acceleration_; }
  ZQReal NumericVelocity() const { return numericVelocity_; }
  ZQReal NumericAcceleration() const { return numericAcceleration_; }
  const SymScalar& VelocitySymbol() const { return velocitySymbol_; }
  const ZQName& CoordinateName() const { return coordinateName_; }
  const ZQName& VelocityName() const { return velocityName_; }

 private:
  QuantitativeSymEdge* Part() const;

  gobject_ptr target_;
  SymScalar velocity_{0};
  SymScalar acceleration_{0};
  ZQReal numericVelocity_{0.0};
  ZQReal numericAcceleration_{0.0};
  SymScalarList savedValues_;
  ZQReal savedNumber_{0.0};
  RefCountPtr<gexpression> accelerationBinding_;
  ZQReal perturbationNumber_{0.0};
  ZQName coordinateName_;
  ZQName velocityName_;
  SymScalar velocitySymbol_{0};
  // Q(T), Q'(T), V(T), V'(T).
  SymScalar timeFunctions_[4];
};
