// The angle-bisector constraint: its codes, the lines it bisects in either order, its sector
// from the object's signs, and its parents through the document's lookup.
#include "document/items/znAngleBisectorConstraint.h"

#include <gtest/gtest.h>

#include "document/items/znItemLookup.h"
#include "document/tests/support/DocFigure.h"

namespace znAngleBisectorConstraintTestFile {

using AngleBisectorConstraint = DocFigure;

TEST_F(AngleBisectorConstraint, MatchesItsLinesEitherWayRoundWithTheSectorSeenFromThere) {
  const auto o = Point(0, 0), a = Point(4, 0), b = Point(1, 3), c = Point(2, 2);
  const auto first = Segment(o, a), second = Segment(o, b), other = Segment(o, c);
  const gobject_ptr g1 = first->GetGeometry(), g2 = second->GetGeometry();
  for (const int s1 : {1, -1})
    for (const int s2 : {1, -1}) {
      SCOPED_TRACE(s1 * 10 + s2);
      const gobject_ptr object = Engine().add_angle_bisector(g1.Get(), g2.Get(), nullptr, s1, s2);
      ASSERT_TRUE(object);
      const auto item = Add<znAngleBisectorConstraint>(object);
      EXPECT_EQ(item->GetDisplayCategory(), 3);
      EXPECT_EQ(item->GetItemClass(), znItemClass::constraint);
      EXPECT_EQ(item->GetConstraintKind(), znConstraintKind::plain);
      EXPECT_EQ(item->GetTypeName(), "angle bisector");
      EXPECT_TRUE(item->Matches(g1, g2, gobject_ptr()));
      EXPECT_TRUE(item->Matches(g2, g1, gobject_ptr()));
      EXPECT_FALSE(item->Matches(g1, other->GetGeometry(), gobject_ptr()));
      EXPECT_FALSE(item->Matches(g1, gobject_ptr(), gobject_ptr()));
      const tqAngleQuadrant q = item->GetQuadrant();
      EXPECT_FALSE(q.swap);
      // Asked from the other line: both forward flags inverted, no reflex.
      const tqAngleQuadrant inverted(!q.firstSide, !q.secondSide, false);
      EXPECT_TRUE(item->MatchesQuadrant(g2, g1, inverted, gobject_ptr()));
      EXPECT_TRUE(item->MatchesQuadrant(g1, g2, q, gobject_ptr()));
      EXPECT_FALSE(item->MatchesQuadrant(g1, g2, tqAngleQuadrant(q.firstSide, !q.secondSide, false),
                                         gobject_ptr()));
      // Each sign pair names its own sector: the sector follows the signs back.
      const tqAngleQuadrant back(first->GetLineGeometry(), second->GetLineGeometry(), s1, s2);
      EXPECT_EQ(back.firstSide, q.firstSide);
      EXPECT_EQ(back.secondSide, q.secondSide);
      std::list<znItemHandle> parents;
      const znItemLookup lookup(&document);
      item->GetParents(parents, &lookup);
      ASSERT_EQ(parents.size(), 2u);
      EXPECT_EQ(parents.front().lock(), first);
      EXPECT_EQ(parents.back().lock(), second);
      EXPECT_EQ(item->GetFirstLine().Get(), g1.Get());
      EXPECT_EQ(item->GetSecondLine().Get(), g2.Get());
    }
  // Not a bisector: the default sector, no lines.
  const znAngleBisectorConstraint none(o->GetGeometry());
  EXPECT_TRUE(none.GetQuadrant().firstSide && none.GetQuadrant().secondSide);
  EXPECT_FALSE(none.Matches(g1, g2, gobject_ptr()));
  EXPECT_FALSE(none.GetFirstLine());
}

}  // namespace znAngleBisectorConstraintTestFile
