// The parametric curve object, the polar graph and the draggable parametric curve.
#include "geometry/symbolic/SymGParametricCurve.h"

#include <cmath>

#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/MVNewtonSolver.h"
#include "engine/simplify/NumericDerivative.h"
#include "engine/simplify/SymScalarFunction.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/ExactTransform.h"
#include "geometry/symbolic/SymScalarMVEvaluator.h"
#include "geometry/symbolic/SymTransform.h"

namespace {

// Represents curves as a pair x(t), y(t) over a domain and brings the polar graph into that same
// form, so that evaluation, tangents and transformed images share one path. For dragging, a
// variable is chosen by how it moves the curve at the grabbed parameter, then solved for so that
// the curve meets the target point. Both solvers start from the curve's nearest point to the
// target. The curve and its drag variables depend on the same expressions, so a new definition has
// to replace them together, as the SetDefinition methods do.
SymParametricCurve CurveOfPolarCurve(const SymScalar& r, const SymScalar& theta, bool degrees) {
  // Only the angle inside cos and sin is converted. The parameter stays theta in its own unit, so
  // in degree mode the domain is in degrees too: theta = 90 gives an angle of π/2.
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
  // Without an exact form of the transform the result is a null pointer, and nothing has been made
  // or handed to the engine.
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
  // An image already present under this transform is returned instead of a second one being made.
  if (gobject* found = engine.find_object_for_symbolic(transform_vertex, *this))
    return gobject_ptr(found);
  // The last argument asks for a plain curve, and the classes below inherit this method, so the
  // image of a polar graph is no longer polar or draggable.
  return AddParametricImage(Formula(), *this, curve_.x, curve_.y, curve_.parameter, DomainStart(),
                            DomainEnd(), engine, transform_vertex, handler, false);
}

SymGPolarFunction::SymGPolarFunction(SymFormula* formula, const SymScalar& r,
                                     const SymScalar& theta, const ZQReal& start, const ZQReal& end,
                                     bool degrees)
    : SymGParametricCurve(formula, SymScalar(0), SymScalar(0), theta, start, end),
      radius_(r),
      degrees_(degrees) {
  // The base was built with zeros for x and y; the real curve goes in here, once r and the angle
  // unit are at hand.
  SetCurve(CurveOfPolarCurve(r, theta, degrees));
  CollectDragVariables({radius_}, theta);
}

// Zero means the graph passes through the target. For r = 2θ, x = 3 and y = 5 the residual is 6 -
// 5 = 1.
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
  // The base works on r(θ), so the Cartesian target is restated in polar terms: (3, 4) goes in as
  // the nearest point's parameter and a radius of 5.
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
  // radius_ is kept beside the curve because the residual reads r itself, not x and y. The angle
  // unit stays as it was at construction.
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
  // The variables are gathered afresh, so an index obtained before this call may name a different
  // variable afterwards.
  CollectDragVariables({x, y}, t);
}

std::int32_t SymGDraggableParametricCurve::kind() const {
  return gk_draggable_parametric_curve;
}

SymLine SymGParametricCurve::TangentAtParameter(const SymScalar& t) const {
  // The exact tangent is used only if neither coordinate holds a real; otherwise each derivative
  // is taken at t separately.
  if (!HoldsReal(curve_.x) && !HoldsReal(curve_.y)) return curve_.TangentLineAt(t);
  const SymScalar dx = DerivativeAtParameter(curve_.x, t);
  const SymScalar dy = DerivativeAtParameter(curve_.y, t);
  // The line is given by its normal, the tangent (dx, dy) turned a quarter: for x = t, y = t² at t
  // = 1, (1, 2) becomes (-2, 1).
  return SymLine(SymVector(-dy, dx, false), ExactPointAt(t));
}

namespace {

constexpr int kParametricDragFound = 2;

// The derivative of e in v at value; not finite when it cannot be taken.
double ParametricDragSlope(const SymScalar& e, const SymScalar& v, const ZQReal& value) {
  const SymScalarFunction f(e, v);
  const ZQApproximateDerivative d(&f, 1);
  const ZQReal slope = d.Evaluate(value);
  // NaN marks a failed slope. It carries through the products in ChooseDragVariable, where the
  // finite test then drops that variable.
  return slope.IsFinite() ? slope.value : std::nan("");
}

}  // namespace

std::int32_t SymGDraggableParametricCurve::ChooseDragVariable(const ZQReal& grab,
                                                              const SymScalarList& excluded) const {
  const SymScalar x = XExpression(), y = YExpression(), t = ParameterVariable();
  const double dx = ParametricDragSlope(x, t, grab), dy = ParametricDragSlope(y, t, grab);
  // Without a finite tangent there is no direction across the curve, so no variable can be ranked.
  if (!std::isfinite(dx) || !std::isfinite(dy)) return -1;
  const SymScalar at(grab);
  // The parameter is fixed at the grab first, so the slopes below measure how that one point moves
  // as a variable changes.
  SymScalar xs = x.Substitute(t, at, false), ys = y.Substitute(t, at, false);
  xs.CopyTree();
  ys.CopyTree();
  double best = 0;
  std::int32_t chosen = -1;
  for (std::int32_t i = 0; i < VariableCount(); ++i) {
    const SymScalar v = Variable(i);
    if (excluded.ContainsEqual(v)) continue;
    const double vx = ParametricDragSlope(xs, v, VariableValue(i));
    const double vy = ParametricDragSlope(ys, v, VariableValue(i));
    // Motion along the tangent cancels out. For x = t, y = a·t at t = 2 and a = 1, the speed is
    // |0·1 - 2·1| = 2; a variable shifting that line along itself scores 0.
    const double speed = std::abs(vx * dy - vy * dx);
    // The strict comparison with best starting at 0 rejects variables that do not move the curve
    // across itself, and on a tie keeps the lower index.
    if (std::isfinite(speed) && speed > best) {
      best = speed;
      chosen = i;
    }
  }
  return chosen;
}

ZQReal SymGDraggableParametricCurve::SolveVariable(std::int32_t index, const ZQReal& start,
                                                   double x, double y, int& status) const {
  // This differs from kParametricDragFound, so the early returns below report no solution along
  // with the unchanged start.
  status = 1;
  if (index < 0 || index >= VariableCount()) return start;
  ZQReal t0(0);
  int nearest = 0;
  NearestPoint(s_point(ZQReal(x), ZQReal(y)), t0, nearest);
  if (!t0.IsFinite()) return start;
  // Two coordinates need two unknowns. For x = t, y = a·t and target (2, 6), the solution is t = 2
  // and a = 3.
  SymScalarList equations, unknowns;
  equations.Append(XExpression());
  equations.Append(YExpression());
  unknowns.Append(ParameterVariable());
  unknowns.Append(Variable(index));
  SymScalarMVEvaluator evaluator(equations, unknowns);
  MVNewtonSolver newton(&evaluator);
  const ZQReal target[2] = {ZQReal(x), ZQReal(y)};
  // The order has to match unknowns, parameter first and variable second, just as target follows
  // the order of equations.
  ZQReal point[2] = {t0, start};
  status = newton.Solve(target, point, 10, ZQReal(1e-8), ZQReal(1e-8));
  // The iteration works in point itself, so an unfinished value may be left there; it is used only
  // on success, and the solved parameter is dropped.
  return status == kParametricDragFound ? point[1] : start;
}
