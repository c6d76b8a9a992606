// Tests of the exact sine and cosine table: every entry against the numeric value, and the
// angles that have no entry.
#include "engine/nodes/ExactTrigTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "engine/core/EvaluationStamp.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"

namespace ExactTrigTable_test {

using namespace algebra_test;

namespace {

constexpr double kPi = 3.141592653589793;

// The value of every node computed afresh, not the handles' caches.
double FreshValue(const SymScalar& e) {
  EvaluationStamp::Advance();
  return e.Node()->CurrentValue().value;
}

// A denominator in the table has an entry for every numerator in [0, 2q) prime to it; the built
// value and its deep normal form are the exact value.
TEST(ExactTrigTable, EveryEntryIsTheValueOfItsAngle) {
  int entries = 0;
  for (int q : {1, 2, 3, 4, 5, 6, 8, 10, 12}) {
    for (int p = 0; p < 2 * q; ++p) {
      const bool listed = std::gcd(p, q) == 1;
      const auto sp = static_cast<std::int16_t>(p);
      const auto sq = static_cast<std::int16_t>(q);
      SymScalar s;
      SymScalar c;
      ASSERT_EQ(ExactTrigTable::Sine(sp, sq, s), listed) << p << "/" << q;
      ASSERT_EQ(ExactTrigTable::Cosine(sp, sq, c), listed) << p << "/" << q;
      if (!listed) continue;
      ++entries;
      const double angle = p * kPi / q;
      EXPECT_NEAR(FreshValue(s), std::sin(angle), 1e-14) << "sin " << p << "/" << q;
      EXPECT_NEAR(FreshValue(c), std::cos(angle), 1e-14) << "cos " << p << "/" << q;
      const SymScalar sn = Deep(s);
      const SymScalar cn = Deep(c);
      EXPECT_NEAR(FreshValue(sn), std::sin(angle), 1e-14) << "sin " << p << "/" << q;
      EXPECT_NEAR(FreshValue(cn), std::cos(angle), 1e-14) << "cos " << p << "/" << q;
      // Exact: no function node and no real number stands in the value.
      for (const SymScalar* v : {&sn, &cn}) {
        EXPECT_FALSE(v->ContainsType(CodeOf(NodeKind::Sin))) << Text(*v);
        EXPECT_FALSE(v->ContainsType(CodeOf(NodeKind::Cos))) << Text(*v);
        EXPECT_FALSE(v->ContainsType(CodeOf(NodeKind::Real))) << Text(*v);
      }
    }
  }
  EXPECT_EQ(entries, 2 + 2 + 4 + 4 + 8 + 4 + 8 + 8 + 8);
}

TEST(ExactTrigTable, SimpleValuesAreExactNumbers) {
  struct Case {
    std::int16_t p, q;
    bool sine;
    int numerator, denominator;
  };
  const Case cases[] = {{1, 6, true, 1, 2},  {7, 6, true, -1, 2},  {11, 6, true, -1, 2},
                        {1, 3, false, 1, 2}, {2, 3, false, -1, 2}, {1, 2, true, 1, 1},
                        {3, 2, true, -1, 1}, {0, 1, true, 0, 1},   {1, 1, false, -1, 1},
                        {0, 1, false, 1, 1}, {3, 2, false, 0, 1}};
  for (const Case& c : cases) {
    SymScalar v;
    ASSERT_TRUE(c.sine ? ExactTrigTable::Sine(c.p, c.q, v) : ExactTrigTable::Cosine(c.p, c.q, v));
    const std::int32_t want =
        c.denominator == 1 ? CodeOf(NodeKind::Integer) : CodeOf(NodeKind::Rational);
    EXPECT_EQ(v.Node()->TypeCode(), want) << c.p << "/" << c.q;
    EXPECT_EQ(FreshValue(v), static_cast<double>(c.numerator) / c.denominator) << c.p << "/" << c.q;
  }
}

TEST(ExactTrigTable, AnglesWithoutAClosedFormHaveNoEntry) {
  SymScalar v;
  for (int q : {7, 9, 11, 13, 15, 16, 24, 30000})
    for (int p : {0, 1, 2, q - 1}) {
      EXPECT_FALSE(
          ExactTrigTable::Sine(static_cast<std::int16_t>(p), static_cast<std::int16_t>(q), v));
      EXPECT_FALSE(
          ExactTrigTable::Cosine(static_cast<std::int16_t>(p), static_cast<std::int16_t>(q), v));
    }
  // Out of the reduced range, or sharing a factor with the denominator.
  EXPECT_FALSE(ExactTrigTable::Sine(2, 1, v));
  EXPECT_FALSE(ExactTrigTable::Sine(-1, 6, v));
  EXPECT_FALSE(ExactTrigTable::Cosine(2, 4, v));
  EXPECT_FALSE(ExactTrigTable::Cosine(6, 12, v));
}

}  // namespace

}  // namespace ExactTrigTable_test
