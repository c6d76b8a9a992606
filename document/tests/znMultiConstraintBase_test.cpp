// The group constraints: member flags, members in relation order, parents, showing with any
// member, and the tic-mark annotations' remembered counts and masks.
#include <gtest/gtest.h>

#include "document/items/znCongruenceAnnotation.h"
#include "document/items/znCongruenceConstraint.h"
#include "document/items/znParallelAnnotation.h"
#include "document/items/znParallelConstraint.h"
#include "document/tests/support/DocFigure.h"

namespace {

class GroupTest : public DocFigure {
 protected:
  // Makes only the engine relation, a zero angle between the two items' geometry. No item is built
  // here, so a test wraps the relation in a group or passes it to SetEdges next to the group's
  // own.
  gobject_ptr Parallel(const std::shared_ptr<znItem>& a, const std::shared_ptr<znItem>& b) {
    return Engine().add_zero_angle(a->GetGeometry().Get(), b->GetGeometry().Get());
  }
};

TEST_F(GroupTest, MemberFlagsGrowOnDemandAndReplacingEdgesDeselects) {
  const auto l1 = Line(0, 1, 0), l2 = Line(0, 1, -1);
  znParallelConstraint group(Parallel(l1, l2));
  EXPECT_FALSE(group.IsSelected());
  // One relation has two members, so selecting the whole group sets flags 0 and 1. Index 2 lies
  // past them and reads as not selected instead of failing.
  group.SetSelected(true);
  EXPECT_TRUE(group.IsMemberSelected(0));
  EXPECT_TRUE(group.IsMemberSelected(1));
  EXPECT_FALSE(group.IsMemberSelected(2));
  group.SetSelected(false);
  // Index 5 is far beyond the two members: the flags grow to hold it, those in between must start
  // clear, and this single flag is enough to make the group count as selected.
  group.SetMemberSelected(5, true);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(group.IsMemberSelected(i)) << i;
  EXPECT_TRUE(group.IsMemberSelected(5));
  EXPECT_TRUE(group.IsSelected());
  // A negative index is ignored when written and reads as not selected.
  group.SetMemberSelected(-1, true);
  EXPECT_FALSE(group.IsMemberSelected(-1));
  std::vector<gobject_ptr> edges;
  group.GetEdges(edges, false);
  // Flagged by hand, so that the last check can show SetEdges clearing the relation's own flag as
  // well as the group's member flags.
  edges.front()->set_c(gobject::c_flagged, true);
  // The same relations go back in, so the deselection comes from the replacing itself and not from
  // a change of members.
  group.SetEdges(edges);
  EXPECT_FALSE(group.IsSelected());
  EXPECT_FALSE(edges.front()->has_c(gobject::c_flagged));
}

TEST_F(GroupTest, MembersInRelationOrderEachOnceAndShownWithAnyMember) {
  const auto l1 = Line(0, 1, 0), l2 = Line(0, 1, -1), l3 = Line(0, 1, -2);
  const auto group = std::make_shared<znParallelConstraint>(Parallel(l1, l2));
  // The relations l1-l2 and l2-l3 share l2, so their four ends must give three members, in the
  // order in which they are first met.
  group->SetEdges({group->Edges().front(), Parallel(l2, l3)});
  document.AddItem(group);
  std::vector<gobject_ptr> members;
  group->CollectEndObjects(members, false);
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(members[0].Get(), l1->GetGeometry().Get());
  EXPECT_EQ(members[1].Get(), l2->GetGeometry().Get());
  EXPECT_EQ(members[2].Get(), l3->GetGeometry().Get());
  EXPECT_TRUE(group->Involves(l3->GetGeometry().Get()));
  EXPECT_EQ(group->GetFirstEndObject().Get(), l1->GetGeometry().Get());
  const auto lookup = document.CreateItemLookup();
  std::list<znItemHandle> parents;
  group->GetParents(parents, lookup.get());
  ASSERT_EQ(parents.size(), 3u);
  EXPECT_EQ(parents.back().lock(), l3);
  Settle();
  znDisplayProperties hidden;
  hidden.SetVisible(false);
  // With l1 and l2 hidden, l3 alone keeps the group shown; it disappears only once the last member
  // is hidden too.
  l1->SetDisplayProperties(hidden);
  l2->SetDisplayProperties(hidden);
  EXPECT_TRUE(group->IsShown(lookup.get(), false));
  l3->SetDisplayProperties(hidden);
  EXPECT_FALSE(group->IsShown(lookup.get(), false));
}

TEST_F(GroupTest, CongruenceMembersAreTheSegments) {
  const auto a = Point(0, 0), b = Point(1, 0), c = Point(0, 2), d = Point(3, 3);
  const auto ab = Segment(a, b), bc = Segment(b, c), cd = Segment(c, d);
  znCongruenceConstraint group(
      Engine().add_congruence(ab->GetGeometry().Get(), bc->GetGeometry().Get()));
  // The pairs ab-bc and bc-cd form a chain, so bc is an end of both relations but is counted once.
  group.SetEdges({group.Edges().front(),
                  Engine().add_congruence(bc->GetGeometry().Get(), cd->GetGeometry().Get())});
  std::vector<gobject_ptr> members;
  group.CollectEndObjects(members, false);
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(members[0].Get(), ab->GetGeometry().Get());
  EXPECT_EQ(members[2].Get(), cd->GetGeometry().Get());
  EXPECT_TRUE(group.Involves(bc->GetGeometry().Get()));
  // Point a is an end of segment ab, yet the group relates segments and does not reach down to
  // their end points.
  EXPECT_FALSE(group.Involves(a->GetGeometry().Get()));
  EXPECT_EQ(group.GetItemClass(), znItemClass::point);
  EXPECT_EQ(group.GetDisplayCategory(), 3);
}

TEST_F(GroupTest, TicAnnotationsStartFromTheLastRememberedCount) {
  const auto l1 = Line(0, 1, 0);
  // The remembered counts are static and outlive a single test, so both get a known start here.
  znParallelAnnotation::rememberedTics = 1;
  znCongruenceAnnotation::rememberedTics = 1;
  znParallelAnnotation first(l1);
  EXPECT_EQ(first.displayProperties.GetTicCount(25), 1);
  znDisplayProperties three;
  three.SetTicCount(3);
  // Remembering through one annotation changes what the next one of its class starts with: second
  // begins with 3 tics, although it is built from the same line.
  first.RememberDisplayProperties(three);
  znParallelAnnotation second(l1);
  EXPECT_EQ(second.displayProperties.GetTicCount(25), 3);
  // Each class remembers its own count.
  znCongruenceAnnotation congruence(l1);
  EXPECT_EQ(congruence.displayProperties.GetTicCount(25), 1);
  znDisplayPropertyMask extra, allowed;
  congruence.GetPropertyMasks(extra, allowed);
  EXPECT_TRUE(extra.Test(DP_TIC_COUNT));
  EXPECT_FALSE(allowed.Test(DP_TEXT_COLOUR));
  EXPECT_FALSE(allowed.Test(DP_TEXT_FONT));
  EXPECT_FALSE(congruence.GetGeometry());
  // The annotation has no geometry that could carry the flag, so its selection has to be kept
  // without one.
  congruence.SetSelected(true);
  EXPECT_TRUE(congruence.IsSelected());
  // Puts the shared count back to 1, since the 3 remembered above would otherwise reach
  // annotations made by later tests in the same process.
  znParallelAnnotation::rememberedTics = 1;
}

}  // namespace
