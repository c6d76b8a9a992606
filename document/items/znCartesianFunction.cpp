// The Cartesian function item: the graph of y = f(x) over its domain or the visible x-range,
// with its label's anchor on the curve and the extremum search over an interval.
#include "document/items/znCartesianFunction.h"

#include <algorithm>

#include <wx/intl.h>

#include "document/items/znFunctionView.h"
#include "engine/simplify/MinFinder.h"
#include "engine/simplify/ParametricGraph.h"
#include "engine/simplify/SimpleGraph.h"
#include "engine/simplify/SymScalarFunction.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/symbolic/SymGFunction.h"

// Graphs and the label's anchor both start from the components x(t) and y(t). MakeGraph and
// MakeGraphAtParameter meet in MakeGraphOf, which chooses a parametric graph or a simple one and,
// through GraphDomain, may overwrite the item's domain limits. GetNumericPosition reads those
// limits and moves the anchor, so these const methods do change the item's state. FindExtremum
// works on y(t) alone and touches neither.
znCartesianFunction::znCartesianFunction(const gobject_ptr& object, const ZQReal& minimum,
                                         const ZQReal& maximum)
    : znFunction(object, minimum, maximum) {}

znCartesianFunction::znCartesianFunction(const gobject_ptr& object)
    : znFunction(object, ZQReal(0), ZQReal(0)) {}

znCartesianFunction::~znCartesianFunction() = default;

wxString znCartesianFunction::GetTypeName() const {
  return _("cartesian function");
}

ZQRealRange znCartesianFunction::GraphDomain() const {
  auto* self = const_cast<znCartesianFunction*>(this);
  if (const auto* function = As<SymGFunction>(GetGeometry().Get())) {
    // An object without a domain of its own leaves the item's as it is.
    if (function->HasDomain()) {
      // Written back despite the const, so that GetNumericPosition later places the anchor within
      // the same limits the graph was made with.
      self->domainMinimum = function->DomainStart();
      self->domainMaximum = function->DomainEnd();
    }
  }
  return ZQRealRange(domainMinimum, domainMaximum);
}

std::unique_ptr<Graph> znCartesianFunction::MakeGraphOf(const SymScalar& x, const SymScalar& y,
                                                        const SymScalar& t) const {
  if (HasDomain()) {
    const ZQRealRange range = GraphDomain();
    return std::make_unique<FunctionAsParametricGraph>(std::make_unique<SymScalarFunction>(x, t),
                                                       std::make_unique<SymScalarFunction>(y, t),
                                                       range.low, range.high);
  }
  return std::make_unique<SimpleGraph>(std::make_unique<SymScalarFunction>(y, t));
}

std::unique_ptr<Graph> znCartesianFunction::MakeGraph() const {
  SymScalar t, x, y;
  Components(t, x, y);
  return MakeGraphOf(x, y, t);
}

std::unique_ptr<Graph> znCartesianFunction::MakeGraphAtParameter(const SymScalar& driver,
                                                                 const ZQReal& value) const {
  if (!IsPlainVariable(driver)) return nullptr;
  SymScalar t, x, y;
  Components(t, x, y);
  // The value replaces the driver in both components, while the limits still come from GraphDomain
  // as they are.
  return MakeGraphOf(SubstituteDriver(x, driver, value), SubstituteDriver(y, driver, value), t);
}

bool znCartesianFunction::GetNumericPosition(s_vector& at) const {
  SymScalar t, x, y;
  const bool defined = GetVariable(t) && GetFirstComponent(x) && GetSecondComponent(y);
  if (!HasDomain()) {
    if (anchorValid && !anchorFixed && defined) {
      // The anchor keeps its x and slides vertically: at x = 2, a change of the curve from t*t to
      // t*t + 1 takes it from (2, 4) to (2, 5).
      const ZQReal value = y.ValueAt(t, anchor.x);
      if (IsFiniteReal(anchor.x) && IsFiniteReal(value)) {
        anchor.y = value;
      } else {
        anchorValid = false;
      }
    }
    at = anchor;
    // An anchor lost or never set is sought again from the view's centre. The out point has
    // already received the old anchor, so it means nothing when the answer is false.
    if (!anchorValid && !anchorFixed && ComputeClosestAnchor(znFunctionView::Centre())) at = anchor;
    return anchorValid;
  }
  if (anchorFixed) {
    if (anchorValid) at = anchor;
    return anchorValid;
  }
  if (!defined) {
    // Without usable components the line y = 0 stands in, which puts the anchor on the x-axis.
    t = SymScalar(std::wstring(L"t"), ZQReal(0), false);
    x = t;
    y = SymScalar(0);
  }
  ZQReal x0 = x.ValueAt(t, domainMinimum), y0 = y.ValueAt(t, domainMinimum);
  // The anchor's x serves as the parameter and must lie strictly inside: over [0, 4] an anchor at
  // 3 stays there, while one at 4 or 7 returns to the lower limit.
  if (anchor.x > domainMinimum && anchor.x < domainMaximum) {
    x0 = x.ValueAt(t, anchor.x);
    y0 = y.ValueAt(t, anchor.x);
  }
  anchor = IsFiniteReal(x0) && IsFiniteReal(y0) ? s_point(x0, y0) : FirstDefinedPoint(t, x, y);
  anchorValid = true;
  at = anchor;
  return true;
}

bool znCartesianFunction::FindExtremum(s_point& point, const ZQReal& lo, const ZQReal& hi,
                                       bool minimum) const {
  SymScalar t, y;
  if (!GetVariable(t) || !GetSecondComponent(y)) return false;
  const std::int32_t direction = minimum ? -1 : 1;
  const SymScalarFunction f(y, t);
  const ZQReal tolerance = ZQReal(0.0005) * (hi - lo);
  const bool loDefined = IsFiniteReal(f.Evaluate(lo));
  const bool hiDefined = IsFiniteReal(f.Evaluate(hi));
  if (!loDefined || !hiDefined) {
    const ZQRealRange defined = f.FindDomainBoundary(lo, hi, tolerance);
    // No search runs here. For the square root of t over [-10, 10] the tolerance is 0.01, the edge
    // lies near 0 and the point is taken at about 0.01. An undefined lower end is handled before
    // an undefined upper one.
    const ZQReal at = !loDefined ? defined.low + tolerance : defined.high - tolerance;
    const ZQReal value = f.Evaluate(at);
    if (!IsFiniteReal(at) || !IsFiniteReal(value)) return false;
    point = s_point(at, value);
    return true;
  }
  const GoldenSectionMinFinder finder(&f, lo, hi, direction, tolerance);
  ZQReal x, value;
  // Any status but 2 counts as failure and leaves the caller's point untouched.
  if (finder.FindMin(x, value) != 2) return false;
  point = s_point(x, value);
  return true;
}
