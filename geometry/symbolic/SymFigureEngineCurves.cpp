// The figure facade's adds of curves defined by formulas or traced: function, polar and
// parametric graphs, loci and envelopes.
#include "engine/nodes/SymScalarList.h"
#include "geometry/numeric/s_vector.h"
#include "geometry/solver/gcurve.h"
#include "geometry/solver/gdependency.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/vertex.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymDraggableCurve.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymFunctionEquation.h"
#include "geometry/symbolic/SymGFunction.h"
#include "geometry/symbolic/SymGLocus.h"
#include "geometry/symbolic/SymGParametricCurve.h"

namespace {

// Every variable of the expressions but the curve's own that the user has not defined and that
// stands at 0 starts at 1, so that a new a x² is not flat.
void CurvesStartFreeVariables(const VariableEngine& variables, const SymScalar& own,
                              std::initializer_list<SymScalar> expressions) {
  // Given a x² + b with a new at 0 and b already defined as 0, a starts at 1 and b stays 0.
  OrderedSymScalarList list;
  for (const SymScalar& e : expressions) e.CollectVariablesExcept(list, own);
  for (std::int32_t i = 0; i < list.Count(); ++i) {
    SymScalar v = list.ItemAt(i);
    SymScalar known;
    // The lookup goes by the variable's printed text, and a variable the engine already knows
    // keeps its value.
    if (variables.find_variable_by_text(v.AsString(15), known)) continue;
    // Values that are not finite or not 0 are left alone.
    if (v.Value().IsFinite() && v.Value().value == 0) v.SetValue(ZQReal(1.0));
  }
}

}  // namespace

gobject_ptr SymFigureEngine::add_function(const SymScalar& f, const SymScalar& x) {
  // Equal ends give the empty domain that propagate_domain hands on to function images.
  return add_function_on_domain(f, x, ZQReal(0), ZQReal(0));
}

gobject_ptr SymFigureEngine::add_function_on_domain(const SymScalar& f, const SymScalar& x,
                                                    const ZQReal& start, const ZQReal& end) {
  gobject_ptr graph(new SymGFunction(formula_.get(), f, x, start, end));
  // Start values are set before the graph is inserted, so it enters the figure with them.
  CurvesStartFreeVariables(variables(), x, {f});
  leave_trial();
  // If the figure refuses the graph, the caller gets a null pointer and the local one releases the
  // new object.
  return add_object(graph.Get(), false) ? graph : gobject_ptr();
}

gobject_ptr SymFigureEngine::add_parametric_curve(const SymScalar& x, const SymScalar& y,
                                                  const SymScalar& t, const ZQReal& start,
                                                  const ZQReal& end) {
  // Creates the draggable kind, whose definition add_parametric_equations later replaces through
  // SetDefinition.
  gobject_ptr curve(new SymGDraggableParametricCurve(formula_.get(), x, y, t, start, end));
  CurvesStartFreeVariables(variables(), t, {x, y});
  leave_trial();
  return add_object(curve.Get(), false) ? curve : gobject_ptr();
}

gobject_ptr SymFigureEngine::add_polar_function(const SymScalar& r, const SymScalar& theta,
                                                const ZQReal& start, const ZQReal& end,
                                                bool in_degrees) {
  // No start values are set here, so free variables in r keep the ones they have.
  gobject_ptr curve(new SymGPolarFunction(formula_.get(), r, theta, start, end, in_degrees));
  leave_trial();
  return add_object(curve.Get(), false) ? curve : gobject_ptr();
}

// The locus is bound before it is added, and the dependency on the traced object follows only once
// the add has succeeded. A refused locus therefore leaves no dependency behind.
gobject_ptr SymFigureEngine::insert_locus(const gobject_ptr& locus, gobject* traced) {
  locus->BindExpression(*this);
  leave_trial();
  if (!add_object(locus.Get(), false)) return gobject_ptr();
  gobject_ptr dependency(new gdependency(traced, locus.Get()));
  insert_object(dependency.Get(), false);
  return locus;
}

