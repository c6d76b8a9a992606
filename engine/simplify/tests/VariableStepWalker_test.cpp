// Tests of the variable-step walker's windows, step adaptation, bounds and of the function walker.
#include "engine/simplify/VariableStepWalker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/AlgebraCancel.h"
#include "engine/simplify/FunctionWalker.h"
#include "support/NumericTestFunctions.h"

namespace {

// A walker whose judgement is fixed, recording its windows.
class FixedAdviceWalker : public VariableStepWalker {
 public:
  FixedAdviceWalker(double lo, double hi, double step, bool twoPoint, int advice)
      : VariableStepWalker(ZQReal(lo), ZQReal(hi), ZQReal(step), twoPoint), advice_(advice) {
    PlaceFirstPoints();
  }
  int Check() override { return advice_; }
  void SetPoint(int i, ZQReal t) override {
    VariableStepWalker::SetPoint(i, t);
    ++computed;
  }
  int computed = 0;

 private:
  int advice_;
};

TEST(VariableStepWalker, TwoPointModeWindowsMoveByTwoPointsAtAFixedStep) {
  FixedAdviceWalker walker(0, 1, 0.25, true, 0);
  std::vector<double> starts;
  int windows = 0;
  while (walker.Step()) {
    EXPECT_NEAR(walker.T(1).value - walker.T(0).value, 0.25, 1e-15);
    EXPECT_NEAR(walker.T(2).value - walker.T(1).value, 0.25, 1e-15);
    starts.push_back(walker.T(0).value);
    ++windows;
  }
  // Without an owner setting state 1, each window starts at the last one's end.
  ASSERT_GE(starts.size(), 2u);
  EXPECT_EQ(starts[0], 0);
  EXPECT_EQ(starts[1], 0.5);
  EXPECT_EQ(windows, 2);
}

TEST(VariableStepWalker, OnePointModeStartsWithThreeComputedPoints) {
  LambdaFunction f([](ZQReal x) { return x * x; });
  FunctionWalker walker(&f, ZQReal(1), ZQReal(2), ZQReal(0.1), false);
  ASSERT_TRUE(walker.Step());
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(walker.T(i).value, 1 + 0.1 * i, 1e-15);
    EXPECT_NEAR(walker.F(i).value, std::pow(1 + 0.1 * i, 2), 1e-14);
  }
  ASSERT_TRUE(walker.Step());
  EXPECT_NEAR(walker.T(0).value, 1.1, 1e-15);
  int windows = 2;
  while (walker.Step()) ++windows;
  EXPECT_EQ(windows, 10);  // windows start at 1.0, 1.1, ..., 1.9, never past hi - 1e-8
  // Two points placed at construction, then one new point per window, the last one included.
  EXPECT_EQ(f.Evaluations(), 2 + 11);
}

TEST(VariableStepWalker, ShrinksToTheMinimumAndGrowsToTheMaximum) {
  FixedAdviceWalker coarse(0, 100, 1, true, -1);
  ASSERT_TRUE(coarse.Step());
  // 1 -> 0.5 -> ... until no longer above the minimum 0.1: 0.0625.
  EXPECT_DOUBLE_EQ(coarse.StepSize().value, 0.0625);
  ASSERT_TRUE(coarse.Step());
  EXPECT_DOUBLE_EQ(coarse.StepSize().value, 0.0625);

  FixedAdviceWalker fine(0, 1000, 1, true, 1);
  ASSERT_TRUE(fine.Step());
  EXPECT_DOUBLE_EQ(fine.StepSize().value, 8);  // 1, 2, 4 are below 5; 8 is not
  // Near the end the window would pass hi - 2h, so growth stops.
  FixedAdviceWalker shortWalk(0, 1.5, 1, true, 1);
  ASSERT_TRUE(shortWalk.Step());
  EXPECT_DOUBLE_EQ(shortWalk.StepSize().value, 1);
}

// Too fine until the step reaches 4, then too coarse: the growth to 4 is undone.
class OvershootWalker : public FunctionWalker {
 public:
  using FunctionWalker::FunctionWalker;
  int Check() override { return StepSize().value >= 4 ? -1 : 1; }
};

TEST(VariableStepWalker, AnOvershootingGrowthIsRestoredWithItsValues) {
  LambdaFunction f([](ZQReal x) { return ZQReal(3) * x + ZQReal(1); });
  OvershootWalker walker(&f, ZQReal(0), ZQReal(100), ZQReal(1), true);
  ASSERT_TRUE(walker.Step());
  EXPECT_DOUBLE_EQ(walker.StepSize().value, 2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(walker.T(i).value, 2.0 * i);
    EXPECT_DOUBLE_EQ(walker.F(i).value, 6.0 * i + 1);
  }
}

TEST(VariableStepWalker, UnusableRangesAndStepsWalkNothing) {
  const struct {
    double lo, hi, step;
  } kBad[] = {
      {0, 1, 0}, {0, 1, -0.1}, {0, 1, std::nan("")}, {0, INFINITY, 0.1}, {-1e300, 1, 1e-300}};
  for (const auto& c : kBad) {
    FixedAdviceWalker walker(c.lo, c.hi, c.step, true, 0);
    int windows = 0;
    while (walker.Step() && windows < 10) ++windows;
    EXPECT_LE(windows, 1) << c.lo << " " << c.hi << " " << c.step;
  }
  // Infinite kinds as ends.
  LambdaFunction f([](ZQReal x) { return x; });
  FunctionWalker open(&f, ZQReal(0), ZQReal(ZQReal::PlusInfinity), ZQReal(0.1), true);
  EXPECT_FALSE(open.Step());
}

TEST(VariableStepWalker, AStepLostAgainstTheParameterEndsTheWalk) {
  // At 1e17 a step of 1 does not move the parameter.
  FixedAdviceWalker walker(1e17, 2e17, 1, true, 0);
  int windows = 0;
  while (walker.Step()) ++windows;
  EXPECT_EQ(windows, 0);
}

TEST(VariableStepWalker, EveryWalkEndsWithinItsBoundOfWindows) {
  FixedAdviceWalker walker(0, 1e9, 1, true, 0);
  long windows = 0;
  while (walker.Step()) ++windows;
  EXPECT_EQ(windows, VariableStepWalker::kMaxSteps);
}

class CancelNow : public AlgebraCancel {
 public:
  bool ShouldCancel() override { return true; }
};

TEST(VariableStepWalker, PollsTheCancelHook) {
  AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new CancelNow));
  FixedAdviceWalker walker(0, 1, 0.1, true, 0);
  EXPECT_THROW(walker.Step(), AlgebraCancel::Exception);
  AlgebraCancel::ClearCanceller();
}

}  // namespace
