// Tests of the document's item-wide updates and engine links: object names, indexes, switched
// off constraints, visibility conditions (applied, they show the item while they hold) and a
// variable change inside an open resolve scope.
#include <gtest/gtest.h>

#include "document/tests/support/DocFigure.h"
#include "document/znDoc.h"

namespace {

using ItemWideTest = DocFigure;

// P is free when p's object asks for it, so the first call succeeds. The same name for q's object
// with the last argument false is refused, while the unused Q goes through on that same object.
TEST_F(ItemWideTest, ATakenNameIsRefusedUnlessForced) {
  const auto p = Point(0, 0), q = Point(1, 0);
  ASSERT_TRUE(document.SetObjectName(p->GetGeometry().Get(), "P", false));
  EXPECT_FALSE(document.SetObjectName(q->GetGeometry().Get(), "P", false));
  // The return value alone would not show a rename that happened in spite of the refusal, so the
  // name itself is read back.
  EXPECT_NE(q->GetGeometry()->name().ToString(), L"P");
  EXPECT_TRUE(document.SetObjectName(q->GetGeometry().Get(), "Q", false));
  // Without an object the call fails even with the last argument true, which does not override a
  // missing target.
  EXPECT_FALSE(document.SetObjectName(nullptr, "R", true));
}

TEST_F(ItemWideTest, IndexesBelowZeroAreRefusedAndOthersMoveTheObject) {
  const auto p = Point(0, 0), q = Point(1, 0), r = Point(2, 0);
  // Read before the refused call, so that -1 can be shown to leave r where it was and not clamp it
  // to 0.
  const std::int32_t before = document.GetObjectIndex(r);
  EXPECT_GE(before, 0);
  EXPECT_FALSE(document.SetObjectIndex(r, -1));
  EXPECT_EQ(document.GetObjectIndex(r), before);
  EXPECT_TRUE(document.SetObjectIndex(r, 0));
  EXPECT_EQ(document.GetObjectIndex(r), 0);
  // An empty handle answers -1, a value that no object can be given, because SetObjectIndex
  // refuses it.
  EXPECT_EQ(document.GetObjectIndex(znItemHandle()), -1);
}

TEST_F(ItemWideTest, ADisabledConstraintIsReportedUntilEnabledAgain) {
  const auto p = Point(0, 0), q = Point(3, 0);
  // The points already stand 3 apart, so the relation holds from the start and nothing has to move
  // for it.
  const auto distance = Add<FakeConstraint>(
      Engine().add_distance(p->GetGeometry().Get(), q->GetGeometry().Get(), Real(3)));
  EXPECT_FALSE(document.IsConstraintDisabled(distance));
  document.DisableConstraint(distance);
  EXPECT_TRUE(document.IsConstraintDisabled(distance));
  // Asked twice on purpose: the query must not switch the constraint back on as a side effect.
  EXPECT_TRUE(document.IsConstraintDisabled(distance));
  document.EnableConstraint(distance);
  EXPECT_FALSE(document.IsConstraintDisabled(distance));
  EXPECT_FALSE(document.IsConstraintActive(p));  // a point is no constraint
}

TEST_F(ItemWideTest, AConditionIsParsedAloneAndClearingItLeavesNone) {
  const auto p = Point(1, 2);
  Settle();
  // Neither x nor a is added as a variable here, so an accepted row says the text parses, not that
  // it holds. The last two rows are a stray brace sequence and a comparison without a right side.
  const struct {
    const char* condition;
    bool accepted;
  } cases[] = {{"x > 0", true}, {"a^2 < 4", true}, {"1},{2", false}, {"x >", false}};
  for (const auto& c : cases) {
    // The point first gets a record of its own with a plain condition. The row's text is then
    // written into the record that the item hands back, because that is the one the document
    // reads.
    znDisplayProperties own;
    // Stored as typed: the document's own check is the one under test.
    own.SetVisibilityCondition("0", 0);
    p->SetDisplayProperties(own);
    znDisplayProperties* stored = p->GetDisplayProperties();
    ASSERT_NE(stored, nullptr);
    stored->SetVisibilityCondition(c.condition, 0);
    // A text that does not read back unchanged was turned down by the record, which is tolerated
    // only for rows expected to fail. Going on would test the earlier condition and not the row's.
    if (stored->GetVisibilityCondition(p->GetDisplayCategory(), 0) != c.condition) {
      // The display record refused it first: the document never sees it.
      EXPECT_FALSE(c.accepted) << c.condition;
      continue;
    }
    EXPECT_EQ(document.ApplyVisibilityCondition(p), c.accepted) << c.condition;
  }
  znDisplayProperties cleared;
  cleared.SetVisibilityCondition("", 0);
  p->SetDisplayProperties(cleared);
  EXPECT_TRUE(document.ApplyVisibilityCondition(p));
  EXPECT_TRUE(p->GetGeometry()->IsVisible());
}

TEST_F(ItemWideTest, AnAppliedConditionShowsTheItemExactlyWhileItHolds) {
  UserVariable(L"t", 1);
  // Each condition on a point of its own; t is 1.
  const struct {
    const char* condition;
    bool shown;
  } cases[] = {{"1>0", true},  {"1<0", false},          {"t>0", true},
               {"t<0", false}, {"t^2<4 and t>0", true}, {"t^2<4 and t<0", false}};
  double x = 0;
  // With t at 1 the last two rows differ only in their second half: 1 < 4 holds in both, 1 > 0
  // holds and 1 < 0 does not.
  for (const auto& c : cases) {
    const auto p = Point(x += 1, 2);
    Settle();
    znDisplayProperties own;
    own.SetVisibilityCondition(c.condition, 0);
    p->SetDisplayProperties(own);
    // The return value means the condition was taken, not that it holds, so it is true for the
    // rows that hide the point too. What the condition does is read through IsShown.
    ASSERT_TRUE(document.ApplyVisibilityCondition(p)) << c.condition;
    const auto lookup = document.CreateItemLookup();
    EXPECT_EQ(p->IsShown(lookup.get(), false), c.shown) << c.condition;
  }
}

TEST_F(ItemWideTest, AVariableChangeInsideAnOpenResolveScopeWaitsForItsEnd) {
  Point(0, 0);
  Settle();
  // Set by hand so that the flag can tell when the pending update runs: still set inside the
  // scope, cleared once the scope has closed.
  document.resultsDirty = true;
  {
    // The braces end the lock's life before the last check. Without them it would live to the end
    // of the test and the flag would still be set there.
    znDocResolveConstraints lock(&document);
    document.OnVariablesChanged();
    EXPECT_TRUE(document.resultsDirty);
  }
  EXPECT_FALSE(document.resultsDirty);
}

}  // namespace
