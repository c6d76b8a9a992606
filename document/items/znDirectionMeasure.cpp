// A direction measure.
#include "document/items/znDirectionMeasure.h"

#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/items/znQuantityResult.h"
#include "geometry/symbolic/SymFigureEngine.h"

znDirectionMeasure::znDirectionMeasure(const znResultSettings& settings,
                                       std::shared_ptr<znResultGenerator::Manager> manager,
                                       std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                                       const znItemHandle& line, std::int32_t mode_,
                                       int resultMode_, const znValuePtr& initial)
    : znDirection(line, mode_),
      znItemSymbolicResult(std::move(manager), std::move(handler), settings) {
  resultMode = resultMode_;
  generator.evaluator.angle = IsAngleMode();
  if (::HasValue(initial)) {
    generator.evaluator.SetValueNow(initial);
    stale = false;
  }
}

void znDirectionMeasure::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitDirectionMeasure(*this, self);
}

bool znDirectionMeasure::GetResultSettings(znResultSettings& settings) {
  return QuantityResultSettings(*this, resultMode, settings);
}

bool znDirectionMeasure::SetResultSettings(const znResultSettings& settings) {
  generator.settings = settings;
  return true;
}

znResult znDirectionMeasure::GetValue() {
  const SymExpression numeric =
      resultMode == 1 ? SymExpression(SymScalar(ComputeNumericValue(nullptr))) : SymExpression();
  return QuantityMeasureValue(*this, resultMode, numeric, IsAngleMode());
}

ZQReal znDirectionMeasure::ComputeNumericValue(figure_engine*) {
  const auto line = AsPtr<znLine>(GetParent(0).lock());
  if (!line) return ZQReal(0);
  const s_vector d = line->GetDirection();
  // A d.x near 0 has an infinite reciprocal: a vertical line's slope is infinite, not an error.
  return IsAngleMode() ? d.angle() : d.y / d.x;
}

znValuePtr znDirectionMeasure::ComputeSymbolicValue(figure_engine* engine, bool& ok) {
  ok = false;
  const gobject_ptr object = GetLineGeometry();
  SymFigureEngine* facade = QuantityFacade(engine);
  if (!object || !facade) return nullptr;
  SymMeasurements measurements = facade->Measurements();
  const SymScalar value = IsAngleMode() ? measurements.symbolic_direction(object.Get(), false)
                                        : measurements.symbolic_slope(object.Get());
  const znValuePtr result = QuantityExactValue(SymExpression(value), IsAngleMode());
  ok = result != nullptr;
  return result;
}
