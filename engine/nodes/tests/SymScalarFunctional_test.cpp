// Tests of the functional framework: walk order of each policy, once-per-node passes, intermediate
// variables, in-place rewriting and cancellation.
#include "engine/nodes/SymScalarFunctional.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EvaluationStamp.h"
#include "engine/nodes/tests/support/TestNodes.h"

namespace SymScalarFunctional_test {

namespace {

using Texts = std::vector<CEString>;

// Each policy with an action that records the linear text of every handle it is applied to,
// and of every revisit.
template <class Policy>
class Recorder : public Policy {
 public:
  // The text is taken at the moment of the call, so an entry shows the handle as it was before any
  // later rewrite. Two different nodes that print alike give equal entries, so only the number and
  // order of entries tell them apart.
  void Apply(SymScalar& handle) override { applied.push_back(handle.AsString(15)); }
  Texts applied;
};

// Overrides OnRevisit where the policy has one.
template <class Policy>
class RevisitRecorder : public Recorder<Policy> {
 public:
  // Written without the override keyword so that the template also compiles over a policy that has
  // no such hook. The price is that a changed signature in a policy is not a compile error; it
  // shows up as an empty revisited list.
  void OnRevisit(SymScalar& handle) { revisited.push_back(handle.AsString(15)); }
  Texts revisited;
};

// The two answers are fixed at construction, so each test block can pair one walk policy with its
// own choice of entering definitions and updating the name variable.
template <class Policy>
class EnteringRecorder : public RevisitRecorder<Policy> {
 public:
  EnteringRecorder(bool enters, bool updates) : enters_(enters), updates_(updates) {}
  bool EntersIntermediateVariables() override { return enters_; }
  bool UpdatesIntermediateVariables() override { return updates_; }

 private:
  bool enters_, updates_;
};

// Searches for a node with the given text, recording what it tested.
template <class Policy>
class Search : public Policy {
 public:
  explicit Search(const CEString& target) : target_(target) {}
  // The text is recorded before it is compared, so a successful search leaves the matching node as
  // the last entry of tested.
  bool Matches(SymScalar& handle) override {
    tested.push_back(handle.AsString(15));
    return handle.AsString(15) == target_;
  }
  Texts tested;

