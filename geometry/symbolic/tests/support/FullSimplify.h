// Test support: an exact result judged after the background evaluation's full simplification.
#pragma once

#include <cstdint>

#include "engine/core/SimplifyOptions.h"
#include "engine/core/SymExpression.h"
#include "engine/core/SymExpressionScalar.h"
#include "engine/core/SymScalar.h"
#include "engine/core/SymScalarArithmetic.h"

namespace full_simplify {

// The five passes in turn, every intermediate variable substituted.
inline SymScalar Simplified(const SymScalar& e) {
  SimplifyOptions options;
  options.full = 1;
  SymExpression held(e);
  for (std::int32_t pass = 0; pass <= 4; ++pass) {
    options.pass = pass;
    held = held.FullSubstituteAndSimplify(options);
  }
  return held.Object()->AsScalar();
}

// The difference simplifies to 0.
inline bool SameExactly(const SymScalar& got, const SymScalar& want) {
  return Simplified(got - want).IsZero();
}

}  // namespace full_simplify
