// The parametric curve item: (x(t), y(t)) over the stored domain of t.
#include "document/items/znParametricCurve.h"

#include <algorithm>

#include <wx/intl.h>

#include "engine/simplify/SymScalarFunction.h"

// Anchors a parametric curve at a point on it, and remembers that point for use during a drag.
wxString znParametricCurve::GetTypeName() const {
  return _("parametric curve");
}

bool znParametricCurve::FindAnchorPoint(s_point& out) const {
  // During a drag nothing is evaluated; with no remembered anchor, out stays untouched and the
  // answer is false.
  if (dragging) {
    if (anchorValid) out = anchor;
    return anchorValid;
  }
  SymScalar t, x, y;
  Components(t, x, y);
  ZQReal px = x.ValueAt(t, domainMinimum), py = y.ValueAt(t, domainMinimum);
  // One coordinate that is not finite is enough to reject the domain's start and search for
  // another point.
  anchor = IsFiniteReal(px) && IsFiniteReal(py) ? s_point(px, py) : FirstDefinedPoint(t, x, y);
  anchorValid = true;
  out = anchor;
  return true;
}
