// The base of the function items drawn as (x(t), y(t)) over the stored domain: the parametric
// curve, the polar function and the locus.
#pragma once

#include "document/items/znFunction.h"

class znComponentCurve : public znFunction {
 public:
  using znFunction::znFunction;

  std::unique_ptr<Graph> MakeGraph() const override;
  std::unique_ptr<Graph> MakeGraphAtParameter(const SymScalar& driver,
                                              const ZQReal& value) const override;

 protected:
  // The parameter and the two coordinates drawn: the function's own components unless the item
  // keeps a form of its own.
  virtual void DrawnComponents(SymScalar& t, SymScalar& first, SymScalar& second) const {
    Components(t, first, second);
  }
};