gobject_ptr SymFigureEngine::add_locus(gobject* traced, const SymScalar& parameter,
                                       const ZQReal& start, const ZQReal& end) {
  // The traced object must have a symbolic part, otherwise nothing is built.
  if (!traced || !SymBasicGeomObj::ForObject(traced)) return gobject_ptr();
  return insert_locus(gobject_ptr(new SymGLocus(formula_.get(), traced, parameter, start, end)),
                      traced);
}

gobject_ptr SymFigureEngine::add_envelope(gobject* traced, const SymScalar& parameter,
                                          const ZQReal& start, const ZQReal& end) {
  if (!traced || !SymBasicGeomObj::ForObject(traced)) return gobject_ptr();
  return insert_locus(gobject_ptr(new SymGEnvelope(formula_.get(), traced, parameter, start, end)),
                      traced);
}

gobject_ptr SymFigureEngine::add_circle_envelope(gobject* circle, const SymScalar& parameter,
                                                 std::int32_t side, const ZQReal& start,
                                                 const ZQReal& end) {
  if (!circle || circle->kind() != gk_circle || side == -1) return gobject_ptr();
  // Side 0 becomes branch 1 and any other accepted side becomes -1, so side 1 gives branch -1.
  // Side -1 has already been refused above.
  const std::int32_t branch = side != 0 ? -1 : 1;
  return insert_locus(
      gobject_ptr(new SymGCircleEnvelope(formula_.get(), circle, branch, parameter, start, end)),
      circle);
}

// Returns the variable that was changed, or an empty scalar when nothing could be dragged.
SymScalar SymFigureEngine::drag_curve(gobject* curve, const ZQReal& grab, const s_point& from,
                                      const s_point& to, const SymScalarList& fixed) {
  SymDraggableCurve* drag = SymDraggableCurve::ForObject(curve);
  // With as many variables held as the curve has, none is left to move.
  if (!drag || fixed.Count() >= drag->VariableCount()) return SymScalar();
  const std::int32_t i = drag->ChooseDragVariable(grab, fixed);
  if (i < 0) return SymScalar();
  int status = 0;
  // The new value is worked out from the variable's present one and the movement between the two
  // points.
  const ZQReal value = drag->DragVariable(i, drag->VariableValue(i), from.x.value, from.y.value,
                                          to.x.value, to.y.value, status);
  drag->SetVariableValue(i, value);
  variables().needs_solving = true;
  // The figure is only marked here, and the solve is left for later.
  set_dirty();
  return drag->Variable(i);
}

std::int32_t SymFigureEngine::curve_handle_count(gobject* object) const {
  const SymDraggableCurve* drag = SymDraggableCurve::ForObject(object);
  return drag ? drag->VariableCount() : 0;
}

namespace {

// Sets the variable the curve is most sensitive to at t, none of the held ones, so that the
// curve passes through p; -1 when none moves it.
std::int32_t CurvesMoveHandle(SymDraggableCurve& drag, const ZQReal& t, const s_point& p,
                              const SymScalarList& held) {
  // The held list keeps a variable that already serves another handle from being chosen again.
  const std::int32_t i = drag.ChooseDragVariable(t, held);
  if (i < 0) return -1;
  int status = 0;
  const ZQReal value = drag.SolveVariable(i, drag.VariableValue(i), p.x.value, p.y.value, status);
  // Only status 2 is accepted. With any other, the variable keeps its value and the caller sees
  // -1.
  if (status != 2) return -1;
  drag.SetVariableValue(i, value);
  return i;
}

}  // namespace

