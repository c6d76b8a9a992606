// A free coordinate: the value of one relation of the figure becomes a generalized coordinate
// of the mechanism and receives an acceleration.
#pragma once

#include <cstdint>

#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/ZQName.h"
#include "geometry/mechanics/MechanicsObject.h"
#include "geometry/numeric/s_vector.h"
#include "geometry/symbolic/SymVector.h"

class QuantitativeSymEdge;
class VectorSymEdge;

// A scalar relation (distance, angle, direction, radius, animation, proportion) gives one
// coordinate; a coordinates or vector-difference relation gives two, x first. Between
// InstallPlaceholders and RestoreRelation the relation holds the placeholders.
class FreeConstraint : public MechanicsObject {
 public:
  // Names its coordinate and velocity from the model's engine.
  FreeConstraint(const gobject_ptr& relation, MechanicsModel& model);

  std::int32_t kind() const override { return gk_free_constraint; }
  bool TakeMarkFromTargets() override { return TakeMarkFromRelation(target_.Get()); }
  void BindExpression(figure_engine&) override {}
  void UpdateExpressionValue(figure_engine& engine) override;
  void ResetBinding(figure_engine& engine) override {
    ControlledVisibilityVertex::ResetBinding(engine);
  }

  bool EnterSymbolicState(MechanicsModel& model, bool velocity_only) override;
  bool LeaveSymbolicState(MechanicsModel& model) override;
  bool EnterNumericState(MechanicsModel& model, bool flag) override;
  bool LeaveNumericState(MechanicsModel& model) override;
  bool ApplyConstraint(MechanicsModel& model, SymScalar& expression) override;
  std::int32_t AppendEquations(MechanicsModel& model, SymScalarList& accelerations,
                               std::int32_t first, SymScalarList& equations,
                               SymScalarList& initial_values) override;
  void SubstituteStateVariables(MechanicsModel& model, SymScalarList& equations) override;
  void AddStateSubstitutions(SharedSubstitution& substitution) const override;
  // Q(T), Q'(T), V(T), V'(T) of each coordinate, which the state substitutions put in.
  void MakeTimeFunctions(MechanicsModel& model);
  void NameVariables(figure_engine& engine) override;

  // The steps of the model's symbolic road, in the order it calls them.
  void InstallPlaceholders(MechanicsModel& model, std::int32_t position,
                           SymScalarList& coordinates);
  void ClearResults();
  void ClearNumericResults();
  void DropTimeShift(MechanicsModel& model, SymScalarList& accelerations) const;
  void RestoreValuesInAccelerations(SymScalarList& accelerations) const;
  // The pairs of RestoreValuesInAccelerations, for one substitution of every coordinate's.
  void AddValueRestorations(SharedSubstitution& substitution) const;
  // Takes its accelerations from the front of the list as they are: the model re-evaluates
  // them all in one walk, since they share their minors.
  void TakeAccelerations(MechanicsModel& model, SymScalarList& accelerations);
  void RestoreRelation(MechanicsModel& model);
  void TakeNumericAccelerations(MechanicsModel& model, const double* numbers,
                                std::int32_t& counter);

  bool IsVectorCoordinate() const;
  std::int32_t CoordinateCount() const { return IsVectorCoordinate() ? 2 : 1; }
  gobject* Target() const { return target_.Get(); }
  void SetTarget(const gobject_ptr& relation) { target_ = relation; }

  const SymScalar& Acceleration() const { return acceleration_; }
  const SymVector& AccelerationVector() const { return accelerationVector_; }
  ZQReal NumericAcceleration() const { return numericAcceleration_; }
  s_vector NumericAccelerationVector() const { return numericAccelerationVector_; }
  const SymScalar& VelocitySymbol() const { return velocitySymbol_; }
  const SymVector& VelocityVector() const { return velocityVector_; }
  const SymScalar& CoordinateSymbol() const { return coordinateSymbol_; }
  const SymScalar& PlaceholderX() const { return placeholderX_; }
  const SymScalar& PlaceholderY() const { return placeholderY_; }
  const ZQName& CoordinateNameX() const { return coordinateNameX_; }
  const ZQName& VelocityNameX() const { return velocityNameX_; }
  const ZQName& CoordinateNameY() const { return coordinateNameY_; }
  const ZQName& VelocityNameY() const { return velocityNameY_; }

 private:
  QuantitativeSymEdge* ScalarPart() const;
  VectorSymEdge* VectorPart() const;
  // V(0) = velocity, with the prescribed velocity put in and evaluated at the current time.
  SymScalar InitialVelocity(MechanicsModel& model, const SymScalar& left,
                            const SymScalar& velocity);

  gobject_ptr target_;
  SymScalar acceleration_{0};
  SymScalar velocitySymbol_{0};
  SymVector accelerationVector_{SymScalar(0), SymScalar(0), false};
  SymVector velocityVector_{SymScalar(0), SymScalar(0), false};
  SymScalar coordinateSymbol_{0};
  SymVector coordinateVector_{SymScalar(0), SymScalar(0), false};
  ZQReal numericAcceleration_{0.0};
  s_vector numericAccelerationVector_{ZQReal(0.0), ZQReal(0.0)};
  SymScalar placeholderX_{0};
  SymScalar placeholderY_{0};
  SymScalar previousX_{0};
  SymScalar previousY_{0};
  SymScalarList savedValues_;
  ZQReal savedNumber_{0.0};
  s_vector savedNumericVector_{ZQReal(0.0), ZQReal(0.0)};
  ZQName coordinateNameX_;
  ZQName coordinateNameY_;
  ZQName velocityNameX_;
  ZQName velocityNameY_;
  // Q1(T), Q1'(T), V1(T), V1'(T), Q2(T), Q2'(T), V2(T), V2'(T).
  SymScalar timeFunctions_[8];
};

// Whether the relation has no scalar value part (a coordinates or vector-difference relation).
bool IsVectorRelation(gobject* relation);
