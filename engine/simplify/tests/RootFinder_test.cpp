// Tests of root finding in a range: domain, bracketing walk and bisection, and of the growing
// searches with sign restrictions.
#include "engine/simplify/RootFinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "engine/simplify/RootBracketFinder.h"
#include "engine/simplify/UnknownDomainRootFinder.h"
#include "support/NumericTestFunctions.h"

namespace {

ZQReal Undefined() {
  return ZQReal(ZQReal::Indeterminate);
}

struct RangeCase {
  const char* name;
  LambdaFunction::Body f;
  double lo, hi;
  int want;
  // Every root of f in [lo, hi]; a found root must be near one of them.
  std::vector<double> roots;
};

const RangeCase kInRange[] = {
    {"x^2-2", [](ZQReal x) { return x * x - ZQReal(2); }, 0, 3, 2, {std::sqrt(2.0)}},
    {"cubic",
     [](ZQReal x) { return (x - ZQReal(1)) * (x + ZQReal(2)) * (x - ZQReal(4)); },
     -5,
     6,
     2,
     {-2, 1, 4}},
    {"cos x - x", [](ZQReal x) { return cos(x) - x; }, -2, 2, 2, {0.7390851332151607}},
    {"touching (x-1)^2", [](ZQReal x) { return (x - ZQReal(1)) * (x - ZQReal(1)); }, -2, 3, 2, {1}},
    {"touching from below -(x-0.5)^2",
     [](ZQReal x) { return -(x - ZQReal(0.5)) * (x - ZQReal(0.5)); },
     -2,
     3,
     2,
     {0.5}},
    {"sqrt(x)-1 on part domain", [](ZQReal x) { return sqrt(x) - ZQReal(1); }, -5, 5, 2, {1}},
    {"log(x+3)", [](ZQReal x) { return log(x + ZQReal(3)); }, -10, 10, 2, {-2}},
    {"large scale x-7e5", [](ZQReal x) { return x - ZQReal(7e5); }, 0, 1e6, 2, {7e5}},
    {"tiny scale x-3e-10", [](ZQReal x) { return x - ZQReal(3e-10); }, 0, 1e-9, 2, {3e-10}},
    {"x^2+1 no root", [](ZQReal x) { return x * x + ZQReal(1); }, -1, 2, 1, {}},
    {"exp no root", [](ZQReal x) { return exp(x); }, -3, 3, 1, {}},
    {"1/x pole is no root", [](ZQReal x) { return ZQReal(1) / x; }, -1, 2, 1, {}},
    {"tan between poles finds 0 not pi/2", [](ZQReal x) { return tan(x); }, -1, 2, 2, {0}},
    {"root just past the range end", [](ZQReal x) { return x - ZQReal(10.5); }, 0, 10, 1, {}},
    {"root at the range end", [](ZQReal x) { return x - ZQReal(10); }, 0, 10, 2, {10}},
    {"touching (x-0.3)^2",
     [](ZQReal x) { return (x - ZQReal(0.3)) * (x - ZQReal(0.3)); },
     -2,
     3,
     2,
     {0.3}},
    {"tan past a pole finds 0", [](ZQReal x) { return tan(x); }, -2, 1, 2, {0}},
    {"undefined everywhere", [](ZQReal) { return Undefined(); }, -1, 1, 1, {}},
};

TEST(BisectionRootFinder, FindsKnownRootsInARange) {
  for (const auto& c : kInRange) {
    SCOPED_TRACE(c.name);
    LambdaFunction f(c.f);
    const double width = c.hi - c.lo;
    BisectionRootFinder finder(&f, ZQReal(c.lo), ZQReal(c.hi), ZQReal(1e-9 * width), ZQReal(1e-12));
    ZQReal root(12345);
    const int status = finder.FindInRange(root);
    ASSERT_EQ(status, c.want);
    if (status != 2) {
      EXPECT_EQ(root.value, 12345);  // written only on success
      continue;
    }
    double nearest = INFINITY;
    for (double r : c.roots) nearest = std::fmin(nearest, std::fabs(root.value - r));
    // Touching roots are found only to the square root of the value scale.
    EXPECT_LT(nearest, 1e-4 * width);
    EXPECT_LT(std::fabs(f.Evaluate(root).value), 1e-6 * std::fmax(1, width));
  }
}

TEST(BisectionRootFinder, BisectionInAGivenBracket) {
  LambdaFunction f([](ZQReal x) { return x * x - ZQReal(2); });
  BisectionRootFinder finder(&f, ZQReal(0), ZQReal(1), ZQReal(1e-12), ZQReal(1e-15));
  ZQReal root;
  ASSERT_EQ(finder.Find(ZQReal(1), ZQReal(2), root), 2);
  EXPECT_NEAR(root.value, std::sqrt(2.0), 1e-11);
}

TEST(RootBracketFinder, ADipAboveTheAxisWithoutContactIsNoBracket) {
  LambdaFunction f([](ZQReal x) { return x * x + ZQReal(1); });
  RootBracketFinder walker(&f, ZQReal(-1), ZQReal(2), ZQReal(0.06), ZQReal(1e-6));
  ZQRealRange bracket(7, 8);
  while (walker.Step()) EXPECT_EQ(walker.CheckBracket(bracket), 1);
  EXPECT_EQ(bracket.low.value, 7);
  EXPECT_EQ(bracket.high.value, 8);
}

TEST(UnknownDomainRootFinder, SignRestrictionsClipTheFirstRange) {
  LambdaFunction f([](ZQReal x) { return x * x + ZQReal(1); });
  const struct {
    std::int32_t mode;
    double lo, hi, wantLo, wantHi;
  } kClips[] = {{1, -4, 2, 0, 3},  {1, -1, 5, 0, 5},  {1, 1, 2, 1, 2},
                {2, -2, 4, -3, 0}, {2, -5, 1, -5, 0}, {0, -4, 2, -4, 2}};
  for (const auto& c : kClips) {
    UnknownDomainBisectionRootFinder finder(&f, ZQReal(c.lo), ZQReal(c.hi), ZQReal(1e-6),
                                            ZQReal(1e-9), 1, ZQReal(2), c.mode);
    finder.NextInterval();
    EXPECT_EQ(finder.range.low.value, c.wantLo) << c.mode << " " << c.lo << " " << c.hi;
    EXPECT_EQ(finder.range.high.value, c.wantHi) << c.mode << " " << c.lo << " " << c.hi;
  }
}

struct GrowingCase {
  const char* name;
  LambdaFunction::Body f;
  double lo, hi;
  std::int32_t count, mode;
  int want;
  double root;
};

const GrowingCase kGrowing[] = {
    {"root outside the first range", [](ZQReal x) { return x - ZQReal(10); }, -1, 1, 10, 0, 2, 10},
    {"non-negative root of x^2-9", [](ZQReal x) { return x * x - ZQReal(9); }, -4, 2, 5, 1, 2, 3},
    {"non-positive root of x^2-9", [](ZQReal x) { return x * x - ZQReal(9); }, -2, 4, 5, 2, 2, -3},
    {"non-negative: only root negative", [](ZQReal x) { return x + ZQReal(2); }, -3, 1, 3, 1, 1, 0},
    {"non-positive: only root positive", [](ZQReal x) { return x - ZQReal(2); }, -1, 3, 3, 2, 1, 0},
    {"[0, pi] whatever the range", [](ZQReal x) { return cos(x); }, 10, 20, 1, 3, 2, M_PI / 2},
    {"[0, pi] ignores roots outside", [](ZQReal x) { return x - ZQReal(5); }, 4, 6, 5, 3, 1, 0},
    {"count 0 searches nothing", [](ZQReal x) { return x; }, -1, 1, 0, 0, 1, 0},
    {"no root in any range", [](ZQReal x) { return x * x + ZQReal(1); }, -1, 1, 4, 0, 1, 0},
};

TEST(UnknownDomainRootFinder, GrowingRangesWithSignRestrictions) {
  for (const auto& c : kGrowing) {
    SCOPED_TRACE(c.name);
    LambdaFunction f(c.f);
    UnknownDomainBisectionRootFinder finder(&f, ZQReal(c.lo), ZQReal(c.hi), ZQReal(1e-10),
                                            ZQReal(1e-12), c.count, ZQReal(3), c.mode);
    ZQReal root(-777);
    ASSERT_EQ(finder.Run(root), c.want);
    if (c.want == 2) {
      EXPECT_NEAR(root.value, c.root, 1e-6);
      if (c.mode == 1) {
        EXPECT_GE(root.value, 0);
      }
      if (c.mode == 2) {
        EXPECT_LE(root.value, 0);
      }
    } else {
      EXPECT_EQ(root.value, -777);
    }
    if (c.count == 0 && c.mode != 3) {
      EXPECT_EQ(f.Evaluations(), 0);
    }
  }
}

TEST(UnknownDomainRootFinder, RangesAndTolerancesGrowAfterEachTry) {
  LambdaFunction f([](ZQReal x) { return x * x + ZQReal(1); });
  UnknownDomainBisectionRootFinder finder(&f, ZQReal(0), ZQReal(2), ZQReal(1e-6), ZQReal(1e-9), 2,
                                          ZQReal(3), 0);
  ZQReal root;
  EXPECT_EQ(finder.Run(root), 1);
  // [0, 2] -> [-2, 4] -> [-8, 10]; tolerances times 9.
  EXPECT_DOUBLE_EQ(finder.range.low.value, -8);
  EXPECT_DOUBLE_EQ(finder.range.high.value, 10);
  EXPECT_DOUBLE_EQ(finder.tolX.value, 9e-6);
}

TEST(BisectionRootFinder, GeneratedQuadraticsAtSeveralScales) {
  // a (x - r1)(x - r2) with r1, r2 in the range, at lengths from 1e-3 to 1e4 and value scales
  // from 1e-6 to 1e6; tolerances relative to the range.
  std::mt19937 random(20261217);
  std::uniform_real_distribution<double> unit(0, 1);
  for (const double length : {1e-3, 1.0, 1e4}) {
    for (const double a : {1e-6, 1.0, -1e6}) {
      for (int i = 0; i < 20; ++i) {
        const double centre = (unit(random) - 0.5) * 10 * length;
        const double lo = centre - length, hi = centre + length;
        const double r1 = lo + unit(random) * 2 * length, r2 = lo + unit(random) * 2 * length;
        LambdaFunction f([=](ZQReal x) { return ZQReal(a) * (x - ZQReal(r1)) * (x - ZQReal(r2)); });
        BisectionRootFinder finder(&f, ZQReal(lo), ZQReal(hi), ZQReal(1e-10 * length), ZQReal(0));
        ZQReal root;
        ASSERT_EQ(finder.FindInRange(root), 2) << length << " " << a << " " << r1 << " " << r2;
        const double miss = std::fmin(std::fabs(root.value - r1), std::fabs(root.value - r2));
        // A double root is found to the square root of the rounding of its values.
        const double allowed = std::fabs(r1 - r2) > 1e-3 * length ? 1e-8 * length : 1e-3 * length;
        EXPECT_LT(miss, allowed) << length << " " << a << " " << r1 << " " << r2;
      }
    }
  }
}

// The searches of a solve request (a range of 2 about its start, tolerances 1e-4, five tries
// widened by 10): a touching root is found to the tolerance, a pole across which the sign
// changes is no root, and the search goes on to the root beyond it.
struct SolveCase {
  const char* name;
  LambdaFunction::Body f;
  double start, root;
};

const SolveCase kSolveSearches[] = {
    {"(1+x^2)(x-2.83)^2",
     [](ZQReal x) { return (ZQReal(1) + x * x) * (x - ZQReal(2.83)) * (x - ZQReal(2.83)); }, 2,
     2.83},
    {"(1+x^2)(x+2.83)^2",
     [](ZQReal x) { return (ZQReal(1) + x * x) * (x + ZQReal(2.83)) * (x + ZQReal(2.83)); }, -2,
     -2.83},
    {"(x+3)^2", [](ZQReal x) { return (x + ZQReal(3)) * (x + ZQReal(3)); }, 1, -3},
    {"1/(x+0.66)-0.89, the pole -0.66 first",
     [](ZQReal x) { return ZQReal(1) / (x + ZQReal(0.66)) - ZQReal(0.89); }, -3.11,
     1 / 0.89 - 0.66},
    {"tan(x)+2.92, the pole -3 pi/2 first", [](ZQReal x) { return tan(x) + ZQReal(2.92); }, -3.54,
     -std::atan(2.92) - M_PI},
};

ZQReal SolveSearch(LambdaFunction& f, double start, ZQReal& root) {
  UnknownDomainBisectionRootFinder finder(&f, ZQReal(start - 1), ZQReal(start + 1), ZQReal(1e-4),
                                          ZQReal(1e-4), 5, ZQReal(10), 0);
  return ZQReal(finder.Run(root));
}

TEST(UnknownDomainRootFinder, TouchingRootsAreFoundAndPolesAreNoRoots) {
  for (const SolveCase& c : kSolveSearches) {
    LambdaFunction f(c.f);
    ZQReal root(-777);
    ASSERT_EQ(SolveSearch(f, c.start, root).value, 2) << c.name;
    EXPECT_NEAR(root.value, c.root, 2e-4) << c.name;
  }
  // Bisection over a range that holds the pole 1.42 before the root 1.42 + 2/3.
  LambdaFunction g([](ZQReal x) { return ZQReal(1) / (x - ZQReal(1.42)) - ZQReal(1.5); });
  BisectionRootFinder finder(&g, ZQReal(-2.42), ZQReal(4.09), ZQReal(1e-4), ZQReal(1e-4));
  ZQReal root;
  ASSERT_EQ(finder.FindInRange(root), 2);
  EXPECT_NEAR(root.value, 1.42 + 2.0 / 3.0, 1e-4);
}

// Random double roots c (x - r)^2 (1 + x^2/4), and random poles of a/(x - p) + b and of
// tan(x) + b next to the start (fixed seed): the roots are found to the tolerance, the poles
// never reported. The contact search takes a dip for a touching root once |f| is below 1e-8
// there, so the double roots are kept shallow enough to reach that within the tolerance.
TEST(UnknownDomainRootFinder, GeneratedTouchingRootsAndPoles) {
  std::mt19937 random(3408);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  int found = 0;
  for (int i = 0; i < 60; ++i) {
    const double sign = unit(random) < 0.5 ? -1 : 1;
    const double start = (unit(random) - 0.5) * 10;
    ZQReal root(-777);
    if (i % 3 == 0) {
      const double r = start + (unit(random) - 0.5) * 1.8;
      const double c = sign * (0.2 + 2 * unit(random)) / (1 + r * r / 4);
      LambdaFunction f([=](ZQReal x) {
        return ZQReal(c) * (x - ZQReal(r)) * (x - ZQReal(r)) * (ZQReal(1) + x * x * ZQReal(0.25));
      });
      ASSERT_EQ(SolveSearch(f, start, root).value, 2) << r << " " << c;
      EXPECT_NEAR(root.value, r, 2e-4) << r << " " << c;
      ++found;
      continue;
    }
    const double p = start + (unit(random) - 0.5) * 1.8;
    LambdaFunction::Body body;
    std::function<bool(double)> nearPole;
    if (i % 3 == 1) {
      const double a = sign * (0.5 + unit(random)), b = 0.2 + unit(random);
      body = [=](ZQReal x) { return ZQReal(a) / (x - ZQReal(p)) + ZQReal(b); };
      nearPole = [=](double x) { return std::fabs(x - p) < 1e-2; };
    } else {
      const double b = sign * (0.5 + 3 * unit(random));
      body = [=](ZQReal x) { return tan(x) + ZQReal(b); };
      nearPole = [](double x) {
        const double k = std::round(x / M_PI - 0.5);
        return std::fabs(x - (k + 0.5) * M_PI) < 1e-2;
      };
    }
    LambdaFunction f(body);
    if (SolveSearch(f, start, root).value != 2) continue;
    ++found;
    EXPECT_FALSE(nearPole(root.value)) << i << ": " << root.value;
    EXPECT_LT(std::fabs(f.Evaluate(root).value), 1e-2) << i << ": " << root.value;
  }
  EXPECT_GT(found, 50);
}

}  // namespace
