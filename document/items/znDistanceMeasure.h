// A distance measure: the distance between two items as a named result, exact (evaluated in
// the background) or real (a number from the solved figure).
#pragma once

#include "document/items/znDistance.h"
#include "document/items/znQuantityMeasure.h"

class znDistanceMeasure : public znQuantityMeasure<znDistance> {
 public:
  znDistanceMeasure(const znResultSettings& settings,
                    std::shared_ptr<znResultGenerator::Manager> manager,
                    std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                    const znItemHandle& parent0, const znItemHandle& parent1, int mode,
                    const znValuePtr& initial = nullptr);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // The length between the two end points.
  ZQReal ComputeNumericValue(figure_engine* engine) override;

 protected:
  SymExpression ExactValue(SymFigureEngine& facade) override;
};
