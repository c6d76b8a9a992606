// The congruence and parallel managers: groups merged as pairs are added, shrunk as members
// are deleted (never split), removed when they lose their last pair, numbered 1 to n, found
// by their relations, and rebuilt with one solve.
#include <gtest/gtest.h>

#include <cmath>

#include "document/items/znCongruenceConstraint.h"
#include "document/items/znParallelConstraint.h"
#include "document/tests/support/DocFigure.h"
#include "document/znCongruenceConstraintManager.h"
#include "document/znParallelConstraintManager.h"

namespace {

// Joins segments and lines through the congruence and parallel managers of a document and compares
// the resulting groups with member lists, relation counts and numbers worked out by hand. Pairs go
// in through Congruent or AddParallel, Settle comes before solved lengths and directions are read,
// and removals run through the document's selection. The tests keep the group pointers they were
// given, so they can tell a group that survived a merge or a deletion from one that did not.
class GroupManagerTest : public DocFigure {
 protected:
  // Each call makes two points of its own, so no two segments share an end and only the
  // constraints tie their lengths together.
  std::shared_ptr<znLineSegment> Free(double x, double y, double dx, double dy) {
    return Segment(Point(x, y), Point(x + dx, y + dy));
  }
  std::shared_ptr<znCongruenceConstraint> Congruent(const std::shared_ptr<znItem>& a,
                                                    const std::shared_ptr<znItem>& b) {
    // Null comes back when the manager answers null and also when the answer is not a congruence,
    // so a test that expects a group has to check the pointer before using it.
    return std::dynamic_pointer_cast<znCongruenceConstraint>(
        document.congruenceManager->AddCongruence(document, a, b, true));
  }
  std::vector<std::shared_ptr<znMultiConstraintBase>> Groups() {
    return document.congruenceManager->GetGroups(document);
  }
  static std::size_t Members(const znMultiConstraintBase& group) {
    std::vector<gobject_ptr> members;
    group.CollectEndObjects(members, false);
    return members.size();
  }
  static double Length(const std::shared_ptr<znLineSegment>& s) {
    s_point p(0, 0), q(0, 0);
    s->GetFirstPoint(p);
    s->GetSecondPoint(q);
    return std::hypot((q.x - p.x).value, (q.y - p.y).value);
  }
  void Delete(const std::list<znItemHandle>& items) {
    document.SetItemsSelected(items, true, true);
    document.RemoveSelectedItems();
  }
  // Sorting first makes the check independent of the order in which groups are listed. Numbers {2,
  // 1} pass and need nextOrdinal 3, while {1, 3} fails at the second place; with no groups left
  // the loop is skipped and nextOrdinal must be back at 1.
  void ExpectOrdinalsOneToN() {
    std::vector<int> numbers;
    for (const auto& group : Groups()) numbers.push_back(group->markNumber);
    std::sort(numbers.begin(), numbers.end());
    for (std::size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], int(i) + 1);
    EXPECT_EQ(document.congruenceManager->nextOrdinal, int(numbers.size()) + 1);
  }
};

TEST_F(GroupManagerTest, PairsJoinOneGroupAndAPairInOneGroupAddsNothing) {
  const auto s1 = Free(0, 0, 1, 0), s2 = Free(0, 2, 2, 0), s3 = Free(0, 4, 3, 0);
  const auto group = Congruent(s1, s2);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(Congruent(s2, s3), group);
  EXPECT_EQ(Members(*group), 3u);
  EXPECT_EQ(group->Edges().size(), 2u);
  // s3 and s1 already belong together through s2, so a third relation would be redundant: three
  // members need just two.
  EXPECT_EQ(Congruent(s3, s1), nullptr);
  Settle();
  // These two were never paired directly, so equal lengths show that the relations carry over
  // through s2.
  EXPECT_NEAR(Length(s1), Length(s3), 1e-9);
  // The group is found by each of its relations.
  for (const gobject_ptr& relation : group->Edges())
    EXPECT_EQ(document.FindItem(relation.Get(), true).lock(), group);
  EXPECT_TRUE(document.FindItem(group->Edges().front().Get(), false).expired());
}

