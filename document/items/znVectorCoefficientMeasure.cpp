// The vector-coefficient measure.
#include "document/items/znVectorCoefficientMeasure.h"

#include <wx/intl.h>

#include "document/items/znLine.h"
#include "document/items/znQuantityResult.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymVector.h"

// Yields a vector item's two components, in mode 1 as the difference of its numeric end points,
// otherwise through the inherited evaluator. GetValue passes the numeric vector and the mode to
// QuantityMeasureValue, and GetValueExpression reads its value from there. ComputeSymbolicValue
// supplies the exact components from the engine. An initial value goes straight into the evaluator
// and clears the stale mark.
znVectorCoefficientMeasure::znVectorCoefficientMeasure(
    const znResultSettings& settings, std::shared_ptr<znResultGenerator::Manager> manager,
    std::shared_ptr<znBackgroundEvaluate::Handler> handler, const znItemHandle& vector, int mode,
    const znValuePtr& initial)
    : znVectorCoefficient(vector),
      znItemSymbolicResult(std::move(manager), std::move(handler), settings) {
  valueMode = mode;
  if (::HasValue(initial)) {
    generator.evaluator.SetValueNow(initial);
    stale = false;
  }
}

znVectorCoefficientMeasure::~znVectorCoefficientMeasure() = default;

wxString znVectorCoefficientMeasure::GetTypeName() const {
  return _("coefficient measure");
}

bool znVectorCoefficientMeasure::GetResultSettings(znResultSettings& settings) {
  return QuantityResultSettings(*this, valueMode, settings);
}

bool znVectorCoefficientMeasure::SetResultSettings(const znResultSettings& settings) {
  generator.settings = settings;
  return true;
}

SymExpression znVectorCoefficientMeasure::GetValueExpression(int index) const {
  // Both components travel in the single vector expression at index 0.
  if (index != 0) return SymExpression();
  const znResult result = const_cast<znVectorCoefficientMeasure*>(this)->GetValue();
  return ::HasValue(result.GetValue()) ? ::GetValueExpression(result.GetValue(), 0)
                                       : SymExpression();
}

znResult znVectorCoefficientMeasure::GetValue() {
  SymExpression numeric;
  if (valueMode == 1) {
    s_point first(0, 0), second(0, 0);
    const std::shared_ptr<znVector> vector = GetVector();
    // Both points are reset together: if only the first, say (3, 4), had been read, the difference
    // would otherwise be (-3, -4) instead of zero.
    if (!vector || !vector->GetFirstPoint(first) || !vector->GetSecondPoint(second))
      first = second = s_point(0, 0);
    // Ends (1, 2) and (4, 6) give (3, 4).
    const s_vector d = second - first;
    numeric = SymExpression(SymVector(SymScalar(d.x), SymScalar(d.y), false));
  }
  return QuantityMeasureValue(*this, valueMode, numeric, false);
}

znValuePtr znVectorCoefficientMeasure::ComputeSymbolicValue(figure_engine* engine, bool& ok) {
  // Cleared first, so each early return below reports failure.
  ok = false;
  const std::shared_ptr<znVector> vector = GetVector();
  const gobject_ptr object = vector ? vector->GetGeometry() : gobject_ptr();
  SymFigureEngine* facade = QuantityFacade(engine);
  if (!object || !facade) return nullptr;
  SymScalar x, y;
  facade->Measurements().symbolic_coordinates(object.Get(), x, y);
  // Both coordinates are needed; a scalar without a node cannot form the vector.
  if (!x.Node() || !y.Node()) return nullptr;
  const znValuePtr value = QuantityExactValue(SymExpression(SymVector(x, y, false)), false);
  ok = value != nullptr;
  return value;
}
