// Tests of the golden-section search and its optimum, sign-change and one-sided asymptote
// evaluators.
#include "engine/simplify/GoldenSectionSearch.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/NumericTestFunctions.h"

namespace {

TEST(GoldenSectionSearch, InnerPointsUseTheRoundedConstants) {
  LambdaFunction f([](ZQReal x) { return x; });
  OptimumEvaluator evaluator(ZQReal(1e-6), 1);
  GoldenSectionSearch search(ZQReal(0), ZQReal(10), &f, &evaluator);
  EXPECT_DOUBLE_EQ(search.X(1).value, 3.8197);
  EXPECT_DOUBLE_EQ(search.X(2).value, 0.61803 * 3.8197 + 3.8197);
  EXPECT_EQ(f.Evaluations(), 4);
  GoldenSectionSearch known(ZQReal(0), ZQReal(2), ZQReal(10), ZQReal(0), ZQReal(2), ZQReal(10), &f,
                            &evaluator);
  EXPECT_EQ(f.Evaluations(), 5);
  EXPECT_DOUBLE_EQ(known.X(2).value, 0.61803 * 2 + 0.38197 * 10);
}

struct OptimumCase {
  const char* name;
  LambdaFunction::Body f;
  double a, d;
  int orientation;
  double want;
};

const OptimumCase kOptima[] = {
    {"min (x-2)^2", [](ZQReal x) { return (x - ZQReal(2)) * (x - ZQReal(2)); }, 0, 5, -1, 2},
    {"max sin", [](ZQReal x) { return sin(x); }, 0, 3, 1, M_PI / 2},
    {"min x log x", [](ZQReal x) { return x * log(x); }, 0.01, 1, -1, std::exp(-1.0)},
    {"max at scale", [](ZQReal x) { return -(x - ZQReal(3e5)) * (x - ZQReal(3e5)); }, 0, 1e6, 1,
     3e5},
};

TEST(GoldenSectionSearch, OptimumEvaluatorConverges) {
  for (const auto& c : kOptima) {
    SCOPED_TRACE(c.name);
    LambdaFunction f(c.f);
    const double tolerance = 1e-7 * (c.d - c.a);
    OptimumEvaluator evaluator(ZQReal(tolerance), c.orientation);
    GoldenSectionSearch search(ZQReal(c.a), ZQReal(c.d), &f, &evaluator);
    ASSERT_EQ(search.Run(), 2);
    EXPECT_NEAR(search.X(1).value, c.want, 1e-4 * (c.d - c.a));
  }
}

TEST(GoldenSectionSearch, SignChangeFindsAContactOrFails) {
  // -(x-1)^2 touches zero at 1.
  LambdaFunction touching([](ZQReal x) { return -(x - ZQReal(1)) * (x - ZQReal(1)); });
  SignChangeEvaluator reaches(ZQReal(1e-9), 1);
  GoldenSectionSearch found(ZQReal(0), ZQReal(3), &touching, &reaches);
  EXPECT_EQ(found.Run(), 2);
  // The better inner point is within 1e-8 of zero, so within 1e-4 of the contact.
  EXPECT_GT(std::fmax(found.F(1).value, found.F(2).value), -1e-8);
  EXPECT_NEAR(found.X(1).value, 1, 1e-3);

  // -(x-1)^2 - 1 never gets above -1.
  LambdaFunction below([](ZQReal x) { return -(x - ZQReal(1)) * (x - ZQReal(1)) - ZQReal(1); });
  SignChangeEvaluator never(ZQReal(1e-6), 1);
  GoldenSectionSearch missed(ZQReal(0), ZQReal(3), &below, &never);
  EXPECT_EQ(missed.Run(), 1);
  EXPECT_LT(missed.X(3).value - missed.X(0).value, 1e-5);
}

TEST(GoldenSectionSearch, OneSidedAsymptote) {
  // An infinite value at the favoured point is the asymptote.
  LambdaFunction blowsUp(
      [](ZQReal x) { return x.value > 0.3 && x.value < 0.4 ? ZQReal(ZQReal::PlusInfinity) : x; });
  OneSidedAsymptoteEvaluator reached(ZQReal(0), ZQReal(1e-9), 1);
  GoldenSectionSearch search(ZQReal(0), ZQReal(1), &blowsUp, &reached);
  EXPECT_EQ(search.Run(), 2);
  EXPECT_NEAR(search.X(1).value, 0.38197, 1e-12);

  // Where the curvature through the ends and the best point falls short of the last one, the
  // search gives up: 1/x^2 seen from [0.1, 1] bends the other way.
  LambdaFunction pole([](ZQReal x) { return ZQReal(1) / (x * x); });
  OneSidedAsymptoteEvaluator falling(ZQReal(0), ZQReal(1e-9), 1);
  GoldenSectionSearch none(ZQReal(0.1), ZQReal(1), &pole, &falling);
  EXPECT_EQ(none.Run(), 1);
}

TEST(GoldenSectionSearch, ZeroToleranceIsBounded) {
  LambdaFunction f([](ZQReal x) { return -(x * x); });
  OptimumEvaluator evaluator(ZQReal(0), 1);
  GoldenSectionSearch search(ZQReal(-1), ZQReal(1), &f, &evaluator);
  EXPECT_EQ(search.Run(), 1);
  EXPECT_LE(f.Evaluations(), GoldenSectionSearch::kMaxSteps + 4);
}

}  // namespace
