// The curves the user defines by formulas: numeric and exact points, nearest points, tangents
// and equations.
#include "geometry/symbolic/SymGAbstractParametricCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/nodes/ClearDependenciesFunctional.h"
#include "engine/nodes/EvaluateIVFunctional.h"
#include "engine/nodes/ImplicitizeRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/simplify/GoldenSectionSearch.h"
#include "engine/simplify/MinFinder.h"
#include "engine/simplify/ZQReplaceVariablesExceptFunctional.h"
#include "geometry/numeric/line_kernels.h"
#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymConstructFunctionEquation.h"
#include "geometry/symbolic/SymConstructTransformationImage.h"
#include "geometry/symbolic/SymLine.h"

namespace {

bool ParametricFinite(const ZQReal& x) {
  return x.IsFinite() && std::isfinite(x.value);
}

// The walk's golden section stops at a fraction of the domain, which along the curve can be
// more than a figure's tolerance: a second golden section, within two of those fractions of
// its answer, narrows to 1e-12 of the domain (or the numbers' own resolution), some 45 steps.
// Its answer replaces the first only when nearer.
void PolishNearest(const ZQFunction& distance, double lo, double hi, double coarse, ZQReal& at,
                   ZQReal& value) {
  if (!ParametricFinite(at) || !ParametricFinite(value)) return;
  const double l = std::max(lo, at.value - 2 * coarse), r = std::min(hi, at.value + 2 * coarse);
  const double resolution =
      8 * std::numeric_limits<double>::epsilon() * std::max({std::abs(l), std::abs(r), 1e-300});
  const double fine = std::max(1e-12 * (hi - lo), resolution);
  if (!(r - l > fine)) return;
  OptimumEvaluator evaluator{ZQReal(fine), -1};
  GoldenSectionSearch search(ZQReal(l), ZQReal(r), &distance, &evaluator);
  if (search.Run() != 2) return;
  int best = 0;
  for (const int i : {1, 2})
    if (ParametricFinite(search.F(i)) && (best == 0 || search.F(i).value < search.F(best).value))
      best = i;
  if (best != 0 && search.F(best).value <= value.value) {
    at = search.X(best);
    value = search.F(best);
  }
}

}  // namespace

ZQReal DistanceFromParametricCurveFunction::Evaluate(ZQReal t) const {
  const ZQReal x = point_.GetX().ValueAt(parameter_, t);
  if (!ParametricFinite(x)) return x;
  const ZQReal y = point_.GetY().ValueAt(parameter_, t);
  if (!ParametricFinite(y)) return y;
  return ZQReal(std::hypot(x.value - target_.x.value, y.value - target_.y.value));
}

SymGAbstractParametricCurve::SymGAbstractParametricCurve(SymFormula* formula, const ZQReal& start,
                                                         const ZQReal& end)
    : SymGTwin<gcurve>(formula), SymGCurve(this, formula), start_(start), end_(end) {}

SymGAbstractParametricCurve::~SymGAbstractParametricCurve() = default;

bool SymGAbstractParametricCurve::choose_construction(std::unique_ptr<construction>& step,
                                                      bool create) {
  // Typed curves follow their equation relation.
  const std::int32_t k = kind();
  if (k == gk_function || k == gk_polar_function || k == gk_draggable_parametric_curve) {
    edge* first = first_open_edge();
    edge* second = first ? next_open_edge() : nullptr;
    if (ChooseFunctionEquationStep(*this, first, second, step, create)) return true;
  }
  // An image follows its source under its transformation.
  if (edge* first = first_open_edge(); first && Is<gimage>(first))
    return ChooseSymbolicImageConstruction(*this, *first, Formula(), step, create);
  if (constraint_count() != 0) return false;
  if (create) step = std::make_unique<null_construction>(this);
  return true;
}

s_point SymGAbstractParametricCurve::point_at(ZQReal t) const {
  const SymScalar p = ParameterVariable();
  return s_point(XExpression().ValueAt(p, t), YExpression().ValueAt(p, t));
}

