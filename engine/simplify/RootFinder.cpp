// Root finding by bisection in a range: the function's domain there, a bracketing walk, then
// bisection.
#include "engine/simplify/RootFinder.h"

#include "engine/simplify/BisectionSearch.h"
#include "engine/simplify/RootBracketFinder.h"
#include "engine/simplify/ZQFunction.h"

int BisectionRootFinder::Find(ZQReal low, ZQReal high, ZQReal& root) {
  RootEvaluator evaluator(tolX, tolY);
  BisectionSearch search(low, high, function, &evaluator);
  const ZQReal endSize = abs(search.fa) > abs(search.fb) ? abs(search.fa) : abs(search.fb);
  const int status = search.Run();
  if (status != 2) return status;
  // Across a pole the values at the narrowed bracket outgrow those at its start; at a root
  // of a continuous function they shrink.
  if (!(abs(search.fm) <= endSize) && !(abs(search.fm) < tolY)) return 1;
  root = search.m;
  return 2;
}

int BisectionRootFinder::FindInRange(ZQReal& root) {
  ZQRealRange bracket(0, 1);
  if (FindBracket(bracket) != 2) return 1;
  return Find(bracket.low, bracket.high, root);
}

int BisectionRootFinder::FindBracket(ZQRealRange& bracket) {
  const ZQRealRange d = function->FindDomainBoundary(range.low, range.high, tolX);
  RootBracketFinder walker(function, d.low, d.high, (d.high - d.low) * ZQReal(0.02), tolX);
  while (walker.Step()) {
    if (walker.CheckBracket(bracket) != 2) continue;
    if (bracket.high <= d.high) return 2;
    // The last window may reach past the range: only its part inside counts, else a root
    // outside the range (and outside a sign restriction) would be reported.
    if (!(bracket.low < d.high)) return 1;
    const ZQReal fl = function->Evaluate(bracket.low), fh = function->Evaluate(d.high);
    if (!(fl * fh <= ZQReal(0))) return 1;
    bracket.high = d.high;
    return 2;
  }
  return 1;
}
