// A hidden direction item of a solver symbol.
#include "document/items/znSystemVariableDirection.h"

znSystemVariableDirection::znSystemVariableDirection(const znItemHandle& line,
                                                     const SymScalar& symbol_)
    : znQuantitySystemVariable(line, angle), symbol(symbol_) {}

// The value is built from the stored symbol at each call; the line is not asked for its direction,
// so no geometry is read.
znResult znSystemVariableDirection::GetValue() {
  return znResult(MakeValueObject(SymExpression(symbol)), znResult::kComplete);
}
