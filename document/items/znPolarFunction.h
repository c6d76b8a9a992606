// The polar function item: r(θ) drawn as (r cos θ, r sin θ) over the stored domain of θ.
#pragma once

#include "document/items/znFunction.h"

class znPolarFunction : public znFunction {
 public:
  using znFunction::znFunction;
  ~znPolarFunction() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;
  // The curve's point at the middle of the domain, else its point nearest the origin.
  bool FindAnchorPoint(s_point& anchor) const override;
  std::unique_ptr<Graph> MakeGraph() const override;
  std::unique_ptr<Graph> MakeGraphAtParameter(const SymScalar& driver,
                                              const ZQReal& value) const override;
  int GetFunctionKind() const override { return kPolar; }
};
