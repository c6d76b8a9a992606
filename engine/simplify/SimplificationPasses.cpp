// The simplification passes that the full substitute-and-simplify entry point runs.
#include "engine/simplify/SimplificationPasses.h"

SymScalar SimplifyByKind(const SymScalar& expression, bool, std::int32_t) {
  return expression;
}

SymScalar PartialSimplifyByKind(const SymScalar& expression, std::int32_t, std::int32_t, bool,
                                std::int32_t) {
  return expression;
}

SymScalar QuickSubstituteAndSimplify(const SymScalar& expression, bool) {
  return expression;
}
