// Root finding by bisection in a range: the function's domain there, a bracketing walk, then
// bisection.
#pragma once

#include "engine/core/ZQReal.h"

class ZQFunction;

// Status codes: 2 found, 1 failed; the out root is written only on success.
class RootFinder {
 public:
  // The function is not owned.
  RootFinder(const ZQFunction* function_, ZQReal low, ZQReal high, ZQReal tolX_, ZQReal tolY_)
      : function(function_), tolX(tolX_), tolY(tolY_), range(low, high) {}
  virtual ~RootFinder() = default;

  virtual int Find(ZQReal low, ZQReal high, ZQReal& root) = 0;

  const ZQFunction* function;
  ZQReal tolX;
  ZQReal tolY;
  ZQRealRange range;
};

class BisectionRootFinder : public RootFinder {
 public:
  using RootFinder::RootFinder;

  // Bisection in [low, high]. A sign change that grows as the bracket narrows is a pole, not a
  // root, and fails.
  int Find(ZQReal low, ZQReal high, ZQReal& root) override;
  // Walks the defined part of the range for brackets and bisects each until one holds a root.
  int FindInRange(ZQReal& root);
  // The first bracket of that walk.
  int FindBracket(ZQRealRange& bracket);
};
