// The results of the quantity measures.
#include "document/items/znQuantityResult.h"

#include <bit>
#include <cstdint>

#include "engine/nodes/RVReal.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "geometry/symbolic/SymFigureEngine.h"

namespace znQuantityResult_cpp {

// The real constant an expression holds; false for any other expression.
bool HeldReal(const SymExpression& expression, ZQReal& number) {
  const auto* held = dynamic_cast<const SymExpressionScalar*>(expression.Object());
  const auto* real = held ? dynamic_cast<const RVReal*>(held->Scalar().Node()) : nullptr;
  if (!real) return false;
  number = real->Value();
  return true;
}

// Whether the value holds the very same number (bit for bit) with the same angle flag, so that
// it may be served again.
bool HoldsSameReal(const znValuePtr& value, const SymExpression& numeric, bool angle) {
  if (!value || value->IsAngle() != angle) return false;
  ZQReal held, wanted;
  if (!HeldReal(GetValueExpression(value), held) || !HeldReal(numeric, wanted)) return false;
  return held.kind == wanted.kind &&
         std::bit_cast<std::uint64_t>(held.value) == std::bit_cast<std::uint64_t>(wanted.value);
}

}  // namespace znQuantityResult_cpp

znResult QuantityMeasureValue(znItemSymbolicResult& measure, int mode, const SymExpression& numeric,
                              bool angle) {
  if (mode != 1) {
    znResult result = measure.generator.GetResult(true);
    SetValueMode(result.GetValue(), angle);
    return result;
  }
  znValuePtr& value = measure.realValue;
  if (!znQuantityResult_cpp::HoldsSameReal(value, numeric, angle)) {
    value = MakeValueObject(numeric);
    SetValueMode(value, angle);
  }
  znResult result(value, znResult::kComplete);
  result.name = measure.generator.GetName();
  result.settings = measure.generator.GetResultSettings(true);
  return result;
}

znValuePtr QuantityExactValue(const SymExpression& value, bool angle) {
  if (value.IsEmpty()) return nullptr;
  znValuePtr object = MakeValueObject(value);
  SetValueMode(object, angle);
  return object;
}

SymFigureEngine* QuantityFacade(figure_engine* engine) {
  return dynamic_cast<SymFigureEngine*>(engine);
}

bool QuantityResultSettings(znItemSymbolicResult& measure, int mode, znResultSettings& settings) {
  settings = measure.generator.GetResultSettings(mode == 0);
  return true;
}
