// An angle measure: one angle between two lines as a named result, exact or real; the exact
// value is taken again when a line turns over to its other side.
#pragma once

#include <cstdint>

#include "document/items/znAngle.h"
#include "document/items/znQuantityMeasure.h"

class znAngleMeasure : public znQuantityMeasure<znAngle> {
 public:
  using znQuantityMeasure::znQuantityMeasure;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  void OnQuadrantApplied() override { stale = true; }
  // The sector's angle from the applied frame, in [0, 2 pi).
  ZQReal ComputeNumericValue(figure_engine* engine) override;
  bool IsStale() override;

  // Whether a line's side factor differs from the one of the last exact value.
  bool HaveSidesChanged() const;

  std::int32_t sideSign0 = 0;
  std::int32_t sideSign1 = 0;

 protected:
  // The lines' side factors are kept with the value.
  SymExpression ExactValue(SymFigureEngine& facade) override;

 private:
  // The side factors of the two lines for the current quadrant; false without both lines.
  bool CurrentSides(int& s0, int& s1) const;
};
