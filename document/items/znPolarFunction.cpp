// The polar function item: r(θ) drawn as (r cos θ, r sin θ) over the stored domain of θ.
#include "document/items/znPolarFunction.h"

#include <wx/intl.h>

wxString znPolarFunction::GetTypeName() const {
  return _("polar function");
}

bool znPolarFunction::FindAnchorPoint(s_point& out) const {
  if (dragging) {
    if (anchorValid) out = anchor;
    return anchorValid;
  }
  SymScalar t, x, y;
  Components(t, x, y);
  const ZQReal middle = (domainMinimum + domainMaximum) / ZQReal(2);
  const ZQReal px = x.ValueAt(t, middle), py = y.ValueAt(t, middle);
  if (IsFiniteReal(px) && IsFiniteReal(py)) {
    anchor = s_point(px, py);
    anchorValid = true;
  } else if (!ComputeClosestAnchor(s_point(0, 0))) {
    return false;
  }
  out = anchor;
  return anchorValid;
}
