// The walk that brackets a root: a sign change between window points, or a dip that touches zero.
#pragma once

#include "engine/core/ZQReal.h"
#include "engine/simplify/FunctionWalker.h"

// The step rule shared with the extremum walks: the middle value's distance from the chord
// of its neighbours, relative to the middle value; 1 (grow) below low, -1 (shrink) above high.
int RelativeChordAdvice(const ZQReal* f, ZQReal lowThreshold, ZQReal highThreshold);

class RootBracketFinder : public FunctionWalker {
 public:
  // In two-point mode; the tolerance is the root finder's x tolerance.
  RootBracketFinder(const ZQFunction* function, ZQReal lo, ZQReal hi, ZQReal step,
                    ZQReal tolerance_);

  int StepAdvice() const { return RelativeChordAdvice(f_, lowThreshold, highThreshold); }
  // Status 2 with the bracket written when the window holds a sign change or a dip towards
  // the axis that reaches it; else 1 and the bracket untouched. Called once per window, in
  // order: consecutive windows share an end point, and a dip whose lowest sample is that shared
  // point is looked for across the two windows.
  int CheckBracket(ZQRealRange& bracket);

  ZQReal tolerance;
  ZQReal lowThreshold;
  ZQReal highThreshold;

 protected:
  int Check() override { return StepAdvice(); }

 private:
  // The contact search over [a, d] for orientation -1 (a dip above the axis) or +1.
  int SearchContact(ZQReal a, ZQReal d, int orientation, ZQRealRange& bracket) const;
  int CheckShape(ZQReal ta, ZQReal fa, ZQReal fb, ZQReal fc, ZQReal td, ZQRealRange& bracket) const;

  bool hasPrevious_ = false;
  ZQReal previousT1_, previousF1_, previousT2_;
};
