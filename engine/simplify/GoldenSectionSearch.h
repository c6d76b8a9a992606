// Golden-section search over four points and the evaluators that steer it: optima, first contact
// with zero and one-sided asymptotes.
#pragma once

#include "engine/core/ZQReal.h"

class ZQFunction;
struct GoldenSectionSearch;

// Result codes as for the bisection: 0 continue, 1 failed, 2 found. Side 0 keeps [x0, x2],
// side 1 keeps [x1, x3]. Built on the caller's stack for one run.
class GoldenSectionEvaluator {
 public:
  virtual int Assess(const GoldenSectionSearch& search, int& side) = 0;

 protected:
  ~GoldenSectionEvaluator() = default;
};

// Maximises orientation * f (orientation -1 seeks a minimum).
class OptimumEvaluator : public GoldenSectionEvaluator {
 public:
  OptimumEvaluator(ZQReal tolerance_, int orientation_)
      : tolerance(tolerance_), orientation(orientation_ < 0 ? -1 : 1) {}
  int Assess(const GoldenSectionSearch& search, int& side) override;

  ZQReal tolerance;
  ZQReal orientation;
};

// Raises orientation * f towards zero: found when it gets within 1e-8 of zero, failed when the
// interval is below the tolerance first.
class SignChangeEvaluator : public GoldenSectionEvaluator {
 public:
  SignChangeEvaluator(ZQReal tolerance_, int orientation_)
      : tolerance(tolerance_), orientation(orientation_ < 0 ? -1 : 1) {}
  int Assess(const GoldenSectionSearch& search, int& side) override;

  ZQReal tolerance;
  ZQReal orientation;
};

// f runs to direction * infinity from one side; the curvature through the ends and the best
// point must keep growing, else there is no asymptote.
class OneSidedAsymptoteEvaluator : public GoldenSectionEvaluator {
 public:
  OneSidedAsymptoteEvaluator(ZQReal curvature_, ZQReal tolerance_, int direction_)
      : tolerance(tolerance_), curvature(curvature_), direction(direction_ < 0 ? -1 : 1) {}
  int Assess(const GoldenSectionSearch& search, int& side) override;

  ZQReal tolerance;
  ZQReal curvature;
  ZQReal direction;
};

// Increasing abscissas x0 < x1 < x2 < x3 and their values; each step keeps three points and
// computes one. The inner points divide by the rounded constants 0.61803 and 0.38197.
struct GoldenSectionSearch {
  GoldenSectionSearch(ZQReal a, ZQReal d, const ZQFunction* function_,
                      GoldenSectionEvaluator* evaluator_);
  GoldenSectionSearch(ZQReal a, ZQReal b, ZQReal d, const ZQFunction* function_,
                      GoldenSectionEvaluator* evaluator_);
  // The values at a, b and d are known; only the fourth point is evaluated.
  GoldenSectionSearch(ZQReal a, ZQReal b, ZQReal d, ZQReal fa, ZQReal fb, ZQReal fd,
                      const ZQFunction* function_, GoldenSectionEvaluator* evaluator_);

  int Step();
  // Steps until a nonzero code; fails with 1 past the step bound. Polls the cancel hook.
  int Run();
  void EvaluatePoint(int i);
  ZQReal X(int i) const { return x[i]; }
  ZQReal F(int i) const { return f[i]; }

  static constexpr int kMaxSteps = 3000;

  ZQReal x[4];
  ZQReal f[4];
  const ZQFunction* function;
  GoldenSectionEvaluator* evaluator;
};
