// A direction measure: a line's slope or direction angle as a named result, exact or real.
#pragma once

#include "document/items/znDirection.h"
#include "document/items/znQuantityMeasure.h"

class znDirectionMeasure : public znQuantityMeasure<znDirection> {
 public:
  using znQuantityMeasure::znQuantityMeasure;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // Slope dy/dx (infinite for a vertical line) or direction angle in [0, 2 pi).
  ZQReal ComputeNumericValue(figure_engine* engine) override;

 protected:
  SymExpression ExactValue(SymFigureEngine& facade) override;
};
