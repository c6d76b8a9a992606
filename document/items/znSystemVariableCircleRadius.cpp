// A hidden circle-radius item standing for a symbol the solver introduced for a circle's
// radius; made and read by the symbolic layer, never visited.
#include "document/items/znSystemVariableCircleRadius.h"

znSystemVariableCircleRadius::znSystemVariableCircleRadius(const znItemHandle& circle,
                                                           const SymScalar& symbol_)
    : znQuantitySystemVariable(circle), symbol(symbol_) {}

znResult znSystemVariableCircleRadius::GetValue() {
  return znResult(MakeValueObject(SymExpression(symbol)), znResult::kComplete);
}
