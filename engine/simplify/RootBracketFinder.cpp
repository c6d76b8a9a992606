// The walk that brackets a root: a sign change between window points, or a dip that touches zero.
#include "engine/simplify/RootBracketFinder.h"

#include "engine/simplify/GoldenSectionSearch.h"

int RelativeChordAdvice(const ZQReal* f, ZQReal lowThreshold, ZQReal highThreshold) {
  const ZQReal q = abs(f[1] - (f[0] + f[2]) * ZQReal(0.5)) * abs(f[1]).Reciprocal();
  if (q < lowThreshold) return 1;
  if (q > highThreshold) return -1;
  return 0;
}

RootBracketFinder::RootBracketFinder(const ZQFunction* function, ZQReal lo, ZQReal hi,
                                     ZQReal step, ZQReal tolerance_)
    : FunctionWalker(function, lo, hi, step, true),
      tolerance(tolerance_),
      lowThreshold(0.01),
      highThreshold(0.1) {}

int RootBracketFinder::CheckBracket(ZQRealRange& bracket) const {
  const ZQReal zero(0);
  int orientation = 0;
  if (f_[0] > zero) {
    if (f_[1] < zero) {
      bracket = ZQRealRange(t_[0], t_[1]);
      return 2;
    }
    if (f_[2] < zero) {
      bracket = ZQRealRange(t_[1], t_[2]);
      return 2;
    }
    // A dip above the axis may touch it.
    if (f_[1] < f_[0] - ZQReal(1e-12) && f_[1] < f_[2] - ZQReal(1e-12)) orientation = -1;
  } else {
    if (f_[1] > zero) {
      bracket = ZQRealRange(t_[0], t_[1]);
      return 2;
    }
    if (f_[2] > zero) {
      bracket = ZQRealRange(t_[1], t_[2]);
      return 2;
    }
    // A peak or plateau at or below the axis may reach it.
    if (f_[1] > f_[0] - ZQReal(1e-8) && f_[1] > f_[2] - ZQReal(1e-8)) orientation = 1;
  }
  if (orientation == 0) return 1;
  SignChangeEvaluator evaluator(tolerance, orientation);
  GoldenSectionSearch search(t_[0], t_[2], function_, &evaluator);
  if (search.Run() != 2) return 1;
  bracket = ZQRealRange(t_[0], search.X(1));
  return 2;
}
