// Tests of the refresh of one derivation's part of a tree over parts an earlier walk refreshed.
#include "engine/simplify/ZQRealRefreshFunctional.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/HandleBits.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"
#include "engine/simplify/ZQRealReevaluateFunctional.h"
#include "engine/simplify/ZQRealRefreshRecord.h"

namespace {

using variable_test::IntermediateOf;
using variable_test::UserVariable;

// below = x² + 1 named, then above = sin(below)·y + below·x named over it: two derivations.
struct Chain {
  SymScalar x = UserVariable(L"x", 1.0);
  SymScalar y = UserVariable(L"y", 2.0);
  SymScalar below = IntermediateOf(L"b", x* x + SymScalar(1));
  SymScalar above = IntermediateOf(L"a", sin(below) * y + below * x);
  static double Above(double xv, double yv) {
    const double b = xv * xv + 1;
    return std::sin(b) * yv + b * xv;
  }
  const RVIntermediateVariable& Node(const SymScalar& iv) const {
    return *static_cast<const RVIntermediateVariable*>(iv.Node());
  }
};

auto Owning(const SymScalar& iv) {
  return [node = iv.Node()](const RValue& n) { return &n == node; };
}

TEST(ZQRealRefreshFunctional, EachWalkEntersOnlyItsOwnNamesAndEndsAsTheReevaluation) {
  Chain chain;
  chain.x.SetValue(ZQReal(0.5));
  chain.y.SetValue(ZQReal(-3.0));
  // The upper derivation alone: the lower name is taken at the value it holds, still x = 1's.
  SymScalar top = chain.above;
  ZQRealRefreshFunctional upper(Owning(chain.above));
  upper.Visit(top);
  EXPECT_NEAR(chain.Node(chain.below).Definition().Value().value, 2.0, 1e-15);
  const double stale = std::sin(2.0) * -3.0 + 2.0 * 0.5;
  EXPECT_NEAR(top.Value().value, stale, 1e-12);

  // In order, lower first: the values the re-evaluation of the whole tree gives, in every
  // definition and name variable.
  SymScalar bottom = chain.below;
  ZQRealRefreshFunctional(Owning(chain.below)).Visit(bottom);
  ZQRealRefreshFunctional(Owning(chain.above)).Visit(top);
  EXPECT_DOUBLE_EQ(top.Value().value, Chain::Above(0.5, -3.0));
  EXPECT_DOUBLE_EQ(chain.Node(chain.above).Definition().Value().value, Chain::Above(0.5, -3.0));
  EXPECT_DOUBLE_EQ(chain.Node(chain.above).NameVariable().Value().value, Chain::Above(0.5, -3.0));
  SymScalar whole = chain.above;
  ZQRealReevaluateFunctional().Visit(whole);
  EXPECT_DOUBLE_EQ(whole.Value().value, top.Value().value);
}

TEST(ZQRealRefreshFunctional, ABoundVariableKeepsItsOwnValue) {
  SymScalar t = UserVariable(L"t", 0.25);
  SymScalar expression = IntermediateOf(L"e", t * SymScalar(4));
  t.Node()->BindValue(SymScalar(3));
  ZQRealRefreshFunctional(Owning(expression)).Visit(expression);
  EXPECT_DOUBLE_EQ(expression.Value().value, 12.0);
  t.Node()->Unbind();
  EXPECT_DOUBLE_EQ(static_cast<const RVVariable*>(t.Node())->OwnValue().value, 0.25);
}

// The chain's two derivations, each walked once from its own root, and the walks' records.
struct RecordedChain {
  Chain chain;
  SymScalar bottom = chain.below, top = chain.above;
  ZQRealRefreshRecord records[2];
  const SymScalar* owners[2] = {&chain.below, &chain.above};
  SymScalar* roots[2] = {&bottom, &top};
  RecordedChain() {
    for (int i = 0; i < 2; ++i) {
      ZQRealRefreshFunctional walk(Owning(*owners[i]));
      walk.Visit(*roots[i]);
      records[i] = walk.TakeRecord();
    }
  }
};

std::vector<std::uint64_t> BitsOf(SymScalar root) {
  HandleBits bits;
  bits.Visit(root);
  return bits.bits;
}

// Both derivations recorded once, then replayed over new numbers: every handle ends with the
// bits a fresh walk of the same order gives, and a binding that changed the tree's path makes
// the replay refuse and store nothing.
TEST(ZQRealRefreshFunctional, ARecordedWalkReplaysToTheBitAndRefusesAChangedBinding) {
  RecordedChain recorded;
  auto& [chain, bottom, top, records, owners, roots] = recorded;
  for (int i = 0; i < 2; ++i) {
    ASSERT_FALSE(records[i].Empty());
    // The sums, products and numbers replay by folding slots, not by asking their nodes.
    EXPECT_GE(records[i].FlatSteps(), 3);
  }
  const double values[][2] = {{0.5, -3.0}, {1e-9, 4.25}, {-7.75, 1e6}, {0.1, 0.2}};
  for (const auto& v : values) {
    chain.x.SetValue(ZQReal(v[0]));
    chain.y.SetValue(ZQReal(v[1]));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(records[i].Replay(std::span(&roots[i], 1)));
    const std::vector<std::uint64_t> replayed = BitsOf(top);
    EXPECT_DOUBLE_EQ(top.Value().value, Chain::Above(v[0], v[1]));
    for (int i = 0; i < 2; ++i) ZQRealRefreshFunctional(Owning(*owners[i])).Visit(*roots[i]);
    EXPECT_EQ(replayed, BitsOf(top)) << v[0] << ", " << v[1];
  }
  // Infinite and indeterminate numbers fold by the operators' rules for them.
  const ZQReal odd[][2] = {{ZQReal(ZQReal::PlusInfinity), ZQReal(2.0)},
                           {ZQReal(ZQReal::MinusInfinity), ZQReal(0.5)},
                           {ZQReal(0.5), ZQReal(ZQReal::PlusInfinity)},
                           {ZQReal(ZQReal::Indeterminate), ZQReal(-1.0)}};
  for (const auto& v : odd) {
    chain.x.SetValue(v[0]);
    chain.y.SetValue(v[1]);
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(records[i].Replay(std::span(&roots[i], 1)));
    const std::vector<std::uint64_t> replayed = BitsOf(top);
    for (int i = 0; i < 2; ++i) ZQRealRefreshFunctional(Owning(*owners[i])).Visit(*roots[i]);
    EXPECT_EQ(replayed, BitsOf(top)) << v[0].kind << ", " << v[1].kind;
  }
  // Bound, y reads 3 through its binding: the upper walk now enters the binding.
  chain.y.Node()->BindValue(SymScalar(3));
  chain.x.SetValue(ZQReal(2.0));
  ASSERT_TRUE(records[0].Replay(std::span(&roots[0], 1)));
  const std::vector<std::uint64_t> before = BitsOf(top);
  EXPECT_FALSE(records[1].Replay(std::span(&roots[1], 1)));
  EXPECT_EQ(before, BitsOf(top));
  ZQRealRefreshFunctional(Owning(chain.above)).Visit(top);
  EXPECT_DOUBLE_EQ(top.Value().value, std::sin(5.0) * 3 + 5.0 * 2);
  chain.y.Node()->Unbind();
}

// A record packs its arrays into one block: a copy, a copy assigned over another record and
// a moved record replay as the record they came from, and a moved-from one is empty.
TEST(ZQRealRefreshFunctional, ACopiedOrMovedRecordReplaysAsItsOriginal) {
  RecordedChain recorded;
  auto& [chain, bottom, top, records, owners, roots] = recorded;
  ZQRealRefreshRecord copied(records[1]);
  ZQRealRefreshRecord assigned = records[0];
  assigned = records[1];
  ZQRealRefreshRecord source(records[1]);
  ZQRealRefreshRecord moved(std::move(source));
  EXPECT_TRUE(source.Empty());
  EXPECT_FALSE(source.Replay(std::span(&roots[1], 1)));
  ZQRealRefreshRecord* const kinds[] = {&records[1], &copied, &assigned, &moved};
  double x = 0.5;
  for (ZQRealRefreshRecord* record : kinds) {
    x += 0.75;
    chain.x.SetValue(ZQReal(x));
    ASSERT_TRUE(records[0].Replay(std::span(&roots[0], 1)));
    ASSERT_TRUE(record->Replay(std::span(&roots[1], 1)));
    EXPECT_EQ(record->FlatSteps(), records[1].FlatSteps());
    const std::vector<std::uint64_t> replayed = BitsOf(top);
    ZQRealRefreshFunctional(Owning(*owners[1])).Visit(*roots[1]);
    EXPECT_EQ(replayed, BitsOf(top)) << x;
  }
}

// The values every handle holds and the own values of the variables given, as bits.
std::vector<std::uint64_t> BitsWithOwnValues(SymScalar root, const std::vector<SymScalar>& vars) {
  std::vector<std::uint64_t> bits = BitsOf(root);
  for (const SymScalar& v : vars)
    bits.push_back(
        std::bit_cast<std::uint64_t>(static_cast<const RVVariable*>(v.Node())->OwnValue().value));
  return bits;
}

// A replay stores into a variable's node only where the walk's store there can change what it
// holds: a variable that is also the name of an intermediate variable of the walk, read before
// and after that one, ends with the value the walk leaves it, as the plain variables do.
TEST(ZQRealRefreshFunctional, AReplayLeavesEveryVariableItsOwnValueAsTheWalk) {
  SymScalar x = UserVariable(L"x", 1.5);
  SymScalar y = UserVariable(L"y", -2.0);
  SymScalar named = IntermediateOf(L"n", x * SymScalar(3) + y);
  const SymScalar name = static_cast<const RVIntermediateVariable*>(named.Node())->NameVariable();
  // Its name read as a plain variable on both sides of it, and a power over it; the sums are
  // made as they stand, so the walk takes their terms in this order.
  const SymScalar before(new SumRValue(name * y, pow(named, SymScalar(2))));
  SymScalar root = IntermediateOf(L"r", SymScalar(new SumRValue(before, sin(name) * x)));
  const auto owns = [&](const RValue& n) { return &n == root.Node() || &n == named.Node(); };

  ZQRealRefreshFunctional first(owns);
  SymScalar walked = root;
  first.Visit(walked);
  ZQRealRefreshRecord record = first.TakeRecord();
  const std::vector<SymScalar> variables = {x, y, name};
  const double values[][3] = {{0.25, 4.0, 9.0}, {-3.0, 0.5, -1.0}, {7.0, 7.0, 0.0}};
  for (const auto& v : values) {
    SCOPED_TRACE(v[0]);
    std::vector<std::uint64_t> bits[2];
    for (int pass = 0; pass < 2; ++pass) {
      x.SetValue(ZQReal(v[0]));
      y.SetValue(ZQReal(v[1]));
      // The name as it stands before the refresh, which then reads it and names over it.
      SymScalar stale = name;
      stale.SetValue(ZQReal(v[2]));
      SymScalar top = root;
      if (pass == 0)
        ASSERT_TRUE(record.Replay(std::span(std::array{&top}.data(), 1)));
      else
        ZQRealRefreshFunctional(owns).Visit(top);
      bits[pass] = BitsWithOwnValues(top, variables);
    }
    EXPECT_EQ(bits[0], bits[1]);
  }
}

// A bound intermediate variable computes as what it is bound to, in the replay as in its
// ComputeValue and the walk.
TEST(ZQRealRefreshFunctional, AReplayReadsBoundIntermediateVariablesAsTheWalk) {
  RecordedChain recorded;
  auto& [chain, bottom, top, records, owners, roots] = recorded;
  struct Case {
    const char* what;
    bool bindBelow;
    double x, y;
  };
  for (const Case c : {Case{"free", false, 0.75, 2.5}, Case{"below bound", true, -1.25, 3.0},
                       Case{"free again", false, 2.0, -0.5}}) {
    SCOPED_TRACE(c.what);
    if (c.bindBelow) chain.below.Node()->BindValue(SymScalar(ZQReal(5.5)));
    chain.x.SetValue(ZQReal(c.x));
    chain.y.SetValue(ZQReal(c.y));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(records[i].Replay(std::span(&roots[i], 1)));
    const std::vector<std::uint64_t> replayed = BitsOf(top);
    for (int i = 0; i < 2; ++i) ZQRealRefreshFunctional(Owning(*owners[i])).Visit(*roots[i]);
    EXPECT_EQ(replayed, BitsOf(top));
    if (c.bindBelow) {
      EXPECT_DOUBLE_EQ(top.Value().value, std::sin(5.5) * c.y + 5.5 * c.x);
      chain.below.Node()->Unbind();
    }
  }
}

}  // namespace
