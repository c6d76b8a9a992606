// A coordinate measure: a point's coordinates as a named result, exact or real.
#pragma once

#include "document/items/znCoordinate.h"
#include "document/items/znQuantityMeasure.h"

class znCoordinateMeasure : public znQuantityMeasure<znCoordinate> {
 public:
  using znQuantityMeasure::znQuantityMeasure;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;

 protected:
  // The point's numeric position as a point value; the origin without a point.
  SymExpression NumericValue() override;
  SymExpression ExactValue(SymFigureEngine& facade) override;
};