ZQReal SymFigureEngine::move_curve_handle_to(gobject* curve, const s_point& position,
                                             SymScalarList& handles) {
  SymDraggableCurve* drag = SymDraggableCurve::ForObject(curve);
  const auto* v = dynamic_cast<const vertex*>(curve);
  // Refusals return 0, which is also a possible parameter, so a caller can tell success by the
  // handle list having grown by one.
  if (!drag || (v && v->has_free_image()) || handles.Count() >= drag->VariableCount())
    return ZQReal(0);
  // The parameter is taken on the curve as it stands, before any variable moves.
  const ZQReal t = nearest_curve_parameter(*curve, position);
  const std::int32_t i = CurvesMoveHandle(*drag, t, position, handles);
  if (i < 0) return ZQReal(0);
  // The moved variable is now held, so the next call with the same list picks another. A curve
  // with 3 variables allows at most 3 such calls.
  handles.Append(drag->Variable(i));
  variables().needs_solving = true;
  rebind_object(*curve);
  return t;
}

void SymFigureEngine::move_curve_handle(gobject* curve, const ZQReal& value,
                                        const s_point& position) {
  SymDraggableCurve* drag = SymDraggableCurve::ForObject(curve);
  // Here the caller gives the curve parameter and nothing is held, so each call may move any of
  // the curve's variables.
  if (!drag || CurvesMoveHandle(*drag, value, position, SymScalarList()) < 0) return;
  variables().needs_solving = true;
  rebind_object(*curve);
}

gobject_ptr SymFigureEngine::add_function_equation(gobject* graph, SymScalar body,
                                                   const SymScalar& variable) {
  if (!graph) return gobject_ptr();
  // The tree is copied first, so that consolidating it does not alter the caller's expression.
  body.CopyTree();
  consolidate_expression(body);
  SymScalar own = variable;
  if (auto* f = dynamic_cast<SymGFunction*>(graph); f && graph->kind() == gk_function) {
    own = f->ParameterVariable();
    // The equation may be written in another variable than the graph's: t² given with t becomes x²
    // on a graph whose own variable is x.
    f->SetDefinition(body.Substitute(variable, own, false));
    // Read back from the graph, so that the relation is built from the definition the graph really
    // holds.
    body = f->Definition();
  } else if (auto* p = dynamic_cast<SymGPolarFunction*>(graph)) {
    own = p->ParameterVariable();
    p->SetDefinition(body.Substitute(variable, own, false), own);
    body = p->Radius();
  } else {
    // Other kinds of object are refused before anything in the figure has changed.
    return gobject_ptr();
  }
  // The graph's new definition is bound before the relation that states it is inserted.
  rebind_if_needed();
  gobject_ptr relation(new SymFunctionEquation(graph, body, own));
  return insert_valued_relation(relation, false, false);
}

gobject_ptr SymFigureEngine::add_parametric_equations(gobject* curve, SymScalar x, SymScalar y,
                                                      const SymScalar& t) {
  auto* c = dynamic_cast<SymGParametricCurve*>(curve);
  // Polar graphs and loci are turned away even if they pass the cast, since their curve is not
  // given by two free coordinate formulas.
  if (!c || curve->kind() == gk_polar_function || dynamic_cast<SymGAbstractLocus*>(curve))
    return gobject_ptr();
  const SymScalar own = c->ParameterVariable();
  // Both coordinates are rewritten in the curve's own parameter: cos s and sin s given with s
  // become cos t and sin t when that is t.
  x = x.Substitute(t, own, false);
  y = y.Substitute(t, own, false);
  consolidate_expression(x);
  consolidate_expression(y);
  x.CopyTree();
  y.CopyTree();
  if (auto* draggable = dynamic_cast<SymGDraggableParametricCurve*>(curve))
    draggable->SetDefinition(x, y, own);
  else
    c->SetCurve(SymParametricCurve(x, y, own));
  rebind_if_needed();
  // One relation carries both equations, built from the same x, y and parameter that the curve was
  // given.
  gobject_ptr relation(new SymParametricEquations(curve, x, y, own));
  return insert_valued_relation(relation, false, false);
}
