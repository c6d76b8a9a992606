// The area measure: the area of a circle, a polygon, a regular polygon or a central conic.
#pragma once

#include "document/items/znAreaPerimeterMeasure.h"

class znAreaMeasure : public znAreaPerimeterMeasure {
 public:
  using znAreaPerimeterMeasure::znAreaPerimeterMeasure;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;
  // From the shape's numeric geometry; 0 for any other shape.
  ZQReal ComputeNumericValue(figure_engine* engine) override;

 protected:
  SymScalar ExactQuantity(SymFigureEngine& facade, gobject* object) const override;
};
