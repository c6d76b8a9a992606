// The base of the mechanics objects: graph objects outside the constraint graph that the
// mechanics model drives through its passes.
#pragma once

#include <cstdint>

#include "engine/core/RefCountObject.h"
#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarList.h"
#include "geometry/numeric/s_vector.h"
#include "geometry/solver/gexpression.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/ControlledVisibilityVertex.h"
#include "geometry/symbolic/SymVector.h"

class figure_engine;
class MechanicsModel;
class SharedSubstitution;
class MechanicsParameters;

// Each object carries exactly one visibility part (a plain second base) and the binding of
// its scalar value. The state operations answer whether the figure must be solved again.
class MechanicsObject : public gobject, public ControlledVisibilityVertex {
 public:
  MechanicsObject() = default;
  ~MechanicsObject() override;

  std::int32_t kind() const override { return gk_mechanics_object; }
  bool is_mechanics() const override { return true; }

  // Takes the dependency mark (0x400) from the objects this one acts on; true when it did.
  virtual bool TakeMarkFromTargets() { return false; }

  // The attached-expression protocol: bind is each class's own; update value and reset binding
  // move the scalar value between the object and its binding.
  void BindExpression(figure_engine& engine) override = 0;
  void UpdateExpressionValue(figure_engine& engine) override;
  void ResetBinding(figure_engine& engine) override;
  void RequeueBinding(figure_engine& engine) override {
    ControlledVisibilityVertex::RequeueBinding(engine);
  }
  void AnalyseSingleVariable(SymScalarList& values) override {
    ControlledVisibilityVertex::AnalyseSingleVariable(values);
  }
  bool HasBinding() const override { return ControlledVisibilityVertex::HasBinding(); }
  void VisitExpression(SymScalarFunctional& collector) override { VisitCondition(collector); }
  void SetCondition(const SymScalar& c) override { SetVisibilityCondition(c); }
  void ClearCondition() override { ClearVisibilityCondition(); }
  bool IsVisible() const override { return IsConditionMet(); }

  virtual bool EnterSymbolicState(MechanicsModel&, bool /*velocity_only*/) { return false; }
  virtual bool LeaveSymbolicState(MechanicsModel&) { return false; }
  virtual bool BeginSymbolic(MechanicsModel& model) { return EnterSymbolicState(model, true); }
  virtual bool EndSymbolic(MechanicsModel& model) { return LeaveSymbolicState(model); }
  virtual bool EnterNumericState(MechanicsModel&, bool) { return false; }
  virtual bool LeaveNumericState(MechanicsModel&) { return false; }
  virtual void BeginPerturbation() {}
  virtual void EndPerturbation() {}
  virtual void PrepareSymbolicForce(MechanicsModel&) {}
  virtual void PrepareNumericForce(MechanicsModel&) {}
  // 2 for a point mass, 1 for a moment of inertia, 0 for everything else.
  virtual std::int32_t ContributionKind() const { return 0; }
  // The symbolic magnitude re-evaluated into the numeric one (the condition first).
  virtual void RefreshNumericMagnitude();
  virtual SymScalar SymbolicMagnitude() const { return SymScalar(0); }
  virtual void SetNumericMagnitude(const ZQReal&) {}
  virtual ZQReal NumericMagnitude() const { return ZQReal(0.0); }
  // The force this object exerts on object, when it acts on it.
  virtual bool SymbolicForceOn(const MechanicsParameters&, const gobject*, const gobject*,
                               SymVector&) {
    return false;
  }
  virtual bool NumericForceOn(const MechanicsParameters&, const gobject*, const gobject*,
                              s_vector&) {
    return false;
  }
  // Puts the object's prescribed motion into the expression; true when it did.
  virtual bool ApplyConstraint(MechanicsModel&, SymScalar&) { return false; }
  // Appends equations and initial values; answers how many accelerations from first it used.
  virtual std::int32_t AppendEquations(MechanicsModel&, SymScalarList& /*accelerations*/,
                                       std::int32_t /*first*/, SymScalarList& /*equations*/,
                                       SymScalarList& /*initial_values*/) {
    return 0;
  }
  virtual void SubstituteStateVariables(MechanicsModel&, SymScalarList&) {}
  // The pairs of SubstituteStateVariables, for one substitution of every object's at once.
  virtual void AddStateSubstitutions(SharedSubstitution&) const {}
  virtual void NameVariables(figure_engine&) {}
  virtual bool DrivesMotion() const { return false; }

  gexpression* MagnitudeBinding() const { return magnitudeBinding_.Get(); }

 protected:
  // The condition and the member bound once each: the member is rewritten against the engine's
  // variables and functions, registered, and given the numeric magnitude.
  void BindMagnitude(figure_engine& engine, SymScalar& member);
  // Takes the mark when one of the objects (null ones skipped) carries it.
  bool TakeMarkFrom(std::initializer_list<const gobject*> sources);
  // Takes the mark from the relation or from either of its ends, so that an object on a
  // relation goes with the objects the relation joins.
  bool TakeMarkFromRelation(const gobject* relation);

  RefCountPtr<gexpression> magnitudeBinding_;
};
