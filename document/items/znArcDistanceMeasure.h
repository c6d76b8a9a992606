// An arc-distance measure: the length of an arc as a named result, exact (evaluated in the
// background) or real (the numeric length, stored at every update).
#pragma once

#include "document/items/znArcDistance.h"
#include "document/items/znQuantityMeasure.h"

class znArcDistanceMeasure : public znQuantityMeasure<znArcDistance> {
 public:
  using znQuantityMeasure::znQuantityMeasure;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  bool GetSpecialFlag() override { return true; }
  // The numeric length of the arc object; 0 when it is gone.
  ZQReal ComputeNumericValue(figure_engine* engine) override;
  bool NeedsUpdate() override;

 protected:
  // The length the last update stored.
  SymExpression NumericValue() override;
  // Exact: the engine's exact length. Real: the numeric length, which every update stores.
  SymExpression ExactValue(SymFigureEngine& facade) override;
};
