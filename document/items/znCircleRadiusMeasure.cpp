// A circle-radius measure: a circle's radius as a named result, exact or real.
#include "document/items/znCircleRadiusMeasure.h"

#include "document/items/znQuantityResult.h"
#include "geometry/symbolic/SymFigureEngine.h"

znCircleRadiusMeasure::znCircleRadiusMeasure(const znResultSettings& settings,
                                             std::shared_ptr<znResultGenerator::Manager> manager,
                                             std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                                             const znItemHandle& circle, int mode,
                                             const znValuePtr& initial)
    : znCircleRadius(circle),
      znItemSymbolicResult(std::move(manager), std::move(handler), settings) {
  resultMode = mode;
  if (::HasValue(initial)) {
    generator.evaluator.SetValueNow(initial);
    stale = false;
  }
}

void znCircleRadiusMeasure::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitCircleRadiusMeasure(*this, self);
}

bool znCircleRadiusMeasure::GetResultSettings(znResultSettings& settings) {
  return QuantityResultSettings(*this, resultMode, settings);
}

bool znCircleRadiusMeasure::SetResultSettings(const znResultSettings& settings) {
  generator.settings = settings;
  return true;
}

znResult znCircleRadiusMeasure::GetResult(int index) {
  return index <= 0 ? GetValue() : znResult();
}

znResult znCircleRadiusMeasure::GetValue() {
  const SymExpression numeric =
      resultMode == 1 ? SymExpression(SymScalar(ComputeNumericValue(nullptr))) : SymExpression();
  return QuantityMeasureValue(*this, resultMode, numeric, false);
}

ZQReal znCircleRadiusMeasure::ComputeNumericValue(figure_engine*) {
  return (GetEndPoint(1) - GetEndPoint(0)).length();
}

znValuePtr znCircleRadiusMeasure::ComputeSymbolicValue(figure_engine* engine, bool& ok) {
  ok = false;
  const gobject_ptr circle = GetCircleGeometry();
  SymFigureEngine* facade = QuantityFacade(engine);
  if (!circle || !facade) return nullptr;
  const znValuePtr value = QuantityExactValue(
      SymExpression(facade->Measurements().symbolic_radius(circle.Get())), false);
  ok = value != nullptr;
  return value;
}
