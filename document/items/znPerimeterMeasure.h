// The perimeter measure: the perimeter of a circle, a polygon or a regular polygon.
#pragma once

#include "document/items/znAreaPerimeterMeasure.h"

class znPerimeterMeasure : public znAreaPerimeterMeasure {
 public:
  using znAreaPerimeterMeasure::znAreaPerimeterMeasure;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;
  // A polygon's side lengths added up, 2 pi r of a circle, n 2 r sin(pi / n) of a regular
  // polygon; 0 for any other shape or none.
  ZQReal ComputeNumericValue(figure_engine* engine) override;

 protected:
  SymScalar ExactQuantity(SymFigureEngine& facade, gobject* object) const override;
};
