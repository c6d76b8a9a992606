// The global optimum of a function over an interval: local extremes found by a walk, refined by
// golden section, compared with the ends.
#pragma once

#include <cstdint>

#include "engine/core/ZQReal.h"
#include "engine/simplify/FunctionWalker.h"

class ZQFunction;

// Orientation o: the searches maximise o * f, so -1 seeks a minimum.

// The walk over the domain; its step rule is the root bracket finder's over its own thresholds.
class MinBracketFinder : public FunctionWalker {
 public:
  // In one-point mode.
  MinBracketFinder(const ZQFunction* function, ZQReal lo, ZQReal hi, std::int32_t orientation_,
                   ZQReal step, ZQReal lowThreshold_, ZQReal highThreshold_, ZQReal tolerance_);

  // 2 when the window's middle point is a strict local maximum of o * f, else 1.
  int IsBracket() const;

  ZQReal tolerance;
  ZQReal lowThreshold;
  ZQReal highThreshold;
  std::int32_t orientation;

 protected:
  int Check() override;
};

class MinFinder {
 public:
  // The function is not owned.
  MinFinder(const ZQFunction* function_, ZQReal lo, ZQReal hi, std::int32_t orientation_,
            ZQReal tolerance_)
      : function(function_), tolerance(tolerance_), range(lo, hi), orientation(orientation_) {}
  virtual ~MinFinder() = default;

  // The best of the refined local optima and the two ends of the defined part of the range,
  // always written; status 2 when an interior optimum was refined, else 1.
  int FindMin(ZQReal& x, ZQReal& f) const;
  // Refines the optimum bracketed by a < b < d.
  virtual int Refine(ZQReal a, ZQReal b, ZQReal d, ZQReal& x, ZQReal& f) const = 0;

  const ZQFunction* function;
  ZQReal tolerance;
  ZQRealRange range;
  std::int32_t orientation;
};

class GoldenSectionMinFinder : public MinFinder {
 public:
  using MinFinder::MinFinder;

  int Refine(ZQReal a, ZQReal b, ZQReal d, ZQReal& x, ZQReal& f) const override;
};
