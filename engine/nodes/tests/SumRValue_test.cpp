// Tests of sum nodes: canonical form, like terms, distribution and its guard, collection, common
// factors, sign, the split of multiples of pi and printing.
#include "engine/nodes/SumRValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/AlgebraException.h"
#include "engine/core/ZQBigInteger.h"
#include "engine/nodes/ArithmeticRValue.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVInfiniteNumber.h"
#include "engine/nodes/RVReal.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/HandleBits.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"
#include "engine/nodes/tests/support/Xorshift64.h"

namespace SumRValue_test {

using namespace algebra_test;

namespace {

class SumTest : public ::testing::Test {
 protected:
  SymScalar a = V(L"a", 0.4);
  SymScalar b = V(L"b", 1.3);
  SymScalar c = V(L"c", -0.6);
  SymScalar x = V(L"x", 1.7);
  SymScalar y = V(L"y", -0.9);
  SymScalar z = V(L"z", 0.25);
};

// Neighbours in canonical order and no two like terms side by side: the canonical form.
void ExpectCanonical(const SymScalar& sum) {
  ASSERT_EQ(sum.Node()->TypeCode(), CodeOf(NodeKind::Sum)) << Text(sum);
  const auto& terms = static_cast<const SumRValue*>(sum.Node())->Operands();
  EXPECT_GE(terms.Count(), 2);
  EXPECT_TRUE(terms.IsSorted(CanonicalComparison())) << Text(sum);
  SymScalarListIterator walk(terms);
  int numbers = 0;
  int index = 0;
  SymScalar previous(0);
  for (SymScalar* t = walk.First(); t; t = walk.Next(), ++index) {
    if (t->Node()->IsNumber()) {
      ++numbers;
      EXPECT_EQ(index, 0) << "the number comes first: " << Text(sum);
      EXPECT_FALSE(t->IsZero());
    }
    if (index > 0) {
      SymScalar restA(0), restB(0);
      previous.Node()->SplitNumericCoefficient(restA);
      t->Node()->SplitNumericCoefficient(restB);
      EXPECT_NE(restA.Compare(restB, CanonicalComparison()), CompareResult::Equal)
          << "like terms left apart in " << Text(sum);
    }
    previous = *t;
  }
  EXPECT_LE(numbers, 1);
}

TEST_F(SumTest, CanonicalFormsMergeLikeTermsAndPutTheNumberFirst) {
  struct Case {
    std::function<SymScalar()> build;
    const wchar_t* want;
  };
  const Case cases[] = {
      {[&] { return x + x; }, L"(x*2)"},
      {[&] { return Int(2) * x - Int(2) * x; }, L"0"},
      {[&] { return Int(3) + x + Int(2); }, L"(5+x)"},
      {[&] {
         return RawSum({a, RawSum({b, c})});
       },
       L"(a+b+c)"},
      {[&] {
         return RawSum({a, RawSum({b, a}), Int(2) * b});
       },
       L"((a*2)+(b*3))"},
      {[&] { return y * x + x * y + Int(2) * y + y + x; }, L"(x+(y*3)+(y*x*2))"},
      {[&] { return x * y * z + z * y * x + y; }, L"(y+(z*y*x*2))"},
      {[&] { return Int(3) * x * y + Int(5) * x * y; }, L"(y*x*8)"},
      {[&] { return Frac(1, 2) * x + Frac(1, 3) * x + Frac(1, 6); }, L"(1/6+(x*5/6))"},
      {[&] { return x - x + y - y; }, L"0"},
      {[&] { return RawSum({x}); }, L"x"},
      {[&] { return RawSum({}); }, L"0"},
      // A merge that makes a term which merges again: (x + x) + -(2x) in one list.
      {[&] {
         return RawSum({RawSum({x, x}), Int(-2) * x, y});
       },
       L"y"},
  };
  for (const Case& c0 : cases) {
    const SymScalar built = c0.build();
    const SymScalar normal = Deep(built);
    EXPECT_EQ(Text(normal), CEString(c0.want)) << Text(built);
    EXPECT_EQ(Text(Deep(normal)), Text(normal)) << "normalising twice changes nothing";
  }
}

TEST_F(SumTest, AnInfiniteTermAbsorbsTheSum) {
  const SymScalar sum = RawSum({x, SymScalar(new RVInfiniteNumber(1)), Int(3)});
  const SymScalar normal = Deep(sum);
  EXPECT_EQ(normal.Node()->TypeCode(), CodeOf(NodeKind::Infinite));
}

TEST_F(SumTest, RandomSumsNormaliseToTheCanonicalFormWithTheSameValue) {
  std::uint64_t r = 88172645463325252ULL;
  auto next = [&r] {
    r ^= r << 13;
    r ^= r >> 7;
    r ^= r << 17;
    return r;
  };
  const SymScalar vars[] = {x, y, z};
  for (int round = 0; round < 20; ++round) {
    SymScalarList terms;
    for (int t = 0; t < 40; ++t) {
      SymScalar term(static_cast<int>(next() % 7) - 3);
      for (const SymScalar& v : vars) term = term * pow(v, SymScalar(static_cast<int>(next() % 3)));
      terms.Append(term);
    }
    const SymScalar sum(new SumRValue(terms));
    const SymScalar normal = Deep(sum);
    if (normal.Node()->TypeCode() == CodeOf(NodeKind::Sum)) ExpectCanonical(normal);
    EXPECT_TRUE(AgreeAtRandomPoints(sum, normal, {x, y, z})) << Text(normal);
  }
}

TEST_F(SumTest, PrintsInParenthesesJoinedByPlusInEveryTarget) {
  const SymScalar sum = RawSum({a, b});
  const RValue& node = *sum.Node();
  const CEString want = L"(a+b)";
  EXPECT_EQ(node.PrintLinear(15), want);
  EXPECT_EQ(node.PrintMathematica(0), want);
  EXPECT_EQ(node.PrintJava(0), want);
  EXPECT_EQ(node.PrintC(), want);
  EXPECT_EQ(node.PrintCSharp(), want);
  EXPECT_EQ(node.PrintVB(0), want);
  EXPECT_EQ(node.PrintMaple(0), want);
  EXPECT_EQ(node.PrintMuPAD(0), want);
  EXPECT_EQ(node.PrintDerive(0), want);
  EXPECT_EQ(node.PrintMaxima(0), want);
  EXPECT_EQ(node.PrintNSpire(0), want);
}

TEST_F(SumTest, SignIsNeverPositive) {
  struct Case {
    int xSign;
    int want;
  };
  // x + 1: the integer 1 reports non-negative.
  const Case cases[] = {{3, 0}, {1, 1}, {2, 0}, {0, 0}};
  for (const Case& c0 : cases) {
    x.Node()->SetSignAssumption(c0.xSign);
    EXPECT_EQ(RawSum({x, Int(1)}).Node()->SignAssumption(), c0.want) << c0.xSign;
  }
  x.Node()->SetSignAssumption(2);
  y.Node()->SetSignAssumption(2);
  EXPECT_EQ(RawSum({x, y}).Node()->SignAssumption(), 2);
  EXPECT_EQ(RawSum({}).Node()->SignAssumption(), 1);
}

TEST_F(SumTest, SplitsOffMultiplesOfPi) {
  struct Case {
    std::function<SymScalar()> build;
    int code;
    const wchar_t* rest;
  };
  const Case cases[] = {
      {[&] { return x + Pi(); }, 2, L"x"},
      {[&] { return x + Int(2) * Pi(); }, 1, L"x"},
      {[&] { return x + Pi() / Int(2); }, 3, L"x"},
      {[&] { return x + Int(3) * Pi() / Int(2); }, 4, L"x"},
      {[&] { return x + y + Int(3) * Pi(); }, 2, L"(x+y)"},
      {[&] { return x + Pi() / Int(3); }, 0, nullptr},
  };
  for (const Case& c0 : cases) {
    const SymScalar sum = Deep(c0.build());
    int code = -1;
    const SymScalar rest = sum.Node()->SplitOffPiMultiple(code);
    EXPECT_EQ(code, c0.code) << Text(sum);
    if (c0.rest)
      EXPECT_EQ(Text(rest), CEString(c0.rest));
    else
      EXPECT_EQ(rest.Node(), sum.Node()) << "nothing split off: the sum itself";
  }
}

TEST_F(SumTest, CollectsTermsByPowerOfTheVariable) {
  const SymScalar sum = Deep(a * pow(x, Int(2)) + b * pow(x, Int(2)) + c);
  const SymScalar collected = sum.Node()->Collect(x);
  EXPECT_EQ(Text(collected), L"(c+((a+b)*(x)^(2)))");
  const SymScalar sum2 = Deep(a * x + b * pow(x, Int(2)) + Int(3) * x + c * pow(x, Int(2)) + y);
  const SymScalar collected2 = sum2.Node()->Collect(x);
  EXPECT_TRUE(AgreeAtRandomPoints(sum2, collected2, {a, b, c, x, y}));
  EXPECT_EQ(collected2.Node()->OperandCount(), 3) << Text(collected2);
}

TEST_F(SumTest, DistributionMultipliesOutEveryTerm) {
  const SymScalar sum = Deep(a + b);
  const SymScalar product = sum.Node()->DistributeTimes(Deep(c + x));
  EXPECT_EQ(product.Node()->OperandCount(), 4) << Text(product);
  EXPECT_TRUE(product.Node()->IsExpanded());
  EXPECT_TRUE(AgreeAtRandomPoints(product, (a + b) * (c + x), {a, b, c, x}));
}

// A sum of n distinct integers, unnormalised: the distribution guard counts its terms.
SymScalar IntegerSum(int n) {
  SymScalarList terms;
  for (int k = 1; k <= n; ++k) terms.Append(SymScalar(k));
  return SymScalar(new SumRValue(terms));
}

TEST_F(SumTest, DistributionStopsAbove20000Terms) {
  const SymScalar atLimit = IntegerSum(20000);
  SymScalar product(0);
  EXPECT_NO_THROW(product = atLimit.Node()->DistributeTimes(x));
  // The sum 1 + ... + 20000 times x.
  EXPECT_EQ(Text(product), L"(x*200010000)");
  const SymScalar aboveLimit = IntegerSum(20001);
  EXPECT_THROW(aboveLimit.Node()->DistributeTimes(x), AlgebraException);
}

TEST_F(SumTest, CancellingAgainstAProductDividesBothByTheCommonFactor) {
  // (4xy + 6x) against 2x·z: the common factor is 2x.
  struct Case {
    std::function<SymScalar()> a, b;
  };
  const Case cases[] = {
      {[&] { return Deep(Int(4) * x * y + Int(6) * x); }, [&] { return Deep(Int(2) * x * z); }},
      {[&] { return Deep(x * y + x * z); }, [&] { return Deep(x * pow(y, Int(2))); }},
      {[&] { return Deep(Int(3) * a + Int(9) * b); }, [&] { return Int(6); }},
  };
  for (const Case& c0 : cases) {
    const SymScalar original = c0.a();
    const SymScalar otherOriginal = c0.b();
    const CEString before = Text(original);
    SymScalar other = otherOriginal;
    SymScalar common(0);
    const SymScalar reduced = original.Node()->CancelCommonFactor(other, common, false);
    EXPECT_FALSE(common.IsOne()) << before;
    EXPECT_TRUE(AgreeAtRandomPoints(reduced * common, original, {a, b, x, y, z})) << before;
    EXPECT_TRUE(AgreeAtRandomPoints(other * common, otherOriginal, {a, b, x, y, z})) << before;
    EXPECT_EQ(Text(original), before) << "the input keeps its tree";
  }
}

TEST_F(SumTest, CommonDenominatorOfTheTerms) {
  const SymScalar sum = Deep(x / y + Int(1) / (Int(2) * y) + z);
  SymScalar numerator(0);
  SymScalar denominator(1);
  static_cast<const SumRValue*>(sum.Node())->ToCommonDenominator(numerator, denominator);
  EXPECT_TRUE(AgreeAtRandomPoints(numerator / denominator, sum, {x, y, z}));
  const SymScalar combined = sum.Node()->CombineOverCommonDenominator();
  EXPECT_TRUE(AgreeAtRandomPoints(combined, sum, {x, y, z}));
}

TEST_F(SumTest, ContentsOfTheTerms) {
  const SymScalar sum = Deep(Int(6) * x + Int(4) * y + Int(10));
  EXPECT_EQ(sum.Node()->IntegerContent().Compare(2), CompareResult::Equal);
  const SymScalar fractions = Deep(Frac(1, 6) * x + Frac(3, 4) * y);
  EXPECT_EQ(fractions.Node()->DenominatorContent().Compare(12), CompareResult::Equal);
}

TEST_F(SumTest, SplitsNegatedTerms) {
  const SymScalar sum = Deep(x - Int(3) * y + z - a);
  SymScalar plus(0), minus(0);
  static_cast<const SumRValue*>(sum.Node())->SplitNegatedTerms(plus, minus);
  EXPECT_TRUE(AgreeAtRandomPoints(plus - minus, sum, {a, x, y, z}));
  EXPECT_EQ(Text(minus), L"(a+(y*3))");
}

// The same trees on every run.
struct Seeded : test_random::Xorshift64 {
  explicit Seeded(std::uint64_t seed) : Xorshift64(seed * 2654435761u + 1) {}
};

// Unnormalised trees as the constructions build them: sums in sums, products with a leading -1,
// negated terms, numbers of every kind, shared subtrees.
SymScalar SeededTree(Seeded& random, const std::vector<SymScalar>& atoms, int depth) {
  const int pick = random.Below(depth > 0 ? 9 : 4);
  switch (pick) {
    case 0: return atoms[static_cast<std::size_t>(random.Below(static_cast<int>(atoms.size())))];
    case 1: return Int(random.Below(7) - 3);
    case 2: return Frac(random.Below(5) + 1, random.Below(4) + 2);
    case 3: return SymScalar(ZQReal(0.125 * (random.Below(17) - 8)));
    case 4: return -SeededTree(random, atoms, depth - 1);
    case 5: return RawProduct({Int(-1), SeededTree(random, atoms, depth - 1)});
    case 6: return SymScalar(new UMinusRValue(SeededTree(random, atoms, depth - 1)));
    default: {
      const int terms = 1 + random.Below(5);
      SymScalarList list;
      for (int k = 0; k < terms; ++k) list.Append(SeededTree(random, atoms, depth - 1));
      return SymScalar(new SumRValue(list));
    }
  }
}

// A sum negated by handing it its negated terms is the sum the copying road builds: the same
// stream, node for node, and the same value in every handle, bit for bit.
TEST_F(SumTest, NegatingTakesTheTermsAndBuildsTheTreeTheCopyBuilds) {
  const std::vector<SymScalar> atoms = {a, b, x, x * y, pow(z, Int(2)), a - b};
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    Seeded random(seed);
    const int terms = 1 + random.Below(6);
    SymScalarList list;
    for (int k = 0; k < terms; ++k) list.Append(SeededTree(random, atoms, 3));
    const SymScalar sum(new SumRValue(list));
    std::vector<SymScalar> negated;
    for (const bool takes : {true, false}) {
      SumRValue::SetNegationTakesTerms(takes);
      negated.push_back(-sum);
      negated.push_back(sum.Node()->Negate());
    }
    SumRValue::SetNegationTakesTerms(true);
    const std::vector<std::uint8_t> bytes = variable_test::StreamBytes(negated[2]);
    HandleBits plain;
    plain.Visit(negated[2]);
    for (std::size_t k : {0u, 1u, 3u}) {
      ASSERT_EQ(variable_test::StreamBytes(negated[k]), bytes) << seed << " " << Text(sum);
      HandleBits bits;
      bits.Visit(negated[k]);
      EXPECT_EQ(bits.bits, plain.bits) << seed << " " << Text(sum);
    }
    // The sum negated is a sum of as many terms, its value the negated value.
    ASSERT_EQ(negated[0].Node()->TypeCode(), CodeOf(NodeKind::Sum));
    EXPECT_EQ(static_cast<const SumRValue*>(negated[0].Node())->Operands().Count(), terms);
    EXPECT_EQ(negated[0].Value().value, -sum.Value().value) << seed;
  }
}

}  // namespace

}  // namespace SumRValue_test
