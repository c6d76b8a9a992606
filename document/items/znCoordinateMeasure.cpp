// A coordinate measure.
#include "document/items/znCoordinateMeasure.h"

#include "document/items/znPoint.h"
#include "document/items/znQuantityResult.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymPoint.h"

znCoordinateMeasure::znCoordinateMeasure(const znResultSettings& settings,
                                         std::shared_ptr<znResultGenerator::Manager> manager,
                                         std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                                         const znItemHandle& point, int mode,
                                         const znValuePtr& initial)
    : znCoordinate(point), znItemSymbolicResult(std::move(manager), std::move(handler), settings) {
  resultMode = mode;
  if (::HasValue(initial)) {
    generator.evaluator.SetValueNow(initial);
    stale = false;
  }
}

void znCoordinateMeasure::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitCoordinateMeasure(*this, self);
}

bool znCoordinateMeasure::GetResultSettings(znResultSettings& settings) {
  return QuantityResultSettings(*this, resultMode, settings);
}

bool znCoordinateMeasure::SetResultSettings(const znResultSettings& settings) {
  generator.settings = settings;
  return true;
}

znResult znCoordinateMeasure::GetValue() {
  SymExpression numeric;
  if (resultMode == 1) {
    s_vector at(0, 0);
    const std::shared_ptr<znPoint> point = GetPoint();
    if (!point || !point->GetNumericPosition(at)) at = s_vector(0, 0);
    numeric = SymExpression(SymPoint(SymScalar(at.x), SymScalar(at.y)));
  }
  return QuantityMeasureValue(*this, resultMode, numeric, false);
}

znValuePtr znCoordinateMeasure::ComputeSymbolicValue(figure_engine* engine, bool& ok) {
  ok = false;
  const gobject_ptr object = GetPointGeometry();
  SymFigureEngine* facade = QuantityFacade(engine);
  if (!object || !facade) return nullptr;
  SymScalar x, y;
  facade->Measurements().symbolic_coordinates(object.Get(), x, y);
  if (!x.Node() || !y.Node()) return nullptr;
  const znValuePtr value = QuantityExactValue(SymExpression(SymPoint(x, y)), false);
  ok = value != nullptr;
  return value;
}