s_point SymGAbstractParametricCurve::SearchNearestPoint(const s_point& p, ZQReal& t,
                                                        int& status) const {
  const double a = ParametricFinite(start_) ? start_.value : 0;
  const double b = ParametricFinite(end_) ? end_.value : 0;
  const double lo = std::min(a, b), hi = std::max(a, b);
  // An empty or reversed domain would give no positive tolerance: the search could not end.
  const double tolerance =
      std::max(0.0005 * (hi - lo), 1e-9 * std::max({1.0, std::abs(a), std::abs(b)}));
  const DistanceFromParametricCurveFunction distance(SymPoint(XExpression(), YExpression()),
                                                     ParameterVariable(), p);
  ZQReal at(0), value(0);
  if (hi > lo) {
    const GoldenSectionMinFinder finder(&distance, ZQReal(lo), ZQReal(hi), -1, ZQReal(tolerance));
    status = finder.FindMin(at, value);
    PolishNearest(distance, lo, hi, tolerance, at, value);
  } else {
    at = ZQReal(lo);
    status = 1;
  }
  t = at;
  return point_at(t);
}

s_point SymGAbstractParametricCurve::NearestPoint(const s_point& p, ZQReal& t, int& status) const {
  return SearchNearestPoint(p, t, status);
}

s_point SymGAbstractParametricCurve::nearest_point(const s_point& q, int& flag) const {
  ZQReal t(0);
  return NearestPoint(q, t, flag);
}

s_point SymGAbstractParametricCurve::project(const s_point& q) const {
  int status = 0;
  ZQReal t(0);
  return NearestPoint(q, t, status);
}

ZQReal SymGAbstractParametricCurve::nearest_parameter(const s_point& q) const {
  int status = 0;
  ZQReal t(0);
  NearestPoint(q, t, status);
  return t;
}

s_line SymGAbstractParametricCurve::tangent_line(const s_point&, ZQReal t) const {
  double h = 0.001 * (end_.value - start_.value);
  if (!(std::abs(h) > 1e-12)) h = 1e-5;
  return line_through(point_at(t), point_at(ZQReal(t.value + h)), s_line(1, 0, 0));
}

SymLine SymGAbstractParametricCurve::TangentAt(const SymPoint& p) const {
  const s_point at(p.GetX().Value(), p.GetY().Value());
  ZQReal t(0);
  int status = 0;
  NearestPoint(at, t, status);
  return TangentAtParameter(SymScalar(t));
}

SymScalar SymGAbstractParametricCurve::Prepared(const SymScalar& e, bool symbolic) const {
  SymScalar copy = e;
  if (symbolic) {
    copy.CopyTree();
    return copy;
  }
  copy.DeepCopy();
  ZQReplaceVariablesExceptFunctional(ParameterVariable()).Visit(copy);
  return copy.Node() ? copy.Node()->NormalizeDeep() : copy;
}

bool SymGAbstractParametricCurve::HoldsReal(const SymScalar& e) {
  return e.ContainsType(CodeOf(NodeKind::Real));
}

SymScalar SymGAbstractParametricCurve::AtParameter(const SymScalar& e, const SymScalar& t,
                                                   bool flag) const {
  if (!HoldsReal(e)) return e.Substitute(ParameterVariable(), t, flag);
  SymScalar kept;
  e.Substitute(kept, ParameterVariable(), t, flag);
  return kept;
}

SymPoint SymGAbstractParametricCurve::ExactPointAt(const SymScalar& t) const {
  return SymPoint(AtParameter(XExpression(), t, true), AtParameter(YExpression(), t, true));
}

SymScalar SymGAbstractParametricCurve::DerivativeAtParameter(const SymScalar& e,
                                                             const SymScalar& t) const {
  const SymScalar v = ParameterVariable();
  if (!HoldsReal(e)) return e.Differentiate(v).Substitute(v, t, false);
  SymScalar copy = e;
  copy.CopyTree();
  EvaluateIVFunctional().Visit(copy);
  ClearDependenciesFunctional().Visit(copy);
  copy.Node()->UpdateConstantFlag(v);
  return AtParameter(copy.Node()->Derivative(v), t);
}

bool SymGAbstractParametricCurve::ParametricForm(SymScalar& x, SymScalar& y, bool symbolic) const {
  x = Prepared(XExpression(), symbolic);
  y = Prepared(YExpression(), symbolic);
  return true;
}

bool SymGAbstractParametricCurve::ImplicitForm(SymScalar& e, bool symbolic) const {
  e = SymScalar(new ImplicitizeRValue(Prepared(XExpression(), symbolic),
                                      Prepared(YExpression(), symbolic), ParameterVariable()));
  return true;
}
