// A distance measure.
#include "document/items/znDistanceMeasure.h"

#include "geometry/symbolic/SymFigureEngine.h"

znDistanceMeasure::znDistanceMeasure(const znResultSettings& settings,
                                     std::shared_ptr<znResultGenerator::Manager> manager,
                                     std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                                     const znItemHandle& parent0, const znItemHandle& parent1,
                                     int mode, const znValuePtr& initial)
    : znQuantityMeasure(settings, std::move(manager), std::move(handler), mode, false, initial,
                        parent0, parent1) {}

ZQReal znDistanceMeasure::ComputeNumericValue(figure_engine*) {
  return (GetEndPoint(1) - GetEndPoint(0)).length();
}

SymExpression znDistanceMeasure::ExactValue(SymFigureEngine& facade) {
  const gobject_ptr a = GetParentGeometry(0), b = GetParentGeometry(1);
  if (!a || !b) return SymExpression();
  return SymExpression(facade.Measurements().symbolic_distance(a.Get(), b.Get()));
}
