// The parametric curve item: (x(t), y(t)) over the stored domain of t.
#pragma once

#include "document/items/znComponentCurve.h"

class znParametricCurve : public znComponentCurve {
 public:
  using znComponentCurve::znComponentCurve;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;
  // The curve's point at the domain's start, or just inside where both components are defined.
  bool FindAnchorPoint(s_point& anchor) const override;
  int GetFunctionKind() const override { return kParametric; }
};
