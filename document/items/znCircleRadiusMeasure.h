// A circle-radius measure: a circle's radius as a named result, exact or real.
#pragma once

#include "document/items/znCircleRadius.h"
#include "document/items/znQuantityMeasure.h"

class znCircleRadiusMeasure : public znQuantityMeasure<znCircleRadius> {
 public:
  using znQuantityMeasure::znQuantityMeasure;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // The distance between the radius's two ends.
  ZQReal ComputeNumericValue(figure_engine* engine) override;

 protected:
  SymExpression ExactValue(SymFigureEngine& facade) override;
};