// Clearing the selection clears the member selection and the relations' flags of every group,
// a merged one included, and leaves the groups' figure alone.
TEST_F(GroupManagerTest, ClearingTheSelectionClearsEveryGroupsMembers) {
  const auto a = Free(0, 0, 1, 0), b = Free(0, 2, 2, 0), c = Free(0, 4, 3, 0), d = Free(0, 6, 4, 0);
  const auto first = Congruent(a, b), second = Congruent(c, d);
  ASSERT_TRUE(first && second);
  const auto merged = Congruent(b, c);
  // b sits in the first group and c in the second, so this one pair merges them and the older
  // pointer stays valid.
  ASSERT_EQ(merged, first);
  const auto parallel = std::dynamic_pointer_cast<znMultiConstraintBase>(
      document.parallelManager->AddParallel(document, a, d, true));
  ASSERT_TRUE(parallel);
  const std::vector<std::shared_ptr<znMultiConstraintBase>> groups = {merged, parallel};
  for (const auto& group : groups) {
    // Member mark and relation flag are set separately here, so that the clearing below is tested
    // on both.
    group->SetMemberSelected(1, true);
    group->Edges().front()->set_c(gobject::c_flagged, true);
  }
  document.ClearSelection();
  for (const auto& group : groups) {
    EXPECT_FALSE(group->IsMemberSelected(1));
    EXPECT_FALSE(group->Edges().front()->has_c(gobject::c_flagged));
  }
  EXPECT_EQ(Groups().size(), 1u);
  EXPECT_EQ(Members(*merged), 4u);
}

TEST_F(GroupManagerTest, MergingKeepsTheOlderGroupWithBothMemberLists) {
  const auto a = Free(0, 0, 1, 0), b = Free(0, 2, 2, 0), c = Free(0, 4, 3, 0), d = Free(0, 6, 4, 0),
             e = Free(0, 8, 5, 0), f = Free(0, 9, 6, 0);
  const auto first = Congruent(a, b), second = Congruent(c, d), third = Congruent(e, f);
  ASSERT_TRUE(first && second && third);
  EXPECT_EQ(third->markNumber, 3);
  // A member of group 3 and a member of group 1: group 1 survives with e, f, a, b.
  const auto merged = Congruent(e, a);
  EXPECT_EQ(merged, first);
  EXPECT_FALSE(Alive(third));
  std::vector<gobject_ptr> members;
  merged->CollectEndObjects(members, false);
  ASSERT_EQ(members.size(), 4u);
  // The list starts with the group of the pair's first argument, giving e, f, a, b, even though
  // the surviving group object is the one that held a and b.
  EXPECT_EQ(members[0].Get(), e->GetGeometry().Get());
  EXPECT_EQ(members[2].Get(), a->GetGeometry().Get());
  EXPECT_EQ(Groups().size(), 2u);
  // Three groups became two, so the numbers must be 1 and 2 and the next one 3; the number of the
  // absorbed group is free again.
  ExpectOrdinalsOneToN();
  Settle();
  EXPECT_NEAR(Length(f), Length(b), 1e-9);
}

TEST_F(GroupManagerTest, DeletingMembersShrinksTheGroupThenRemovesItWithOneSolveEach) {
  const auto s1 = Free(0, 0, 1, 0), s2 = Free(0, 2, 2, 0), s3 = Free(0, 4, 3, 0);
  const auto other1 = Free(5, 0, 1, 1), other2 = Free(5, 3, 2, 2);
  // Made before the group under test, so it holds number 1 and must keep it when the later group
  // goes.
  const auto older = Congruent(other1, other2);
  const auto group = Congruent(s1, s2);
  Congruent(s2, s3);
  Settle();
  // The middle member goes: one group of two members and one relation, solved once.
  Delete({s2});
  EXPECT_EQ(document.solveCount, 1);
  ASSERT_TRUE(Alive(group));
  EXPECT_EQ(Members(*group), 2u);
  // With s2 gone, the single relation left has to join s1 and s3 directly, otherwise their lengths
  // would no longer be tied.
  EXPECT_EQ(group->Edges().size(), 1u);
  EXPECT_NEAR(Length(s1), Length(s3), 1e-9);
  ExpectOrdinalsOneToN();
  // The figure ends as one built with the pair alone would.
  for (const gobject_ptr& relation : group->Edges()) EXPECT_FALSE(relation->is_removed());
  // One member would remain, which makes no pair, so the whole group is removed.
  Delete({s3});
  EXPECT_FALSE(Alive(group));
  EXPECT_TRUE(Alive(older));
  EXPECT_EQ(older->markNumber, 1);
  ExpectOrdinalsOneToN();
}

