// The parametric curve item: (x(t), y(t)) over the stored domain of t.
#pragma once

#include "document/items/znFunction.h"

class znParametricCurve : public znFunction {
 public:
  using znFunction::znFunction;
  ~znParametricCurve() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;
  // The curve's point at the domain's start, or just inside where both components are defined.
  bool FindAnchorPoint(s_point& anchor) const override;
  std::unique_ptr<Graph> MakeGraph() const override;
  std::unique_ptr<Graph> MakeGraphAtParameter(const SymScalar& driver,
                                              const ZQReal& value) const override;
  int GetFunctionKind() const override { return kParametric; }
};
