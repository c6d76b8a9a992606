// The parametric curve item: (x(t), y(t)) over the stored domain of t.
#include "document/znParametricCurve.h"

#include <algorithm>

#include <wx/intl.h>

#include "engine/simplify/Graph.h"
#include "engine/simplify/SymScalarFunction.h"

// Builds the curve's graphs and its anchor point from two component expressions and their shared
// parameter, which Components fills in anew for each of them.
znParametricCurve::~znParametricCurve() = default;

void znParametricCurve::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitParametricCurve(*this, self);
}

wxString znParametricCurve::GetTypeName() const {
  return _("parametric curve");
}

std::unique_ptr<Graph> znParametricCurve::MakeGraph() const {
  SymScalar t, x, y;
  Components(t, x, y);
  return MakeParametricGraph(x, y, t);
}

std::unique_ptr<Graph> znParametricCurve::MakeGraphAtParameter(const SymScalar& driver,
                                                               const ZQReal& value) const {
  SymScalar t, x, y;
  Components(t, x, y);
  return MakeParametricGraphAt(x, y, t, driver, value);
}

bool znParametricCurve::FindAnchorPoint(s_point& out) const {
  // During a drag nothing is evaluated: the last stored anchor is handed out, or false with the
  // output untouched if there is none.
  if (dragging) {
    if (anchorValid) out = anchor;
    return anchorValid;
  }
  SymScalar t, x, y;
  Components(t, x, y);
  ZQReal px = x.ValueAt(t, domainMinimum), py = y.ValueAt(t, domainMinimum);
  if (!IsFiniteReal(px) || !IsFiniteReal(py)) {
    const auto [lo, hi] = GetDomain();
    // The search is accurate to 0.05% of the domain's width: over 0 to 10 the tolerance is 0.005.
    const ZQReal tolerance = ZQReal(0.0005) * (hi - lo);
    const SymScalarFunction fx(x, t), fy(y, t);
    const ZQRealRange dx = fx.FindDomainBoundary(lo, hi, tolerance);
    const ZQRealRange dy = fy.FindDomainBoundary(lo, hi, tolerance);
    // Both components are defined only from the later of the two lows. One tolerance more steps
    // off the boundary: lows 0 and 2 with tolerance 0.005 give 2.005.
    const ZQReal start = std::max(dx.low, dy.low) + tolerance;
    px = fx.Evaluate(start);
    py = fy.Evaluate(start);
  }
  anchor = s_point(px, py);
  anchorValid = true;
  out = anchor;
  return true;
}
