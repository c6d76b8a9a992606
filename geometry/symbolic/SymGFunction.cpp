// The function graph object.
#include "geometry/symbolic/SymGFunction.h"

#include <cmath>

#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/line_kernels.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/ExactTransform.h"
#include "geometry/symbolic/SymGDilatation.h"
#include "geometry/symbolic/SymGParametricCurve.h"
#include "geometry/symbolic/SymLine.h"
#include "geometry/symbolic/SymTransform.h"

namespace {

// Treats a graph as the points (t, f(t)), so that one definition and its variable serve points,
// tangents and images alike. Numeric queries evaluate the definition at a number, exact ones put
// an expression in place of the variable. Images under translations and dilatations are rewritten
// as new definitions, while other maps go through a parametric form.
bool GraphFinite(const ZQReal& x) {
  return x.IsFinite() && std::isfinite(x.value);
}

// Normalised unless it holds real constants, which normalising folds into coefficients the
// algebra may take as zero (x³/(3·10000.0²)).
SymScalar GraphNormalized(const SymScalar& e) {
  if (!e.Node() || SymGAbstractParametricCurve::HoldsReal(e)) return e;
  return e.Node()->NormalizeDeep();
}

}  // namespace

SymGFunction::SymGFunction(SymFormula* formula, const SymScalar& f, const SymScalar& x,
                           const ZQReal& start, const ZQReal& end)
    : SymGAbstractParametricCurve(formula, start, end), definition_(f), variable_(x) {
  CollectDragVariables({definition_}, variable_);
}

void SymGFunction::SetDefinition(const SymScalar& f) {
  definition_ = f;
  // The drag variables were gathered from the previous definition, so they are gathered again.
  CollectDragVariables({definition_}, variable_);
}

SymScalar SymGFunction::TargetResidual(double x, double y) const {
  SymScalar w = definition_;
  // The substitution works on a separate tree, which leaves definition_ as it was. For x² at (3,
  // 5) the residual is 9 - 5 = 4.
  w.CopyTree();
  return w.Substitute(variable_, SymScalar(ZQReal(x)), false) - SymScalar(ZQReal(y));
}

SymGFunction::~SymGFunction() = default;

std::int32_t SymGFunction::kind() const {
  return gk_function;
}

s_point SymGFunction::point_at(ZQReal t) const {
  return s_point(t, definition_.ValueAt(variable_, t));
}

s_line SymGFunction::tangent_line(const s_point&, ZQReal t) const {
  // A secant over a parameter step of 1e-5 serves as the tangent, so no derivative is needed: for
  // x² at t = 1 its slope is 2.00001. Only t is used, not the given point.
  return line_through(point_at(t), point_at(ZQReal(t.value + 1e-5)), s_line(1, 0, 0));
}

s_point SymGFunction::NearestPoint(const s_point& p, ZQReal& t, int& status) const {
  // This is the vertical projection and not the closest point: for x² and p = (2, 0) it gives (2,
  // 4) with t = 2.
  const ZQReal y = definition_.ValueAt(variable_, p.x);
  if (GraphFinite(p.x) && GraphFinite(y)) {
    status = 2;
    t = p.x;
    return s_point(p.x, y);
  }
  if (HasDomain()) return SearchNearestPoint(p, t, status);
  // No domain of its own: search about the point.
  const double x = GraphFinite(p.x) ? p.x.value : 0;
  // A temporary graph of the same definition lends the search a finite interval: p.x = 3 gives -7
  // to 13. If p.x is not finite the interval is centred on 0.
  SymGFunction window(Formula(), definition_, variable_, ZQReal(x - 10), ZQReal(x + 10));
  return window.SearchNearestPoint(p, t, status);
}

SymPoint SymGFunction::PointAt(const SymScalar& t) const {
  return SymPoint(t, AtParameter(definition_, t));
}

SymLine SymGFunction::TangentAtParameter(const SymScalar& t) const {
  const SymScalar d = DerivativeAtParameter(definition_, t);
  return SymLine(SymVector(d, SymScalar(-1), false), PointAt(t));
}

