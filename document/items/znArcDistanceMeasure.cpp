// An arc-distance measure: the length of an arc as a named result, exact (evaluated in the
// background) or real (the numeric length, stored at every update).
#include "document/items/znArcDistanceMeasure.h"

#include "document/items/znQuantityResult.h"
#include "geometry/symbolic/SymFigureEngine.h"

znArcDistanceMeasure::znArcDistanceMeasure(
    const znResultSettings& settings, std::shared_ptr<znResultGenerator::Manager> manager,
    std::shared_ptr<znBackgroundEvaluate::Handler> handler, const znItemHandle& startPoint,
    const znItemHandle& endPoint, const znItemHandle& arcItem, int mode, const znValuePtr& initial)
    : znArcDistance(startPoint, endPoint, arcItem),
      znItemSymbolicResult(std::move(manager), std::move(handler), settings) {
  resultMode = mode;
  if (::HasValue(initial)) {
    generator.evaluator.SetValueNow(initial);
    stale = false;
  }
}

void znArcDistanceMeasure::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitArcDistanceMeasure(*this, self);
}

bool znArcDistanceMeasure::GetResultSettings(znResultSettings& settings) {
  return QuantityResultSettings(*this, resultMode, settings);
}

bool znArcDistanceMeasure::SetResultSettings(const znResultSettings& settings) {
  generator.settings = settings;
  return true;
}

znResult znArcDistanceMeasure::GetResult(int index) {
  return index <= 0 ? GetValue() : znResult();
}

znResult znArcDistanceMeasure::GetValue() {
  // The real length is the one the last update stored.
  const SymExpression numeric =
      resultMode == 1 ? ::GetValueExpression(generator.evaluator.GetValue()) : SymExpression();
  return QuantityMeasureValue(*this, resultMode, numeric, false);
}

ZQReal znArcDistanceMeasure::ComputeNumericValue(figure_engine* engine) {
  const gobject_ptr object = GetArcGeometry();
  SymFigureEngine* facade = QuantityFacade(engine);
  if (!object || !facade) return ZQReal(0);
  return facade->Measurements().numeric_arc_length(object.Get());
}

znValuePtr znArcDistanceMeasure::ComputeSymbolicValue(figure_engine* engine, bool& ok) {
  ok = false;
  const gobject_ptr object = GetArcGeometry();
  SymFigureEngine* facade = QuantityFacade(engine);
  if (!object || !facade) return nullptr;
  const SymExpression value =
      resultMode == 1 ? SymExpression(SymScalar(ComputeNumericValue(engine)))
                      : SymExpression(facade->Measurements().symbolic_arc_length(object.Get()));
  const znValuePtr made = QuantityExactValue(value, false);
  ok = made != nullptr;
  return made;
}

bool znArcDistanceMeasure::NeedsUpdate() {
  // Real mode stores the numeric length at every update.
  return resultMode == 1 || znItemSymbolicResult::NeedsUpdate();
}
