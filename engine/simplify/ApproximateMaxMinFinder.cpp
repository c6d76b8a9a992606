// A quick estimate of a function's smallest and largest value that skips steep stretches, for plot
// scaling.
#include "engine/simplify/ApproximateMaxMinFinder.h"

#include <cmath>

#include "engine/simplify/RootBracketFinder.h"

ApproximateMaxMinFinder::ApproximateMaxMinFinder(const ZQFunction* function, ZQReal lo, ZQReal hi,
                                                 ZQReal step, ZQReal lowThreshold_,
                                                 ZQReal highThreshold_, ZQReal tolerance_)
    : FunctionWalker(function, lo, hi, step, false),
      tolerance(tolerance_),
      lowThreshold(lowThreshold_),
      highThreshold(highThreshold_) {}

int ApproximateMaxMinFinder::Check() {
  return RelativeChordAdvice(f_, lowThreshold, highThreshold);
}

void ApproximateMaxMinFinder::Run(ZQReal& min, ZQReal& max) {
  if (std::fabs(tolerance.value) < 1e-8) return;
  bool recorded = false;
  while (Step()) {
    const ZQReal dt = t_[1] - t_[0];
    if (abs(dt) < ZQReal(1e-8) || !f_[1].IsFinite()) continue;
    // Gentle: a slope of at most 100 from the first point to the middle one.
    if (!(abs((f_[1] - f_[0]) / dt) <= ZQReal(100))) continue;
    if (!recorded) {
      min = max = f_[1];
      recorded = true;
    } else if (f_[1] > max) {
      max = f_[1];
    } else if (f_[1] < min) {
      min = f_[1];
    }
  }
}
