// The equations of a curve the user typed: a function or polar graph's body, or a parametric
// curve's two bodies, whose free parameters are bound in the figure's variables.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/nodes/SymScalar.h"
#include "geometry/solver/edge.h"
#include "geometry/symbolic/VectorSymRelation.h"

// The components are the free parameters of the bodies (their variables other than the curve's
// own, in canonical order); a body without any has no component and is never bound.
class SymCurveEquationEdge : public edge {
 public:
  explicit SymCurveEquationEdge(gobject* curve) : edge(curve, nullptr) {}
  std::int32_t ce_type() const override;
};

class SymFunctionEquation : public VectorSymRelation<SymCurveEquationEdge> {
 public:
  SymFunctionEquation(gobject* graph, const SymScalar& body, const SymScalar& variable);

  std::int32_t kind() const override;
  // Every occurrence of parameter i in the body becomes v.
  void SetComponent(int i, const SymScalar& v) override;
  // The integer 0 beyond the count.
  SymScalar Component(int i) const override;
  void SetNumericComponents(const std::vector<ZQReal>& numbers) override;
  // The value the curve's drag part holds for the parameter.
  ZQReal NumericComponent(int i) const override;
  bool IsBindable() const override { return false; }
  bool HasConstantComponent() const override { return false; }
  void BindExpression(figure_engine& engine) override;
  void VisitExpression(SymScalarFunctional& visitor) override;

  const SymScalar& Body() const { return body_; }
  const SymScalar& Variable() const { return variable_; }

 private:
  SymScalar body_;
  SymScalar variable_;
  std::vector<SymScalar> parameters_;
};

class SymParametricEquations : public VectorSymRelation<SymCurveEquationEdge> {
 public:
  SymParametricEquations(gobject* curve, const SymScalar& x, const SymScalar& y,
                         const SymScalar& parameter);

  std::int32_t kind() const override;
  void SetComponent(int i, const SymScalar& v) override;
  SymScalar Component(int i) const override;
  void SetNumericComponents(const std::vector<ZQReal>& numbers) override;
  ZQReal NumericComponent(int i) const override;
  bool IsBindable() const override { return false; }
  bool HasConstantComponent() const override { return false; }
  void BindExpression(figure_engine& engine) override;
  void VisitExpression(SymScalarFunctional& visitor) override;

  const SymScalar& XBody() const { return x_; }
  const SymScalar& YBody() const { return y_; }
  const SymScalar& Parameter() const { return parameter_; }

 private:
  SymScalar x_;
  SymScalar y_;
  SymScalar parameter_;
  std::vector<SymScalar> parameters_;
};
