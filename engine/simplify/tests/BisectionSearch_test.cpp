// Tests of the bisection search and its domain-boundary, root and two-sided asymptote evaluators.
#include "engine/core/BisectionSearch.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/AlgebraCancel.h"
#include "support/NumericTestFunctions.h"

namespace {

TEST(BisectionSearch, TwoSidedAsymptoteAtTheFirstMidpoint) {
  LambdaFunction f([](ZQReal x) { return ZQReal(1) / x; });
  TwoSidedAsymptoteEvaluator evaluator(ZQReal(0.5), ZQReal(1e-3), 1);
  BisectionSearch search(ZQReal(-1), ZQReal(1), &f, &evaluator);
  EXPECT_EQ(search.Run(), 2);
  EXPECT_EQ(search.m.value, 0);
  EXPECT_EQ(f.Evaluations(), 3);
}

TEST(BisectionSearch, TwoSidedAsymptoteOffTheMidpoint) {
  // tan jumps from plus to minus infinity at pi/2 going right: direction -1.
  LambdaFunction f([](ZQReal x) { return tan(x); });
  const double a = 1.2, b = 2.3;
  TwoSidedAsymptoteEvaluator evaluator(f.Evaluate(ZQReal(b)) - f.Evaluate(ZQReal(a)), ZQReal(1e-7),
                                       -1);
  BisectionSearch search(ZQReal(a), ZQReal(b), &f, &evaluator);
  EXPECT_EQ(search.Run(), 2);
  EXPECT_NEAR(search.m.value, M_PI / 2, 2e-7);
}

TEST(BisectionSearch, SteepButContinuousIsNoAsymptote) {
  // atan(1000 x) changes by less and less across the narrowing bracket.
  LambdaFunction f([](ZQReal x) { return atan(ZQReal(1000) * x); });
  TwoSidedAsymptoteEvaluator evaluator(ZQReal(0), ZQReal(1e-9), 1);
  BisectionSearch search(ZQReal(-1), ZQReal(0.7), &f, &evaluator);
  EXPECT_EQ(search.Run(), 1);
}

TEST(BisectionSearch, DomainBoundaryConvergesFromEitherSideAndNeverFails) {
  LambdaFunction f([](ZQReal x) { return sqrt(x); });
  for (const double tolerance : {1e-2, 1e-6, 1e-10}) {
    DomainBoundaryEvaluator evaluator{ZQReal(tolerance)};
    BisectionSearch search(ZQReal(-1), ZQReal(3), &f, &evaluator);
    EXPECT_EQ(search.Run(), 2);
    EXPECT_TRUE(search.fa.IsIndeterminate());
    EXPECT_FALSE(search.fb.IsIndeterminate());
    EXPECT_LT(search.b.value - search.a.value, 2 * tolerance);
    EXPECT_LE(search.a.value, 1e-12);
    EXPECT_GE(search.b.value, -1e-12);
  }
}

TEST(BisectionSearch, ReversedBracketStopsAtOnce) {
  LambdaFunction f([](ZQReal x) { return x - ZQReal(0.3); });
  DomainBoundaryEvaluator boundary{ZQReal(1e-3)};
  BisectionSearch first(ZQReal(1), ZQReal(-1), &f, &boundary);
  EXPECT_EQ(first.Step(), 2);
  RootEvaluator root(ZQReal(1e-3), ZQReal(1e-12));
  BisectionSearch second(ZQReal(1), ZQReal(-1), &f, &root);
  EXPECT_EQ(second.Step(), 2);
}

struct RootCase {
  const char* name;
  LambdaFunction::Body f;
  double a, b, root;
  int want;
};

const RootCase kRoots[] = {
    {"x^2-2", [](ZQReal x) { return x * x - ZQReal(2); }, 0, 3, std::sqrt(2.0), 2},
    {"cos", [](ZQReal x) { return cos(x); }, 0, 3, M_PI / 2, 2},
    {"exp(x)-5", [](ZQReal x) { return exp(x) - ZQReal(5); }, -1, 4, std::log(5.0), 2},
    {"1e6 (x-1e-3)", [](ZQReal x) { return ZQReal(1e6) * (x - ZQReal(1e-3)); }, -1, 1, 1e-3, 2},
    {"midpoint undefined",
     [](ZQReal x) { return std::fabs(x.value) < 0.1 ? ZQReal(ZQReal::Indeterminate) : x; }, -1, 1,
     0, 1},
    {"midpoint infinite", [](ZQReal x) { return ZQReal(1) / x; }, -1, 1, 0, 1},
};

TEST(BisectionSearch, RootEvaluatorTable) {
  for (const auto& c : kRoots) {
    SCOPED_TRACE(c.name);
    LambdaFunction f(c.f);
    RootEvaluator evaluator(ZQReal(1e-10), ZQReal(1e-14));
    BisectionSearch search(ZQReal(c.a), ZQReal(c.b), &f, &evaluator);
    ASSERT_EQ(search.Run(), c.want);
    if (c.want == 2) {
      EXPECT_NEAR(search.m.value, c.root, 1e-9 * std::fmax(1, std::fabs(c.root)));
    }
  }
}

TEST(BisectionSearch, ZeroToleranceIsBoundedNotEndless) {
  LambdaFunction f([](ZQReal x) { return sqrt(x); });
  DomainBoundaryEvaluator evaluator{ZQReal(0)};
  BisectionSearch search(ZQReal(-1), ZQReal(3), &f, &evaluator);
  EXPECT_EQ(search.Run(), 1);
  EXPECT_LE(f.Evaluations(), BisectionSearch::kMaxSteps + 2);
}

class CancelAfter : public AlgebraCancel {
 public:
  explicit CancelAfter(int polls) : polls_(polls) {}
  bool ShouldCancel() override { return --polls_ < 0; }

 private:
  int polls_;
};

TEST(BisectionSearch, PollsTheCancelHook) {
  AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new CancelAfter(5)));
  LambdaFunction f([](ZQReal x) { return x; });
  RootEvaluator evaluator(ZQReal(1e-300), ZQReal(0));
  BisectionSearch search(ZQReal(-1), ZQReal(3), &f, &evaluator);
  EXPECT_THROW(search.Run(), AlgebraCancel::Exception);
  AlgebraCancel::ClearCanceller();
}

}  // namespace
