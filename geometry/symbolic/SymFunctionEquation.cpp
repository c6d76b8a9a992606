// The equations of a curve the user typed, bound through their free parameters.
#include "geometry/symbolic/SymFunctionEquation.h"

#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/SymScalarList.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymDraggableCurve.h"

namespace {

// Gathers the variables of all the bodies except the curve's own variable. The position in the
// result is the index i by which the component methods address a parameter.
std::vector<SymScalar> EquationFreeParameters(std::initializer_list<SymScalar> bodies,
                                              const SymScalar& own) {
  OrderedSymScalarList list;
  for (const SymScalar& b : bodies) b.CollectVariablesExcept(list, own);
  std::vector<SymScalar> out;
  for (std::int32_t i = 0; i < list.Count(); ++i) out.push_back(list.ItemAt(i));
  return out;
}

// A curve without a draggable counterpart reads as 0. The cast is needed because the lookup takes
// a non-const object.
ZQReal EquationDragValue(const gobject* curve, int i) {
  const SymDraggableCurve* drag = SymDraggableCurve::ForObject(const_cast<gobject*>(curve));
  return drag ? drag->VariableValue(i) : ZQReal(0);
}

void EquationVisit(SymScalarFunctional& visitor, SymScalar& e) {
  visitor.Visit(e);
}

}  // namespace

std::int32_t SymCurveEquationEdge::ce_type() const {
  return ce_equation;
}

// The base class is constructed before any member and needs the number of parameters, so the list
// is collected once for its size and again for parameters_. Both runs use the same arguments,
// which keeps the count and the list in step.
SymFunctionEquation::SymFunctionEquation(gobject* graph, const SymScalar& body,
                                         const SymScalar& variable)
    : VectorSymRelation(static_cast<std::int32_t>(EquationFreeParameters({body}, variable).size()),
                        graph),
      body_(body),
      variable_(variable),
      parameters_(EquationFreeParameters({body}, variable)) {}

std::int32_t SymFunctionEquation::kind() const {
  return gk_function_equation;
}

// The body must be rewritten while parameters_[i] still holds the old expression, and the list
// updated afterwards so that the next call finds what the body now contains. With body a·x,
// setting component 0 to b gives b·x and leaves b in the list. An index out of range is ignored.
void SymFunctionEquation::SetComponent(int i, const SymScalar& v) {
  if (i < 0 || i >= static_cast<int>(parameters_.size())) return;
  body_ = body_.Substitute(parameters_[static_cast<std::size_t>(i)], v, false);
  parameters_[static_cast<std::size_t>(i)] = v;
}

SymScalar SymFunctionEquation::Component(int i) const {
  if (i < 0 || i >= static_cast<int>(parameters_.size())) return SymScalar(0);
  return parameters_[static_cast<std::size_t>(i)];
}

// Changes only the values of the parameters, not the form of the body, which is re-evaluated once
// all of them are set. Surplus numbers are ignored, and parameters without a number keep their
// value.
void SymFunctionEquation::SetNumericComponents(const std::vector<ZQReal>& numbers) {
  for (std::size_t i = 0; i < numbers.size() && i < parameters_.size(); ++i)
    parameters_[i].SetValue(numbers[i]);
  body_.Reevaluate();
}

ZQReal SymFunctionEquation::NumericComponent(int i) const {
  return EquationDragValue(first_end(), i);
}

void SymFunctionEquation::BindExpression(figure_engine& engine) {
  BindComponents(engine);
  engine.consolidate_expression(body_);
}

// The visitor gets the body itself by reference, not a copy, so it can replace the expression in
// place.
void SymFunctionEquation::VisitExpression(SymScalarFunctional& visitor) {
  EquationVisit(visitor, body_);
}

SymParametricEquations::SymParametricEquations(gobject* curve, const SymScalar& x,
                                               const SymScalar& y, const SymScalar& parameter)
    : VectorSymRelation(static_cast<std::int32_t>(EquationFreeParameters({x, y}, parameter).size()),
                        curve),
      x_(x),
      y_(y),
      parameter_(parameter),
      parameters_(EquationFreeParameters({x, y}, parameter)) {}

std::int32_t SymParametricEquations::kind() const {
  return gk_parametric_equations;
}

void SymParametricEquations::SetComponent(int i, const SymScalar& v) {
  if (i < 0 || i >= static_cast<int>(parameters_.size())) return;
  // This is a reference into parameters_, so the slot may be overwritten only after both
  // coordinates are substituted. Done earlier, old would already be v and the previous parameter
  // would stay in the equations.
  const SymScalar& old = parameters_[static_cast<std::size_t>(i)];
  x_ = x_.Substitute(old, v, false);
  y_ = y_.Substitute(old, v, false);
  parameters_[static_cast<std::size_t>(i)] = v;
}

SymScalar SymParametricEquations::Component(int i) const {
  if (i < 0 || i >= static_cast<int>(parameters_.size())) return SymScalar(0);
  return parameters_[static_cast<std::size_t>(i)];
}

// Both coordinates are re-evaluated even if a parameter occurs in just one of them.
void SymParametricEquations::SetNumericComponents(const std::vector<ZQReal>& numbers) {
  for (std::size_t i = 0; i < numbers.size() && i < parameters_.size(); ++i)
    parameters_[i].SetValue(numbers[i]);
  x_.Reevaluate();
  y_.Reevaluate();
}

ZQReal SymParametricEquations::NumericComponent(int i) const {
  return EquationDragValue(first_end(), i);
}

void SymParametricEquations::BindExpression(figure_engine& engine) {
  BindComponents(engine);
  engine.consolidate_expression(x_);
  engine.consolidate_expression(y_);
}

void SymParametricEquations::VisitExpression(SymScalarFunctional& visitor) {
  EquationVisit(visitor, x_);
  EquationVisit(visitor, y_);
}
