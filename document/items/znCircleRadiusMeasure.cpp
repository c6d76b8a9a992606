// A circle-radius measure: a circle's radius as a named result, exact or real.
#include "document/items/znCircleRadiusMeasure.h"

#include "geometry/symbolic/SymFigureEngine.h"

znCircleRadiusMeasure::znCircleRadiusMeasure(const znResultSettings& settings,
                                             std::shared_ptr<znResultGenerator::Manager> manager,
                                             std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                                             const znItemHandle& circle, int mode,
                                             const znValuePtr& initial)
    : znQuantityMeasure(settings, std::move(manager), std::move(handler), mode, false, initial,
                        circle) {}

ZQReal znCircleRadiusMeasure::ComputeNumericValue(figure_engine*) {
  return (GetEndPoint(1) - GetEndPoint(0)).length();
}

SymExpression znCircleRadiusMeasure::ExactValue(SymFigureEngine& facade) {
  const gobject_ptr circle = GetCircleGeometry();
  if (!circle) return SymExpression();
  return SymExpression(facade.Measurements().symbolic_radius(circle.Get()));
}
