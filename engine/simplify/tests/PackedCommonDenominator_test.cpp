// Tests of sums brought over one denominator with the packed expansion: the numerators over 1
// expanded together give the tree that adding and expanding them one by one gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/tests/support/FunctionTestSupport.h"
#include "engine/nodes/tests/support/NumberNodes.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"
#include "engine/nodes/tests/support/Xorshift64.h"
#include "engine/simplify/PackedExpansion.h"
#include "engine/simplify/tests/support/UnsharedStream.h"

namespace packed_common_denominator_test {

using unshared_stream::StreamBytes;
using variable_test::UserVariable;

// The same sums on every run.
struct Random : test_random::Xorshift64 {
  explicit Random(std::uint64_t seed) : Xorshift64(seed * 0x9E3779B97F4A7C15ull + 7) {}
};

// A sum of polynomial terms, with now and then a quotient, a root or a float among them: the
// terms before and after such a term are expanded together, the term itself on its own. A pure
// sum has integer coefficients only, now and then a term and its negation.
SymScalar GeneratedSum(std::uint64_t seed, bool pure = false) {
  Random r(seed);
  const SymScalar atoms[] = {UserVariable(L"x", 0.3), UserVariable(L"y", 0.6),
                             UserVariable(L"z", 0.9)};
  const auto atom = [&] { return atoms[r.Below(3)]; };
  SymScalarList terms;
  const int count = 2 + r.Below(12);
  for (int i = 0; i < count; ++i) {
    SymScalar t = SymScalar(r.Below(9) - 4);
    // One draw a statement: the order in which arguments are evaluated is the compiler's.
    for (int k = 0; k < r.Below(4); ++k) {
      const SymScalar a = atom();
      t = t * pow(a, SymScalar(1 + r.Below(3)));
    }
    if (pure) {
      terms.Append(t);
      if (r.Below(4) == 0) terms.Append(SymScalar(-1) * t);
      continue;
    }
    switch (r.Below(9)) {
      case 0: t = t / (atom() + SymScalar(1)); break;
      case 1: t = t * pow(atom(), RatNode(1, 2)); break;
      case 2: t = t * RealNode(1.0); break;
      case 3: t = t * (atom() - SymScalar(2)); break;
      case 4: t = t * RatNode(2, 3); break;
      default: break;
    }
    terms.Append(t);
  }
  return SymScalar(new SumRValue(terms));
}

SymScalar OverCommonDenominator(std::uint64_t seed, bool packed, bool pure = false) {
  SetPackedExpansion(packed);
  const SymScalar sum = GeneratedSum(seed, pure);
  const SymScalar result =
      static_cast<const SumRValue&>(*sum.Node()).CombineOverCommonDenominator();
  SetPackedExpansion(true);
  return result;
}

TEST(PackedCommonDenominator, GivesTheTreeOfExpandingAfterEachTerm) {
  for (std::uint64_t seed = 1; seed <= 150; ++seed) {
    const SymScalar joint = OverCommonDenominator(seed, true);
    const SymScalar oneByOne = OverCommonDenominator(seed, false);
    EXPECT_EQ(joint.AsString(15), oneByOne.AsString(15)) << GeneratedSum(seed).AsString(15);
    EXPECT_EQ(joint.Compare(oneByOne, CanonicalComparison()), CompareResult::Equal);
    EXPECT_EQ(StreamBytes(joint), StreamBytes(oneByOne)) << joint.AsString(15);
  }
}

// Polynomials with integer coefficients skip the term-by-term reading: the same tree still.
TEST(PackedCommonDenominator, APolynomialIsItsOwnNumeratorAsTermByTerm) {
  for (std::uint64_t seed = 1; seed <= 150; ++seed) {
    const SymScalar joint = OverCommonDenominator(seed, true, true);
    const SymScalar oneByOne = OverCommonDenominator(seed, false, true);
    EXPECT_EQ(joint.AsString(15), oneByOne.AsString(15)) << GeneratedSum(seed, true).AsString(15);
    EXPECT_EQ(joint.Compare(oneByOne, CanonicalComparison()), CompareResult::Equal);
    EXPECT_EQ(StreamBytes(joint), StreamBytes(oneByOne)) << joint.AsString(15);
  }
}

// Integer monomials are taken as their own numerators, not simplified and split first: over the
// generated sums and over sums with function atoms, on the packed route and the literal one,
// the tree of simplifying every term.
TEST(PackedCommonDenominator, TakesIntegerMonomialsAsTheyAreAsWhenSimplified) {
  const SymScalar x = UserVariable(L"x", 0.3);
  const SymScalar y = UserVariable(L"y", 0.6);
  const SymScalar one(1);
  // Each sum as a list of terms, the monomials among them not normalised.
  const auto withAtoms = [&](int k) {
    const std::vector<std::vector<SymScalar>> sums = {
        {x * y * SymScalar(3), sin(x) / (x + one), SymScalar(-1) * pow(x, SymScalar(2))},
        {exp(x) * exp(y), pow(x, SymScalar(2)) * y, one / y, y * x},
        {pow(x + y + one, SymScalar(3)), SymScalar(-1) * x * abs(y), y * SymScalar(-2)},
        {x * x * SymScalar(2), y * x, cos(y) * pow(x, SymScalar(1) / SymScalar(2)), x * y},
    };
    SymScalarList terms;
    for (const SymScalar& t : sums[static_cast<std::size_t>(k)]) terms.Append(t);
    return SymScalar(new SumRValue(terms));
  };
  const auto combined = [&](int k, std::uint64_t seed, bool asTheyAre, bool packed) {
    SumRValue::SetIntegerMonomialsAsTheyAre(asTheyAre);
    SetPackedExpansion(packed);
    const SymScalar sum = k >= 0 ? withAtoms(k) : GeneratedSum(seed);
    const SymScalar result =
        static_cast<const SumRValue&>(*sum.Node()).CombineOverCommonDenominator();
    SetPackedExpansion(true);
    SumRValue::SetIntegerMonomialsAsTheyAre(true);
    return result;
  };
  for (const bool packed : {true, false}) {
    for (int k = -1; k < 4; ++k) {
      for (std::uint64_t seed = 1; seed <= (k < 0 ? 150u : 1u); ++seed) {
        const SymScalar taken = combined(k, seed, true, packed);
        const SymScalar simplified = combined(k, seed, false, packed);
        EXPECT_EQ(taken.AsString(15), simplified.AsString(15)) << k << " " << seed;
        EXPECT_EQ(taken.Compare(simplified, CanonicalComparison()), CompareResult::Equal);
      }
    }
  }
}

// Terms that multiply applications of user functions into integer monomials, as a multiplied-out
// power over one leaves them, are taken as their own numerators and expanded whole, as variables
// are: the same tree as simplifying and splitting each term, on the packed route and the literal
// one. Applications that normalisation rewrites (of a defined function, over an argument not in
// normal form) and sums holding quotients are among them.
TEST(PackedCommonDenominator, TakesMonomialsOverApplicationsAsWhenSimplified) {
  const SymScalar x = UserVariable(L"x", 0.3);
  const SymScalar y = UserVariable(L"y", 0.6);
  const SymScalar z = UserVariable(L"z", 0.9);
  const SymScalar one(1);
  const SymFunction f = function_test::Undefined(L"f");
  const SymFunction g = function_test::Undefined(L"g");
  const SymFunction square = function_test::Named(L"q", pow(x, SymScalar(2)), x);
  Random r(77);
  const auto sum = [&](int k) {
    const SymScalar fyz = function_test::Applied(f, (y + z).Node()->NormalizeDeep());
    const SymScalar gy = function_test::Applied(g, y);
    const SymScalar atoms[] = {x,
                               y,
                               fyz,
                               gy,
                               pow(gy, SymScalar(2)),
                               function_test::Applied(f, y + y),
                               function_test::Applied(square, y),
                               function_test::Applied(f, fyz)};
    SymScalarList terms;
    const int count = 2 + r.Below(8);
    for (int i = 0; i < count; ++i) {
      SymScalar t = SymScalar(r.Below(9) - 4);
      for (int n = r.Below(4); n > 0; --n) {
        const SymScalar a = atoms[r.Below(k < 8 ? 5 : 8)];
        t = t * pow(a, SymScalar(1 + r.Below(3)));
      }
      if (k % 5 == 4 && i == 0) t = t / (x + one);
      terms.Append(t);
    }
    return SymScalar(new SumRValue(terms));
  };
  const auto combined = [&](int k, bool inMonomials, bool packed) {
    r = Random(static_cast<std::uint64_t>(k) + 1);
    SumRValue::SetApplicationsInMonomials(inMonomials);
    SetPackedExpansion(packed);
    const SymScalar e = sum(k);
    const SymScalar result =
        static_cast<const SumRValue&>(*e.Node()).CombineOverCommonDenominator();
    SetPackedExpansion(true);
    SumRValue::SetApplicationsInMonomials(true);
    return result;
  };
  for (const bool packed : {true, false}) {
    for (int k = 0; k < 40; ++k) {
      const SymScalar taken = combined(k, true, packed);
      const SymScalar simplified = combined(k, false, packed);
      EXPECT_EQ(taken.AsString(15), simplified.AsString(15)) << k << (packed ? " packed" : "");
      EXPECT_EQ(taken.Compare(simplified, CanonicalComparison()), CompareResult::Equal) << k;
    }
  }
}

}  // namespace packed_common_denominator_test
