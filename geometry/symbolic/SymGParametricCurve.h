// The parametric curve object (x(t), y(t)) over a domain of t, and the polar graph and the
// draggable parametric curve built on it.
#pragma once

#include "engine/simplify/SymParametricCurve.h"
#include "geometry/symbolic/SymDraggableCurve.h"
#include "geometry/symbolic/SymGAbstractParametricCurve.h"

class SymGParametricCurve : public SymGAbstractParametricCurve {
 public:
  SymGParametricCurve(SymFormula* formula, const SymScalar& x, const SymScalar& y,
                      const SymScalar& t, const ZQReal& start, const ZQReal& end);
  ~SymGParametricCurve() override;

  std::int32_t kind() const override;
  SymScalar XExpression() const override { return curve_.x; }
  SymScalar YExpression() const override { return curve_.y; }
  SymScalar ParameterVariable() const override { return curve_.parameter; }

  SymPoint PointAt(const SymScalar& t) const override { return ExactPointAt(t); }
  SymLine TangentAtParameter(const SymScalar& t) const override;
  // A new parametric curve in the same parameter over the same domain, made, added, tied to
  // this one under the transform and told to the handler.
  gobject_ptr add_transformed_image(constraint_engine& engine, gobject& transform_vertex,
                                    ZQObjectCreationHandler* handler) override;

  const SymParametricCurve& Curve() const { return curve_; }
  void SetCurve(const SymParametricCurve& c) { curve_ = c; }

 protected:
  SymParametricCurve& CurveRef() { return curve_; }

 private:
  SymParametricCurve curve_;
};

// r(θ) drawn as (r cos θ', r sin θ'), θ' = θ·π/180 in degree mode.
class SymGPolarFunction : public SymGParametricCurve, public SymDraggableCurve {
 public:
  SymGPolarFunction(SymFormula* formula, const SymScalar& r, const SymScalar& theta,
                    const ZQReal& start, const ZQReal& end, bool degrees);
  std::int32_t kind() const override;

  void SetDefinition(const SymScalar& r, const SymScalar& theta);
  // r(x) - y, (x, y) standing for (θ, r).
  SymScalar TargetResidual(double x, double y) const override;
  // The target in polar form: the parameter of its nearest point and its distance from the
  // origin.
  ZQReal SolveVariable(std::int32_t index, const ZQReal& start, double x, double y,
                       int& status) const override;
  ZQReal FindVariableValue(std::int32_t index, double x, double y, int& status) const override;
  const SymScalar& Radius() const { return radius_; }
  bool InDegrees() const { return degrees_; }

 private:
  SymScalar radius_;
  bool degrees_;
};

// A parametric curve the user typed; dragging reads its free variables.
class SymGDraggableParametricCurve : public SymGParametricCurve, public SymDraggableCurve {
 public:
  SymGDraggableParametricCurve(SymFormula* formula, const SymScalar& x, const SymScalar& y,
                               const SymScalar& t, const ZQReal& start, const ZQReal& end);
  std::int32_t kind() const override;
  // A new definition, with its drag variables.
  void SetDefinition(const SymScalar& x, const SymScalar& y, const SymScalar& t);

  // The variable that moves the curve fastest across itself at the grab parameter: the
  // greatest normal speed |∂x/∂v·y′ − ∂y/∂v·x′|; -1 when none moves it at all.
  std::int32_t ChooseDragVariable(const ZQReal& grab, const SymScalarList& excluded) const override;
  // Newton iteration in the curve parameter and the variable together, from the parameter of
  // the curve's point nearest to (x, y); start when it does not converge.
  ZQReal SolveVariable(std::int32_t index, const ZQReal& start, double x, double y,
                       int& status) const override;
  ZQReal FindVariableValue(std::int32_t index, double x, double y, int& status) const override {
    return SolveVariable(index, VariableValue(index), x, y, status);
  }
};

// The transformed image of a curve face in its parameter, as a plain parametric curve added
// to the engine and tied to the source.
gobject_ptr AddParametricImage(SymFormula* formula, gobject& source, const SymScalar& x,
                               const SymScalar& y, const SymScalar& t, const ZQReal& start,
                               const ZQReal& end, constraint_engine& engine,
                               gobject& transform_vertex, ZQObjectCreationHandler* handler,
                               bool draggable);