bool SymGFunction::ParametricForm(SymScalar& x, SymScalar& y, bool symbolic) const {
  x = Prepared(variable_, symbolic);
  y = Prepared(definition_, symbolic);
  return true;
}

bool SymGFunction::ImplicitForm(SymScalar& e, bool symbolic) const {
  const SymScalar y(std::wstring(L"Y"), ZQReal(0), false);
  e = GraphNormalized(SymScalar(new EqualRValue(y, Prepared(definition_, symbolic), false, false)));
  return true;
}

SymScalar SymGFunction::Translated(const SymVector& v) const {
  // The moved graph has at x the height the old one had at x - v.x, so x² moved by (3, 1) becomes
  // (x - 3)² + 1.
  const SymScalar shifted = GraphNormalized(variable_ - v.GetX());
  return GraphNormalized(AtParameter(definition_, shifted) + v.GetY());
}

SymScalar SymGFunction::Dilated(const SymPoint& c, const SymScalar& k) const {
  const SymScalar one(1);
  // Divides by k, so k must not be zero. For x² about (1, 0) with k = 2, inner is (x + 1)/2 and
  // the result 2((x + 1)/2)², which takes the old point (1, 1) to (1, 2).
  const SymScalar inner = GraphNormalized((variable_ - (one - k) * c.GetX()) / k);
  return GraphNormalized(k * AtParameter(definition_, inner) + (one - k) * c.GetY());
}

gobject_ptr SymGFunction::add_transformed_image(constraint_engine& engine,
                                                gobject& transform_vertex,
                                                ZQObjectCreationHandler* handler) {
  if (gobject* found = engine.find_object_for_symbolic(transform_vertex, *this))
    return gobject_ptr(found);
  SymTransform map;
  if (!ExactTransformOf(transform_vertex, map)) return gobject_ptr();
  const transform numeric = NumericTransform(map);
  // The ends are mapped as points of the x axis and then sorted, because a negative factor swaps
  // them: 1 and 2 under factor -1 about the origin become -2 and -1.
  auto mapped_domain = [&](ZQReal& lo, ZQReal& hi) {
    const s_point a = numeric.apply(s_point(DomainStart(), ZQReal(0)));
    const s_point b = numeric.apply(s_point(DomainEnd(), ZQReal(0)));
    lo = a.x.value <= b.x.value ? a.x : b.x;
    hi = a.x.value <= b.x.value ? b.x : a.x;
  };
  gobject_ptr made;
  if (transform_vertex.kind() == gk_translation) {
    // The image of the origin is the translation vector itself.
    const SymPoint o = SymTransform::Apply(map, SymPoint(SymScalar(0), SymScalar(0)));
    ZQReal lo, hi;
    mapped_domain(lo, hi);
    // Sorting could turn the ends of a graph without a domain, such as 5 and 0, into a real
    // interval; equal ends keep it unbounded.
    if (!HasDomain()) lo = hi = ZQReal(0);
    made = gobject_ptr(new SymGFunction(Formula(), Translated(o), variable_, lo, hi));
  } else if (const auto* d = dynamic_cast<const SymGDilatation*>(&transform_vertex)) {
    ZQReal lo, hi;
    mapped_domain(lo, hi);
    if (!HasDomain()) lo = hi = ZQReal(0);
    made = gobject_ptr(
        new SymGFunction(Formula(), Dilated(d->Centre(), d->ParameterScalar()), variable_, lo, hi));
  } else {
    const SymScalar t(std::wstring(L"T"), ZQReal(0), false);
    const SymScalar y = GraphNormalized(AtParameter(definition_, t));
    // The parametric curve is given an interval in any case, -10 to 10 when the graph has none.
    const bool domain = DomainEnd().value - DomainStart().value > 0;
    return AddParametricImage(Formula(), *this, t, y, t, domain ? DomainStart() : ZQReal(-10),
                              domain ? DomainEnd() : ZQReal(10), engine, transform_vertex, handler,
                              true);
  }
  engine.adopt_image(transform_vertex, *this, made, 2, handler);
  return made;
}
