// The measure role over each quantity that has one.
#include "document/items/znQuantityMeasure.h"

#include "document/items/znAngle.h"
#include "document/items/znArcDistance.h"
#include "document/items/znCircleRadius.h"
#include "document/items/znCoordinate.h"
#include "document/items/znDirection.h"
#include "document/items/znDistance.h"
#include "document/items/znQuantityResult.h"

// Implements the measure role's value in its two modes. GetValue computes a number on the spot in
// real mode and otherwise hands over the generator's result, while ComputeSymbolicValue turns the
// engine's exact expression into a value object. The angle flag set in the constructor is applied
// on both paths.
template <class Quantity, class... Parents>
bool znQuantityMeasure<Quantity, void(Parents...)>::GetResultSettings(znResultSettings& settings) {
  return QuantityResultSettings(*this, this->resultMode, settings);
}

template <class Quantity, class... Parents>
bool znQuantityMeasure<Quantity, void(Parents...)>::SetResultSettings(
    const znResultSettings& settings) {
  generator.settings = settings;
  return true;
}

template <class Quantity, class... Parents>
znResult znQuantityMeasure<Quantity, void(Parents...)>::GetValue() {
  // The number is computed only in real mode; in exact mode the empty expression is passed along
  // and QuantityMeasureValue ignores it.
  const SymExpression numeric = this->resultMode == 1 ? NumericValue() : SymExpression();
  return QuantityMeasureValue(*this, this->resultMode, numeric, generator.evaluator.angle);
}

template <class Quantity, class... Parents>
znValuePtr znQuantityMeasure<Quantity, void(Parents...)>::ComputeSymbolicValue(
    figure_engine* engine, bool& ok) {
  SymFigureEngine* facade = QuantityFacade(engine);
  // Null arises in two ways, an engine that is not a SymFigureEngine or an empty ExactValue, and
  // both end as ok being false.
  const znValuePtr value =
      facade ? QuantityExactValue(ExactValue(*facade), generator.evaluator.angle) : nullptr;
  ok = value != nullptr;
  return value;
}

template <class Quantity, class... Parents>
SymExpression znQuantityMeasure<Quantity, void(Parents...)>::NumericValue() {
  // The engine argument is null here, so a quantity's ComputeNumericValue must not depend on it.
  return SymExpression(SymScalar(ComputeNumericValue(nullptr)));
}

// The member bodies are visible only in this source file, so a quantity used with this template
// needs its own instantiation line here, or linking fails.
template class znQuantityMeasure<znAngle>;
template class znQuantityMeasure<znArcDistance>;
template class znQuantityMeasure<znCircleRadius>;
template class znQuantityMeasure<znCoordinate>;
template class znQuantityMeasure<znDirection>;
template class znQuantityMeasure<znDistance>;
