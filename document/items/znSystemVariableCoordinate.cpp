// A hidden coordinate item of two solver symbols.
#include "document/items/znSystemVariableCoordinate.h"

// The point goes to the base as the item's parent, while the symbol pair stays here as the source
// of GetValue.
znSystemVariableCoordinate::znSystemVariableCoordinate(const znItemHandle& point,
                                                       const SymVector& symbols_)
    : znQuantitySystemVariable(point), symbols(symbols_) {}

znResult znSystemVariableCoordinate::GetValue() {
  return znResult(MakeValueObject(SymExpression(symbols)), znResult::kComplete);
}
