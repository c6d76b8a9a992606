// Root finding over growing ranges for functions of unknown domain, with sign restrictions on the
// root.
#pragma once

#include <cstdint>

#include "engine/core/ZQReal.h"
#include "engine/simplify/RootFinder.h"

class ZQFunction;

// Tries the range clipped to the mode's sign restriction, then ranges widened about the same
// centre by step each time, the tolerances growing alike, until one try succeeds or count
// tries are spent. A finder serves one search: Run changes its range and tolerances.
class UnknownDomainRootFinder {
 public:
  // Modes: 0 no restriction, 1 roots >= 0, 2 roots <= 0, 3 only [0, pi].
  enum Mode : std::int32_t { kAnySign = 0, kNonNegative = 1, kNonPositive = 2, kZeroToPi = 3 };

  // The function is not owned.
  UnknownDomainRootFinder(const ZQFunction* function_, ZQReal low, ZQReal high, ZQReal tolX_,
                          ZQReal tolY_, std::int32_t count_, ZQReal step_, std::int32_t mode_)
      : function(function_),
        tolX(tolX_),
        tolY(tolY_),
        range(low, high),
        count(count_),
        step(step_),
        mode(mode_) {}
  virtual ~UnknownDomainRootFinder() = default;

  virtual int Find(ZQReal low, ZQReal high, ZQReal xTolerance, ZQReal yTolerance, ZQReal& root) = 0;

  // Status 2 with the root, else 1.
  int Run(ZQReal& root);
  // Clips the range to the sign restriction of modes 1 and 2.
  void NextInterval();

  const ZQFunction* function;
  ZQReal tolX;
  ZQReal tolY;
  ZQRealRange range;
  std::int32_t count;
  ZQReal step;
  std::int32_t mode;
};

class UnknownDomainBisectionRootFinder : public UnknownDomainRootFinder {
 public:
  UnknownDomainBisectionRootFinder(const ZQFunction* function_, ZQReal low, ZQReal high,
                                   ZQReal tolX_, ZQReal tolY_, std::int32_t count_, ZQReal step_,
                                   std::int32_t mode_);

  int Find(ZQReal low, ZQReal high, ZQReal xTolerance, ZQReal yTolerance, ZQReal& root) override;

  BisectionRootFinder finder;
};
