// A distance measure: the distance between two items as a named result, exact (evaluated in
// the background) or real (a number from the solved figure).
#pragma once

#include "document/items/znDistance.h"
#include "document/items/znQuantityMeasure.h"

class znDistanceMeasure : public znQuantityMeasure<znDistance> {
 public:
  using znQuantityMeasure::znQuantityMeasure;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // The length between the two end points.
  ZQReal ComputeNumericValue(figure_engine* engine) override;

 protected:
  SymExpression ExactValue(SymFigureEngine& facade) override;
};
