// The base of the function items drawn as (x(t), y(t)) from their two components over the stored
// domain: the parametric curve and the polar function.
#pragma once

#include "document/items/znFunction.h"

class znComponentCurve : public znFunction {
 public:
  using znFunction::znFunction;

  std::unique_ptr<Graph> MakeGraph() const override;
  std::unique_ptr<Graph> MakeGraphAtParameter(const SymScalar& driver,
                                              const ZQReal& value) const override;
};
