// The polar function item: r(θ) drawn as (r cos θ, r sin θ) over the stored domain of θ.
#pragma once

#include "document/items/znComponentCurve.h"

class znPolarFunction : public znComponentCurve {
 public:
  using znComponentCurve::znComponentCurve;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;
  // The curve's point at the middle of the domain, else its point nearest the origin.
  bool FindAnchorPoint(s_point& anchor) const override;
  int GetFunctionKind() const override { return kPolar; }
};
