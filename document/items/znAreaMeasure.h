// The area measure: the area of a circle, a polygon, a regular polygon or a central conic.
#pragma once

#include "document/items/znAreaPerimeterMeasure.h"

class znAreaMeasure : public znAreaPerimeterMeasure {
 public:
  znAreaMeasure(const znResultSettings& settings,
                std::shared_ptr<znResultGenerator::Manager> manager,
                std::shared_ptr<znBackgroundEvaluate::Handler> handler, const znItemHandle& shape,
                int mode, const znValuePtr& initial = nullptr)
      : znAreaPerimeterMeasure(settings, std::move(manager), std::move(handler), shape, mode,
                               initial) {}

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;
  // From the shape's numeric geometry; 0 for any other shape.
  ZQReal ComputeNumericValue(figure_engine* engine) override;

 protected:
  SymScalar ExactQuantity(SymFigureEngine& facade, gobject* object) const override;
};
