// An applied velocity: a vector relation of the figure (coordinates or vector difference)
// moves with a prescribed velocity vector and constant acceleration vector.
#pragma once

#include <cstdint>

#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/ZQName.h"
#include "geometry/mechanics/MechanicsObject.h"
#include "geometry/numeric/s_vector.h"
#include "geometry/symbolic/SymVector.h"

class VectorSymEdge;

// The vector counterpart of the motor: on a free coordinate it gives the coordinate its
// velocity; elsewhere the relation becomes P + h v + h^2 / 2 a in the symbolic passes.
class AppliedVelocity : public MechanicsObject {
 public:
  AppliedVelocity(MechanicsModel& model, const gobject_ptr& relation, const SymVector& velocity,
                  const SymVector& acceleration);

  std::int32_t kind() const override { return gk_applied_velocity; }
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
  std::int32_t AppendEquations(MechanicsModel& model, SymScalarList& accelerations,
                               std::int32_t first, SymScalarList& equations,
                               SymScalarList& initial_values) override;
  void NameVariables(figure_engine& engine) override;
  bool DrivesMotion() const override { return true; }

  void SetVelocity(const SymVector& v);
  void SetAcceleration(const SymVector& a);
  void SetNumericVelocity(const s_vector& v);
  void SetNumericAcceleration(const s_vector& a);
  void SetTarget(const gobject_ptr& relation) { target_ = relation; }

  gobject* Target() const { return target_.Get(); }
  const SymVector& Velocity() const { return velocity_; }
  const SymVector& Acceleration() const { return acceleration_; }
  s_vector NumericVelocity() const { return numericVelocity_; }
  s_vector NumericAcceleration() const { return numericAcceleration_; }
  const SymVector& VelocitySymbols() const { return velocitySymbols_; }

 private:
  VectorSymEdge* Part() const;
  // The four bound values: velocity x and y, acceleration x and y.
  SymScalar Value(int i) const;

  gobject_ptr target_;
  SymVector velocity_{SymScalar(0), SymScalar(0), false};
  SymVector acceleration_{SymScalar(0), SymScalar(0), false};
  s_vector numericVelocity_{ZQReal(0.0), ZQReal(0.0)};
  s_vector numericAcceleration_{ZQReal(0.0), ZQReal(0.0)};
  SymScalarList savedValues_;
  s_vector savedNumericVector_{ZQReal(0.0), ZQReal(0.0)};
  // Velocity y, acceleration x, acceleration y; velocity x is the magnitude binding.
  RefCountPtr<gexpression> bindings_[3];
  s_vector perturbationVector_{ZQReal(0.0), ZQReal(0.0)};
  ZQName coordinateNameX_, coordinateNameY_, velocityNameX_, velocityNameY_;
  SymVector velocitySymbols_{SymScalar(0), SymScalar(0), false};
  // FX(T), FX'(T), VX(T), VX'(T), FY(T), FY'(T), VY(T), VY'(T).
  SymScalar timeFunctions_[8];
};
