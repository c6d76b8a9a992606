// The parametric curve object, the polar graph and the draggable parametric curve.
#include "geometry/symbolic/SymGParametricCurve.h"

#include <cmath>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/ExactTransform.h"
#include "geometry/symbolic/SymTransform.h"

namespace {

SymParametricCurve CurveOfPolarCurve(const SymScalar& r, const SymScalar& theta, bool degrees) {
  const SymScalar angle = degrees ? (theta * Pi()) / SymScalar(180) : theta;
  return SymParametricCurve(r * cos(angle), r * sin(angle), theta);
}

}  // namespace

SymGParametricCurve::SymGParametricCurve(SymFormula* formula, const SymScalar& x,
                                         const SymScalar& y, const SymScalar& t,
                                         const ZQReal& start, const ZQReal& end)
    : SymGAbstractParametricCurve(formula, start, end), curve_(x, y, t) {}

SymGParametricCurve::~SymGParametricCurve() = default;

std::int32_t SymGParametricCurve::kind() const {
  return gk_parametric_curve;
}

gobject_ptr AddParametricImage(SymFormula* formula, gobject& source, const SymScalar& x,
                               const SymScalar& y, const SymScalar& t, const ZQReal& start,
                               const ZQReal& end, constraint_engine& engine,
                               gobject& transform_vertex, ZQObjectCreationHandler* handler,
                               bool draggable) {
  SymTransform map;
  if (!ExactTransformOf(transform_vertex, map)) return gobject_ptr();
  const SymParametricCurve image =
      SymParametricCurve::Transformed(SymParametricCurve(x, y, t), map);
  gobject_ptr made(draggable ? static_cast<gobject*>(new SymGDraggableParametricCurve(
                                   formula, image.x, image.y, image.parameter, start, end))
                             : static_cast<gobject*>(new SymGParametricCurve(
                                   formula, image.x, image.y, image.parameter, start, end)));
  engine.adopt_image(transform_vertex, source, made, 2, handler);
  return made;
}

gobject_ptr SymGParametricCurve::add_transformed_image(constraint_engine& engine,
                                                       gobject& transform_vertex,
                                                       ZQObjectCreationHandler* handler) {
  if (gobject* found = engine.find_object_for_symbolic(transform_vertex, *this))
    return gobject_ptr(found);
  return AddParametricImage(Formula(), *this, curve_.x, curve_.y, curve_.parameter, DomainStart(),
                            DomainEnd(), engine, transform_vertex, handler, false);
}

SymGPolarFunction::SymGPolarFunction(SymFormula* formula, const SymScalar& r,
                                     const SymScalar& theta, const ZQReal& start, const ZQReal& end,
                                     bool degrees)
    : SymGParametricCurve(formula, SymScalar(0), SymScalar(0), theta, start, end),
      radius_(r),
      degrees_(degrees) {
  SetCurve(CurveOfPolarCurve(r, theta, degrees));
  CollectDragVariables({radius_}, theta);
}

SymScalar SymGPolarFunction::TargetResidual(double x, double y) const {
  SymScalar w = radius_;
  w.CopyTree();
  return w.Substitute(ParameterVariable(), SymScalar(ZQReal(x)), false) - SymScalar(ZQReal(y));
}

ZQReal SymGPolarFunction::SolveVariable(std::int32_t index, const ZQReal& start, double x, double y,
                                        int& status) const {
  ZQReal theta(0);
  int search = 0;
  NearestPoint(s_point(x, y), theta, search);
  return SymDraggableCurve::SolveVariable(index, start, theta.value, std::hypot(x, y), status);
}

ZQReal SymGPolarFunction::FindVariableValue(std::int32_t index, double x, double y,
                                            int& status) const {
  ZQReal theta(0);
  int search = 0;
  NearestPoint(s_point(x, y), theta, search);
  return SymDraggableCurve::FindVariableValue(index, theta.value, std::hypot(x, y), status);
}

std::int32_t SymGPolarFunction::kind() const {
  return gk_polar_function;
}

void SymGPolarFunction::SetDefinition(const SymScalar& r, const SymScalar& theta) {
  radius_ = r;
  SetCurve(CurveOfPolarCurve(r, theta, degrees_));
  CollectDragVariables({radius_}, theta);
}

SymGDraggableParametricCurve::SymGDraggableParametricCurve(SymFormula* formula, const SymScalar& x,
                                                           const SymScalar& y, const SymScalar& t,
                                                           const ZQReal& start, const ZQReal& end)
    : SymGParametricCurve(formula, x, y, t, start, end) {
  CollectDragVariables({x, y}, t);
}

void SymGDraggableParametricCurve::SetDefinition(const SymScalar& x, const SymScalar& y,
                                                 const SymScalar& t) {
  SetCurve(SymParametricCurve(x, y, t));
  CollectDragVariables({x, y}, t);
}

std::int32_t SymGDraggableParametricCurve::kind() const {
  return gk_draggable_parametric_curve;
}
