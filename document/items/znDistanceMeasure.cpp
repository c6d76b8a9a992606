// A distance measure.
#include "document/items/znDistanceMeasure.h"

#include "document/items/znQuantityResult.h"
#include "geometry/symbolic/SymFigureEngine.h"

znDistanceMeasure::znDistanceMeasure(const znResultSettings& settings,
                                     std::shared_ptr<znResultGenerator::Manager> manager,
                                     std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                                     const znItemHandle& parent0, const znItemHandle& parent1,
                                     int mode, const znValuePtr& initial)
    : znDistance(parent0, parent1),
      znItemSymbolicResult(std::move(manager), std::move(handler), settings) {
  resultMode = mode;
  if (::HasValue(initial)) {
    generator.evaluator.SetValueNow(initial);
    stale = false;
  }
}

void znDistanceMeasure::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitDistanceMeasure(*this, self);
}

bool znDistanceMeasure::GetResultSettings(znResultSettings& settings) {
  return QuantityResultSettings(*this, resultMode, settings);
}

bool znDistanceMeasure::SetResultSettings(const znResultSettings& settings) {
  generator.settings = settings;
  return true;
}

znResult znDistanceMeasure::GetResult(int index) {
  return index <= 0 ? GetValue() : znResult();
}

znResult znDistanceMeasure::GetValue() {
  const SymExpression numeric =
      resultMode == 1 ? SymExpression(SymScalar(ComputeNumericValue(nullptr))) : SymExpression();
  return QuantityMeasureValue(*this, resultMode, numeric, false);
}

ZQReal znDistanceMeasure::ComputeNumericValue(figure_engine*) {
  return (GetEndPoint(1) - GetEndPoint(0)).length();
}

znValuePtr znDistanceMeasure::ComputeSymbolicValue(figure_engine* engine, bool& ok) {
  ok = false;
  const gobject_ptr a = GetParentGeometry(0), b = GetParentGeometry(1);
  SymFigureEngine* facade = QuantityFacade(engine);
  if (!a || !b || !facade) return nullptr;
  const znValuePtr value = QuantityExactValue(
      SymExpression(facade->Measurements().symbolic_distance(a.Get(), b.Get())), false);
  ok = value != nullptr;
  return value;
}
