// Tests of the exact-value tables of the inverse circular functions.
#include "engine/nodes/SymScalarLookup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/EvaluationStamp.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"

namespace SymScalarLookup_test {

using namespace algebra_test;

namespace {

// Advancing the stamp starts a new generation, so CurrentValue computes the number again instead
// of returning one cached earlier.
double FreshValue(const SymScalar& e) {
  EvaluationStamp::Advance();
  return e.Node()->CurrentValue().value;
}

// A symbolic root, not a floating-point number; the tables hold exact keys, so a decimal would not
// serve as one.
SymScalar Root(int n) {
  return sqrt(Int(n));
}

// Each key, in the normal form a normalised argument has, finds the angle whose function it
// is; the angle is exact (pi times a rational).
TEST(SymScalarLookup, EveryKeyFindsItsAngle) {
  // The three lookups are distinct types, so each is wrapped in a callable of one signature and
  // paired with the library function that checks its angle.
  struct Case {
    std::function<bool(const SymScalar&, SymScalar&)> find;
    double (*function)(double);
    SymScalar key;
  };
  auto asinFind = [](const SymScalar& u, SymScalar& v) { return ASinSymScalarLookup().Find(u, v); };
  auto acosFind = [](const SymScalar& u, SymScalar& v) { return ACosSymScalarLookup().Find(u, v); };
  auto atanFind = [](const SymScalar& u, SymScalar& v) { return ATanSymScalarLookup().Find(u, v); };
  const Case cases[] = {
      {asinFind, std::asin, Int(1) / Root(2)}, {asinFind, std::asin, Root(3) / Int(2)},
      {acosFind, std::acos, Int(1) / Root(2)}, {acosFind, std::acos, Root(3) / Int(2)},
      {atanFind, std::atan, Int(1) / Root(3)}, {atanFind, std::atan, Root(3)},
      {atanFind, std::atan, Int(2) - Root(3)}, {atanFind, std::atan, Int(2) + Root(3)},
  };
  for (const Case& c : cases) {
    // Keys are found by their normalised form, so the argument is brought into that form before
    // the search.
    const SymScalar argument = Deep(c.key);
    SymScalar angle;
    ASSERT_TRUE(c.find(argument, angle)) << Text(argument);
    // The angle is checked numerically against the argument: 2 - sqrt(3) is about 0.2679, and its
    // arctangent is pi/12, about 0.2618.
    EXPECT_NEAR(FreshValue(angle), c.function(FreshValue(argument)), 1e-14) << Text(argument);
    // The numeric check alone would also accept a decimal approximation; this one requires pi to
    // appear in the result.
    EXPECT_TRUE(angle.ContainsType(CodeOf(NodeKind::Pi))) << Text(angle);
  }
}

TEST(SymScalarLookup, OtherArgumentsFindNothing) {
  // 7 is a marker that no lookup here would produce, so the last check shows whether a failed
  // search wrote to it.
  SymScalar angle(7);
  // 1/sqrt(3) is a key of the arctangent table only, and sqrt(2) below lies outside the range of a
  // cosine.
  EXPECT_FALSE(ASinSymScalarLookup().Find(Deep(Int(1) / Root(3)), angle));
  EXPECT_FALSE(ACosSymScalarLookup().Find(Deep(Root(2)), angle));
  EXPECT_FALSE(ATanSymScalarLookup().Find(Int(0), angle));
  EXPECT_FALSE(ATanSymScalarLookup().Find(V(L"x", 0.5773502691896258), angle))
      << "a variable holding 1/sqrt(3) is not the number";
  EXPECT_EQ(FreshValue(angle), 7.0) << "the out value is left alone";
}

// The tables the normalisers build for each lookup; a table of one's own shows the order.
TEST(SymScalarLookup, FirstMatchingEntryWinsAndBadIndexesAreIgnored) {
  class Twice : public SymScalarLookup {
   public:
    Twice() : SymScalarLookup(2) {
      // Indexes 0 and 1 fit a table of size 2 and hold the same key. Indexes 2 and -1 fall outside
      // and must change nothing, neither the stored entries nor the count.
      Set(0, Root(5), Int(1));
      Set(1, Root(5), Int(2));
      Set(2, Root(5), Int(3));
      Set(-1, Root(5), Int(4));
    }
  } table;
  EXPECT_EQ(table.Count(), 2);
  SymScalar value;
  ASSERT_TRUE(table.Find(Deep(Root(5)), value));
  // Entry 0 answers before entry 1, so the value is 1 and not 2.
  EXPECT_TRUE(value.IsOne());
  EXPECT_EQ(ASinSymScalarLookup().Count(), 2);
  EXPECT_EQ(ACosSymScalarLookup().Count(), 2);
  EXPECT_EQ(ATanSymScalarLookup().Count(), 4);
}

}  // namespace

}  // namespace SymScalarLookup_test
