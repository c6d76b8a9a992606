// A quick estimate of a function's smallest and largest value that skips steep stretches, for plot
// scaling.
#pragma once

#include "engine/core/ZQReal.h"
#include "engine/simplify/FunctionWalker.h"

class ZQFunction;

// Values on stretches steeper than slope 100 are left out, so that a plot is not scaled by the
// values near an asymptote.
class ApproximateMaxMinFinder : public FunctionWalker {
 public:
  // In one-point mode; a tolerance below 1e-8 in magnitude makes Run do nothing.
  ApproximateMaxMinFinder(const ZQFunction* function, ZQReal lo, ZQReal hi, ZQReal step,
                          ZQReal lowThreshold_, ZQReal highThreshold_, ZQReal tolerance_);

  // min and max from the middle values of gentle windows, or kept as given when none qualifies.
  void Run(ZQReal& min, ZQReal& max);

  ZQReal tolerance;
  ZQReal lowThreshold;
  ZQReal highThreshold;

 protected:
  int Check() override;
};