TEST_F(GroupManagerTest, AMemberPickedByItsMarkGoesAloneAndTheGroupStaysDeselected) {
  const auto s1 = Free(0, 0, 1, 0), s2 = Free(0, 2, 2, 0), s3 = Free(0, 4, 3, 0);
  const auto group = Congruent(s1, s2);
  Congruent(s2, s3);
  Settle();
  // Marks the member at index 0, which is s1, without selecting the segment itself. The removal
  // therefore ends the membership of s1 and leaves the segment in the document.
  group->SetMemberSelected(0, true);
  document.OnSelectionChanged();
  document.RemoveSelectedItems();
  ASSERT_TRUE(Alive(group));
  EXPECT_TRUE(Alive(s1));
  EXPECT_FALSE(group->IsSelected());
  EXPECT_EQ(Members(*group), 2u);
  EXPECT_FALSE(group->Involves(s1->GetGeometry().Get()));
  // The comparison is exact, so a separate step stored for rebuilding the group would fail it.
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Remove Items"}));
}

TEST_F(GroupManagerTest, AWholeGroupDeletedLeavesNoGroupAndNoRelation) {
  const auto s1 = Free(0, 0, 1, 0), s2 = Free(0, 2, 2, 0), s3 = Free(0, 4, 3, 0);
  const auto group = Congruent(s1, s2);
  Congruent(s2, s3);
  // Copied before the deletion, so the relations can still be asked afterwards whether they were
  // removed.
  const std::vector<gobject_ptr> relations = group->Edges();
  Settle();
  Delete({group});
  EXPECT_FALSE(Alive(group));
  EXPECT_TRUE(Groups().empty());
  for (const gobject_ptr& relation : relations) EXPECT_TRUE(relation->is_removed());
  EXPECT_TRUE(Alive(s1) && Alive(s2) && Alive(s3));
  // Marks leaving a single member: the group goes too.
  const auto again = Congruent(s1, s2);
  Congruent(s2, s3);
  again->SetMemberSelected(0, true);
  again->SetMemberSelected(1, true);
  document.OnSelectionChanged();
  document.RemoveSelectedItems();
  EXPECT_FALSE(Alive(again));
  EXPECT_TRUE(Groups().empty());
}

TEST_F(GroupManagerTest, ParallelGroupsFollowTheSameRules) {
  // The first coefficients 0, 0.1 and 0.2 differ while the second stays 1, so no two lines start
  // out parallel and the result must come from the solve.
  const auto l1 = Add<znLineInfinite>(Engine().add_line(Real(0), Real(1), Real(0), false));
  const auto l2 = Add<znLineInfinite>(Engine().add_line(Real(0.1), Real(1), Real(-1), false));
  const auto l3 = Add<znLineInfinite>(Engine().add_line(Real(0.2), Real(1), Real(-2), false));
  const auto group = document.parallelManager->AddParallel(document, l1, l2, true);
  ASSERT_NE(std::dynamic_pointer_cast<znParallelConstraint>(group), nullptr);
  EXPECT_EQ(document.parallelManager->AddParallel(document, l3, l2, true), group);
  Settle();
  const s_line a = l1->GetLineGeometry(), c = l3->GetLineGeometry();
  // The cross product of the two normals is zero when they are parallel, whether they point the
  // same way or opposite ways.
  EXPECT_NEAR(std::fabs(a.normal.x.value * c.normal.y.value - a.normal.y.value * c.normal.x.value),
              0, 1e-9);
  Delete({l2});
  ASSERT_TRUE(Alive(group));
  EXPECT_EQ(std::static_pointer_cast<znParallelConstraint>(group)->Edges().size(), 1u);
}

}  // namespace
