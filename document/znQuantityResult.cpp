// The results of the quantity measures.
#include "document/znQuantityResult.h"

#include "geometry/symbolic/SymFigureEngine.h"

// Produces the values and settings of the quantity measures. Mode 1 wraps the caller's numeric
// expression in a complete result that borrows the generator's name and settings; every other mode
// takes the generator's own result. Both ways set the value's angle mode.
znResult QuantityMeasureValue(znItemSymbolicResult& measure, int mode, const SymExpression& numeric,
                              bool angle) {
  if (mode != 1) {
    znResult result = measure.generator.GetResult(true);
    SetValueMode(result.GetValue(), angle);
    return result;
  }
  znResult result(MakeValueObject(numeric), znResult::kComplete);
  SetValueMode(result.GetValue(), angle);
  result.name = measure.generator.GetName();
  result.settings = measure.generator.GetResultSettings(true);
  return result;
}

znValuePtr QuantityExactValue(const SymExpression& value, bool angle) {
  // An empty expression gives null, so callers must test the pointer.
  if (value.IsEmpty()) return nullptr;
  znValuePtr object = MakeValueObject(value);
  SetValueMode(object, angle);
  return object;
}

SymFigureEngine* QuantityFacade(figure_engine* engine) {
  return dynamic_cast<SymFigureEngine*>(engine);
}

bool QuantityResultSettings(znItemSymbolicResult& measure, int mode, znResultSettings& settings) {
  // Only mode 0 passes true to the generator.
  settings = measure.generator.GetResultSettings(mode == 0);
  return true;
}
