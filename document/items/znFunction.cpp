// The base of the curve items given by expressions in one parameter: function graphs,
// parametric and polar curves and loci, over one curve object whose twin holds the parameter
// and the two component expressions.
#include "document/items/znFunction.h"

#include <algorithm>

#include <wx/intl.h>

#include "document/items/znFunctionView.h"
#include "engine/nodes/NodeKind.h"
#include "engine/simplify/MinFinder.h"
#include "engine/simplify/ParametricGraph.h"
#include "engine/simplify/SimpleGraph.h"
#include "engine/simplify/SymScalarFunction.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/symbolic/SymGAbstractParametricCurve.h"
#include "geometry/symbolic/SymGParametricCurve.h"

znFunction::znFunction(const gobject_ptr& object, const ZQReal& minimum, const ZQReal& maximum)
    : domainMinimum(minimum), domainMaximum(maximum), object_(object) {}

znFunction::~znFunction() = default;

wxString znFunction::GetTypeName() const {
  return _("function");
}

bool znFunction::IsShown(const znItemLookup* lookup, bool includeHidden) const {
  if (IsCacheValidAndEmpty()) return false;
  return znItem::IsShown(lookup, includeHidden);
}

bool znFunction::FindAnchorPoint(s_point&) const {
  return false;
}

// While range_limited is set, position carries the two ends of the range in its x and y; it is not
// read as a place here. Without the flag both outputs keep what the caller had in them.
bool znFunction::GetRange(ZQReal& first, ZQReal& second) const {
  if (!range_limited) return false;
  first = position.x;
  second = position.y;
  return true;
}

// Null both when there is no object and when the object is of another kind, so the three getters
// below need just one test for either case.
SymGAbstractParametricCurve* znFunction::Curve() const {
  return dynamic_cast<SymGAbstractParametricCurve*>(object_.Get());
}

bool znFunction::GetVariable(SymScalar& variable) const {
  const SymGAbstractParametricCurve* curve = Curve();
  if (!curve) return false;
  variable = curve->ParameterVariable();
  return true;
}

bool znFunction::GetFirstComponent(SymScalar& component) const {
  const SymGAbstractParametricCurve* curve = Curve();
  if (!curve) return false;
  component = curve->XExpression();
  return true;
}

bool znFunction::GetSecondComponent(SymScalar& component) const {
  const SymGAbstractParametricCurve* curve = Curve();
  if (!curve) return false;
  component = curve->YExpression();
  return true;
}

s_point znFunction::FirstDefinedPoint(const SymScalar& variable, const SymScalar& x,
                                      const SymScalar& y) const {
  const auto [lo, hi] = GetDomain();
  const ZQReal tolerance = ZQReal(0.0005) * (hi - lo);
  const SymScalarFunction fx(x, variable), fy(y, variable);
  const ZQRealRange dx = fx.FindDomainBoundary(lo, hi, tolerance);
  const ZQRealRange dy = fy.FindDomainBoundary(lo, hi, tolerance);
  // Both coordinates must be defined, so the later of the two starts counts, moved one tolerance
  // inward because a boundary itself may have no finite value. On a domain 0 to 10 the tolerance
  // is 0.005; with x defined from 0 and y from 2, the point is taken at 2.005.
  const ZQReal start = std::max(dx.low, dy.low) + tolerance;
  return s_point(fx.Evaluate(start), fy.Evaluate(start));
}

void znFunction::Components(SymScalar& variable, SymScalar& x, SymScalar& y) const {
  if (!GetVariable(variable)) variable = SymScalar(std::wstring(L"t"), ZQReal(0), false);
  if (!GetFirstComponent(x)) x = SymScalar(0);
  if (!GetSecondComponent(y)) y = SymScalar(0);
}

bool znFunction::UsesFunctionApplication() const {
  SymScalar x, y;
  // A component can be read and still hold no node, so the nodes are tested before ContainsType()
  // is asked.
  if (!GetFirstComponent(x) || !GetSecondComponent(y) || !x.Node() || !y.Node()) return false;
  const auto code = static_cast<std::int32_t>(NodeKind::FunctionApplication);
  return x.ContainsType(code) || y.ContainsType(code);
}

bool znFunction::GetPolarRadius(SymScalar& radius) const {
  const auto* polar = As<SymGPolarFunction>(object_.Get());
  if (!polar) return false;
  radius = polar->Radius();
  return true;
}

bool znFunction::SetDomain(const ZQReal& minimum, const ZQReal& maximum) {
  // The tests come before either assignment, so a refused call leaves the old pair whole and never
  // one new end beside an old one.
  if (!IsFiniteReal(minimum) || !IsFiniteReal(maximum) || maximum < minimum) return false;
  domainMinimum = minimum;
  domainMaximum = maximum;
  return true;
}

