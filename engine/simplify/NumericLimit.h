// Numeric one- and two-sided limits of a numeric function, by extrapolating halved steps.
#pragma once

#include <cstdint>

#include "engine/core/ZQReal.h"

class ZQFunction;

// The outcome of a limit: the value, and 2 when it can be trusted (a finite value at the point
// or a converged extrapolation), 1 when the computation failed.
struct LimitResult {
  ZQReal value;
  std::int32_t status = 1;
};

// Built on the stack for one computation; the function must outlive it.
struct NumericLimit {
  // Two one-sided limits count as one limit when they differ by at most this much relative to
  // the larger of 1 and their magnitudes; farther apart, the limit does not exist.
  static constexpr double kSidesAgree = 1e-4;

  // side: 0 both sides, -1 from below, +1 from above.
  NumericLimit(const ZQFunction* g, const ZQReal& point, std::int32_t fromSide)
      : function(g), x0(point), side(fromSide) {}

  // A finite value at the point is the limit; otherwise the one-sided limits, which for a
  // two-sided limit must converge to the same value (within kSidesAgree).
  LimitResult Value() const;
  // s is -1 or +1: steps from 1e-4 halved up to ten times, extrapolated to step 0 through the
  // last six points at most.
  LimitResult OneSidedLimit(std::int32_t s) const;

  const ZQFunction* function;
  ZQReal x0;
  std::int32_t side;
};