 private:
  // Compared as text, so any node printing this way matches, whichever object it is.
  CEString target_;
};

// GoogleTest builds a new fixture for each test, so a test that rewrites handles or marks nodes
// starts from fresh variables. Within one test a name used twice in a tree is the same node, which
// matters to the once-per-node policies.
class SymScalarFunctionalTest : public ::testing::Test {
 protected:
  SymScalar x = Var(L"x"), y = Var(L"y"), a = Var(L"a"), b = Var(L"b");
};

TEST_F(SymScalarFunctionalTest, RecurseFirstAppliesToOperandsBeforeTheNode) {
  SymScalar tree = Sum({x, Product({y, TestInt(2)})});
  Recorder<RecurseFirstSymScalarFunctional> f;
  f.Visit(tree);
  // Post-order, left to right: the product waits for y and 2, and the sum comes last.
  EXPECT_EQ(f.applied, (Texts{L"x", L"y", L"2", L"(y*2)", L"(x+(y*2))"}));
}

TEST_F(SymScalarFunctionalTest, RecurseLastAppliesToTheNodeFirst) {
  SymScalar tree = Sum({x, Product({y, TestInt(2)})});
  Recorder<RecurseLastSymScalarFunctional> f;
  f.Visit(tree);
  // Pre-order of the same tree: a node comes before its operands, so a rewrite of the parent would
  // be seen before the children are walked.
  EXPECT_EQ(f.applied, (Texts{L"(x+(y*2))", L"x", L"(y*2)", L"y", L"2"}));
}

TEST_F(SymScalarFunctionalTest, TheBaseVisitAppliesWithoutDescending) {
  SymScalar tree = Sum({x, y});
  Recorder<SymScalarFunctional> f;
  f.Visit(tree);
  // One entry only: x and y would appear here if the base class walked operands itself.
  EXPECT_EQ(f.applied, (Texts{L"(x+y)"}));
}

TEST_F(SymScalarFunctionalTest, ASharedSubtreeIsAppliedAtEachOccurrenceOrOncePerPass) {
  SymScalar shared = Product({x, y});
  // Both operands are handles to one product node. The printed text cannot show that, but the
  // number of applications below does.
  SymScalar tree = Sum({shared, shared});
  RevisitRecorder<RecurseFirstSymScalarFunctional> everyTime;
  everyTime.Visit(tree);
  // Seven entries: three for each of the two occurrences of the product, then the root.
  EXPECT_EQ(everyTime.applied,
            (Texts{L"x", L"y", L"(x*y)", L"x", L"y", L"(x*y)", L"((x*y)+(x*y))"}));

  RevisitRecorder<ConservativeRecurseFirstSymScalarFunctional> once;
  once.Visit(tree);
  EXPECT_EQ(once.applied, (Texts{L"x", L"y", L"(x*y)", L"((x*y)+(x*y))"}));
  // The second arrival at the product goes to OnRevisit in place of Apply, and x and y are not
  // reached again, so neither is listed as revisited.
  EXPECT_EQ(once.revisited, (Texts{L"(x*y)"}));
  once.Visit(tree);
  // The record of visited nodes lasts as long as the functional object, not one Visit. The second
  // call therefore stops at the root, adding one revisit and never getting down to the product. A
  // new pass needs a new object.
  EXPECT_EQ(once.revisited, (Texts{L"(x*y)", L"((x*y)+(x*y))"})) << "one object, one pass";
}

TEST_F(SymScalarFunctionalTest, ShouldDescendFalseSkipsTheNodeEntirely) {
  class SkipProducts : public Recorder<RecurseFirstSymScalarFunctional> {
   public:
    // 13 is the type code of the product in this tree. Refusing it drops the product together with
    // y and 2, while the enclosing sum is still applied after its remaining operand.
    bool ShouldDescend(SymScalar& h) override { return h.Node()->TypeCode() != 13; }
  } f;
  SymScalar tree = Sum({x, Product({y, TestInt(2)})});
  f.Visit(tree);
  EXPECT_EQ(f.applied, (Texts{L"x", L"(x+(y*2))"}));
}

TEST_F(SymScalarFunctionalTest, ThePolynomialWalkTreatsOtherNodesAsAtoms) {
  struct Case {
    SymScalar tree;
    Texts want;
  };
  // A sum and a power with exponent 2 are entered, the exponent being walked like an operand. The
  // sine is applied but its argument y is not. Powers with exponent -1 or 0.5 count as atoms, so
  // the whole power is the single entry.
  const Case cases[] = {
      {Sum({Power(x, TestInt(2)), Op(29, {y})}),
       {L"x", L"2", L"(x)^(2)", L"sin(y)", L"((x)^(2)+sin(y))"}},
      {Power(x, TestInt(-1)), {L"(x)^((-1))"}},
      {Power(x, Real(0.5)), {L"(x)^(0.5)"}},
  };
  for (const Case& c : cases) {
    // The table is const while the walk hands out handles that may be assigned to, so a local copy
    // of the handle is visited.
    SymScalar tree = c.tree;
    Recorder<PolyRecurseFirstSymScalarFunctional> f;
    f.Visit(tree);
    EXPECT_EQ(f.applied, c.want) << c.tree.AsString(15);
  }
}

TEST_F(SymScalarFunctionalTest, TheNonPolynomialWalkReachesArgumentsOfOtherNodesOnly) {
  // The product sits inside a sine, so it is recorded as that sine's argument, yet its own factors
  // y and a are not. The second sine gives b, and x, a direct term of the sum, gives nothing.
  SymScalar tree = Sum({x, Op(29, {Product({y, a})}), Op(29, {b})});
  Recorder<NonPolyRecurseFirstSymScalarFunctional> f;
  f.Visit(tree);
  // Arguments of the sines, bottom-up; never the terms of the sum, the factors of the product
  // or the root.
  EXPECT_EQ(f.applied, (Texts{L"(y*a)", L"b"}));
}

TEST_F(SymScalarFunctionalTest, OrSearchesStopAtTheFirstMatch) {
  SymScalar tree = Sum({x, Op(29, {y})});
  // The search tests a node before its operands, so the root comes first, then x, where it ends
  // with sin(y) untouched.
  Search<OrSymScalarFunctional> inFirst(L"x");
  inFirst.Visit(tree);
  EXPECT_TRUE(inFirst.found);
  EXPECT_EQ(inFirst.tested, (Texts{L"(x+sin(y))", L"x"})) << "the second operand is never tested";

  // Here the match lies inside the sine, so the search has to go past x and down into the
  // argument.
  Search<OrSymScalarFunctional> deep(L"y");
  deep.Visit(tree);
  EXPECT_TRUE(deep.found);

  // The polynomial variant tests the sine itself but does not open it, so y stays hidden although
  // it is in the tree.
  Search<PolyOrSymScalarFunctional> poly(L"y");
  poly.Visit(tree);
  EXPECT_FALSE(poly.found) << "the sine is an atom";
  EXPECT_EQ(poly.tested, (Texts{L"(x+sin(y))", L"x", L"sin(y)"}));

  SymScalar shared = Product({x, y});
  SymScalar twice = Sum({shared, shared});
  // A search that fails has to cover everything, which is where sharing shows: four tests instead
  // of the seven that two separate walks of the product would need.
  Search<RecursiveOrSymScalarFunctional> missing(L"z");
  missing.Visit(twice);
  EXPECT_FALSE(missing.found);
  EXPECT_EQ(missing.tested, (Texts{L"((x*y)+(x*y))", L"(x*y)", L"x", L"y"})) << "once per node";
}

TEST_F(SymScalarFunctionalTest, IntermediateVariablesAreEnteredOnRequest) {
  SymScalar u = Intermediate(L"u", Product({a, b}));
  // Both operands are the same intermediate variable node, so per-occurrence and per-node walks
  // give different counts below.
  SymScalar tree = Sum({u, u});
  const CEString ab = L"(a*b)";
  {
    EnteringRecorder<RecurseFirstSymScalarFunctional> f(false, false);
    f.Visit(tree);
    EXPECT_EQ(f.applied, (Texts{L"u", L"u", L"(u+u)"})) << "definitions never visited";
  }
  {
    EnteringRecorder<RecurseFirstSymScalarFunctional> f(true, false);
    f.Visit(tree);
    // Per occurrence: in place by the operand walk, then through the copy.
    const Texts one = {L"a", L"b", ab, L"a", L"b", ab, L"u"};
    Texts want = one;
    want.insert(want.end(), one.begin(), one.end());
    want.push_back(L"(u+u)");
    // Fifteen entries: seven for each occurrence of u, then the sum.
    EXPECT_EQ(f.applied, want);
  }
  {
    EnteringRecorder<RecurseFirstSymScalarFunctional> f(true, true);
    f.Visit(tree);
    // The fifteen entries of the previous block plus one for the name variable at each of the two
    // occurrences: 15 + 2 = 17.
    EXPECT_EQ(f.applied.size(), 17u) << "the name variable too, once per occurrence";
    // Indexes 0 to 5 hold the definition walked twice, so index 6 is the first entry after it.
    EXPECT_EQ(f.applied[6], L"u");
  }
  {
    EnteringRecorder<ConservativeRecurseFirstSymScalarFunctional> f(true, true);
    f.Visit(tree);
    // The two u entries are different nodes that print alike: the name variable and the
    // intermediate variable holding it.
    EXPECT_EQ(f.applied, (Texts{L"a", L"b", ab, L"u", L"u", L"(u+u)"}))
        << "definition nodes once, the name variable once, the intermediate variable once";
    // The product is met again through the copy of the definition, and u through the second
    // operand of the sum.
    EXPECT_EQ(f.revisited, (Texts{ab, L"u"}));
  }
  {
    EnteringRecorder<OnceIntoEachIVRecurseFirstSymScalarFunctional> f(true, false);
    f.Visit(tree);
    // The definition's operands walked once: the copy's arrival applies to its handle alone.
    EXPECT_EQ(f.applied, (Texts{L"a", L"b", ab, ab, L"u", L"(u+u)"}));
    EXPECT_EQ(f.revisited, (Texts{L"u"}));
    // The set of entered variables is kept by node, so two occurrences of u leave one entry.
    EXPECT_EQ(f.entered.Count(), 1);
    EXPECT_EQ(f.entered.First()->Node(), u.Node());
  }
}

TEST_F(SymScalarFunctionalTest, RewritesAssignToTheVisitedHandlesInPlace) {
  class RenameX : public RecurseFirstSymScalarFunctional {
   public:
    void Apply(SymScalar& h) override {
      // The assignment points the visited handle at a new node; it does not alter the old x node.
      // Each match creates its own z variable.
      if (h.AsString(15) == L"x") h = Var(L"z");
    }
  } rename;
  SymScalar inner = Product({x, TestInt(2)});
  // The sum stores its own handle to the product node that inner also holds, so a change to that
  // node's operands is visible through both.
  SymScalar tree = Sum({x, inner});
  rename.Visit(tree);
  EXPECT_EQ(tree.AsString(15), L"(z+(z*2))");
  EXPECT_EQ(inner.AsString(15), L"(z*2)") << "no copy-on-write: the shared node changed";
  // The fixture's handle was only copied into the tree. The copies were pointed elsewhere, and x
  // still holds its original node.
  EXPECT_EQ(x.AsString(15), L"x");
  SymScalar root = x;
  rename.Visit(root);
  EXPECT_EQ(root.AsString(15), L"z") << "the root handle itself";
}

TEST_F(SymScalarFunctionalTest, AOncePerNodePassMakesCachedValuesStale) {
  SymScalar tree = Sum({Var(L"p", 1.0), Var(L"q", 2.0)});
  EXPECT_EQ(tree.Node()->CurrentValue(), ZQReal(3.0));
  // Read after the first evaluation, so the baseline already includes the refresh that evaluation
  // caused.
  const int before = NodeAs<TestOperator>(tree).refreshes;
  { RevisitRecorder<ConservativeRecurseFirstSymScalarFunctional> notRun; }
  EXPECT_EQ(tree.Node()->CurrentValue(), ZQReal(3.0));
  // Creating and destroying the functional without calling Visit is enough: the next CurrentValue
  // computes the sum again, exactly once, instead of returning the cached 3.
  EXPECT_EQ(NodeAs<TestOperator>(tree).refreshes, before + 1);
}

TEST_F(SymScalarFunctionalTest, CancellationStopsTheWalkAtTheNextOperandStep) {
  SymScalar tree = Sum({a, b, x, y});
  {
    Recorder<RecurseFirstSymScalarFunctional> f;
    // The canceller lets two polls pass and throws at the third. The poll comes before the operand
    // is applied, so a and b are recorded and x is not. The guard's scope ends with the block, so
    // the next walk runs without this canceller.
    CancellerGuard guard(new CountdownCanceller(2));
    EXPECT_THROW(f.Visit(tree), AlgebraCancel::Exception);
    EXPECT_EQ(f.applied, (Texts{L"a", L"b"}));
  }
  Recorder<RecurseFirstSymScalarFunctional> alone;
  alone.Visit(tree);
  Recorder<RecurseFirstSymScalarFunctional> allowed;
  // 1000 is far above the four polls this sum needs, so the walk completes. The pointer is kept to
  // read the poll count while the guard is still in scope.
  auto* go = new CountdownCanceller(1000);
  CancellerGuard guard(go);
  allowed.Visit(tree);
  EXPECT_EQ(allowed.applied, alone.applied);
  EXPECT_EQ(go->asked, 4) << "one poll per operand";
}

}  // namespace

}  // namespace SymScalarFunctional_test
