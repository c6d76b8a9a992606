// The shared frame of the symbolic twins of graph objects: a numeric vertex class joined to the
// visibility condition, with the attached-expression operations forwarded to that condition.
#pragma once

#include <utility>

#include "geometry/solver/gobject.h"
#include "geometry/symbolic/ControlledVisibilityVertex.h"

class SymFormula;

// The condition is a virtual base, so a twin with several symbolic parts has one condition.
// The formula is the engine's (not owned, may be null); clones and images of a twin get the same.
template <class Numeric>
class SymGTwin : public Numeric, public virtual ControlledVisibilityVertex {
 public:
  template <class... Args>
  explicit SymGTwin(SymFormula* formula, Args&&... args)
      : Numeric(std::forward<Args>(args)...), formula_(formula) {}

  SymFormula* Formula() const { return formula_; }

  void BindExpression(figure_engine& engine) override { BindCondition(engine); }
  void UpdateExpressionValue(figure_engine& engine) override { UpdateConditionValue(engine); }
  void ResetBinding(figure_engine& engine) override {
    ControlledVisibilityVertex::ResetBinding(engine);
  }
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

 private:
  SymFormula* formula_;
};
