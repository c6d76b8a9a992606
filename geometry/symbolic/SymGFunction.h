// The function graph object y = f(x): the graph (t, f(t)), its vertical projection, its exact
// tangents and its images under transformations.
#pragma once

#include "geometry/symbolic/SymDraggableCurve.h"
#include "geometry/symbolic/SymGAbstractParametricCurve.h"

// Without a domain (end not above start) the graph spans every x.
class SymGFunction : public SymGAbstractParametricCurve, public SymDraggableCurve {
 public:
  SymGFunction(SymFormula* formula, const SymScalar& f, const SymScalar& x, const ZQReal& start,
               const ZQReal& end);
  ~SymGFunction() override;

  std::int32_t kind() const override;
  SymScalar XExpression() const override { return variable_; }
  SymScalar YExpression() const override { return definition_; }
  SymScalar ParameterVariable() const override { return variable_; }

  s_point point_at(ZQReal t) const override;
  s_line tangent_line(const s_point& q, ZQReal t) const override;
  // Straight up or down from p when f is finite there; else the search.
  s_point NearestPoint(const s_point& p, ZQReal& t, int& status) const override;

  SymPoint PointAt(const SymScalar& t) const override;
  // Through (t, f(t)) with normal (f'(t), -1).
  SymLine TangentAtParameter(const SymScalar& t) const override;
  bool ParametricForm(SymScalar& x, SymScalar& y, bool symbolic) const override;
  // Y = f(x).
  bool ImplicitForm(SymScalar& e, bool symbolic) const override;

  // A translation moves the graph as a function graph, a dilatation too; any other map makes
  // a parametric curve in "T".
  gobject_ptr add_transformed_image(constraint_engine& engine, gobject& transform_vertex,
                                    ZQObjectCreationHandler* handler) override;
  // f(x - v.x) + v.y; k f((x - (1 - k) c.x)/k) + (1 - k) c.y.
  SymScalar Translated(const SymVector& v) const;
  SymScalar Dilated(const SymPoint& c, const SymScalar& k) const;

  const SymScalar& Definition() const { return definition_; }
  void SetDefinition(const SymScalar& f);
  // f(x) - y.
  SymScalar TargetResidual(double x, double y) const override;

 private:
  SymScalar definition_;
  SymScalar variable_;
};