std::pair<ZQReal, ZQReal> znFunction::GetDomain() const {
  if (HasDomain()) return {domainMinimum, domainMaximum};
  const ZQRealRange visible = znFunctionView::XRange();
  return {visible.low, visible.high};
}

void znFunction::InvalidateAnchor() {
  // Only the flag drops; the last point stays in anchor, so readers must look at anchorValid
  // first.
  anchorValid = false;
}

std::unique_ptr<Graph> znFunction::MakeGraph() const {
  SymScalar variable, x, y;
  Components(variable, x, y);
  // For y = f(x) the parameter is the abscissa itself, so the x component is fetched but not used.
  return std::make_unique<SimpleGraph>(std::make_unique<SymScalarFunction>(y, variable));
}

std::unique_ptr<Graph> znFunction::MakeParametricGraph(const SymScalar& x, const SymScalar& y,
                                                       const SymScalar& variable) const {
  // The stored ends go in as they are, not through GetDomain(): the visible range does not stand
  // in here when the ends are equal.
  return std::make_unique<ParametricGraph>(std::make_unique<SymScalarFunction>(x, variable),
                                           std::make_unique<SymScalarFunction>(y, variable),
                                           domainMinimum, domainMaximum);
}

std::unique_ptr<Graph> znFunction::MakeParametricGraphAt(const SymScalar& x, const SymScalar& y,
                                                         const SymScalar& variable,
                                                         const SymScalar& driver,
                                                         const ZQReal& value) const {
  if (!IsPlainVariable(driver)) return nullptr;
  // The driver is replaced in both components before the graph is made, leaving the curve's own
  // variable to run. With x = a*cos(t), driver a and value 2, the graph samples 2*cos(t).
  return MakeParametricGraph(SubstituteDriver(x, driver, value), SubstituteDriver(y, driver, value),
                             variable);
}

// Tests the distance at both ends of the domain first, since the minimum search is used only when
// both are finite. Every false return leaves anchor and anchorValid as they were.
bool znFunction::ComputeClosestAnchor(const s_point& target) const {
  const auto [minimum, maximum] = GetDomain();
  const ZQReal tolerance = ZQReal(0.0005) * (maximum - minimum);
  SymScalar variable, x, y;
  Components(variable, x, y);
  const DistanceFromParametricCurveFunction distance(SymPoint(x, y), variable, target);
  const ZQReal atMinimum = distance.Evaluate(minimum);
  const ZQReal atMaximum = distance.Evaluate(maximum);
  if (!IsFiniteReal(atMinimum) || !IsFiniteReal(atMaximum)) {
    if (!IsFiniteReal(atMinimum) && !IsFiniteReal(atMaximum)) {
      // Defined at neither end: the curve object's own nearest point, when it has one.
      int flag = 0;
      if (!object_) return false;
      const s_point nearest = object_->nearest_point(target, flag);
      if (!IsFiniteReal(nearest.x) || !IsFiniteReal(nearest.y)) return false;
      anchor = nearest;
      anchorValid = true;
      return true;
    }
    // Just inside the edge of the part of the domain where the curve is defined, in the
    // coordinates of a function graph.
    const ZQRealRange defined = distance.FindDomainBoundary(minimum, maximum, tolerance);
    // Exactly one end is undefined here, and a low boundary away from the minimum tells that it is
    // the lower one. For y = sqrt(x) on -10 to 10 the tolerance is 0.01; a boundary found at 0
    // gives the anchor x = 0 and y = sqrt(0.01) = 0.1, since y is read one step inside.
    if (defined.low != minimum) {
      anchor = s_point(defined.low, y.ValueAt(variable, defined.low + tolerance));
    } else {
      anchor = s_point(defined.high, y.ValueAt(variable, defined.high - tolerance));
    }
    anchorValid = true;
    return true;
  }
  ZQReal t, f;
  GoldenSectionMinFinder finder(&distance, minimum, maximum, -1, tolerance);
  finder.FindMin(t, f);
  // An end of the domain can be the nearest point too: any finite best counts.
  if (!IsFiniteReal(t) || !IsFiniteReal(f)) return false;
  const auto at = [&](const ZQReal& p, const SymScalar& e) { return e.ValueAt(variable, p); };
  ZQReal px = at(t, x), py = at(t, y);
  // The parameter found may sit on a spot where a coordinate is not finite. One tolerance above is
  // tried, then one below, and x and y are always replaced together so that they belong to the
  // same parameter. The test at the top of the loop keeps the first good pair; the one after it
  // covers the last try.
  for (const ZQReal& shifted : {t + tolerance, t - tolerance}) {
    if (IsFiniteReal(px) && IsFiniteReal(py)) break;
    px = at(shifted, x);
    py = at(shifted, y);
  }
  if (!IsFiniteReal(px) || !IsFiniteReal(py)) return false;
  anchor = s_point(px, py);
  anchorValid = true;
  return true;
}
