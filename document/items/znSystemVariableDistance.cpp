// A hidden distance item of a solver symbol.
#include "document/items/znSystemVariableDistance.h"

znSystemVariableDistance::znSystemVariableDistance(const znItemHandle& parent0,
                                                   const znItemHandle& parent1,
                                                   const SymScalar& symbol_)
    : znQuantitySystemVariable(parent0, parent1), symbol(symbol_) {}

// The distance is never measured from the two parents: the stored symbol is wrapped as an
// expression and reported as complete at each call.
znResult znSystemVariableDistance::GetValue() {
  return znResult(MakeValueObject(SymExpression(symbol)), znResult::kComplete);
}
