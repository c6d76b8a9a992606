// The perpendicular constraint and annotation, and the midpoint and perpendicular-bisector
// constraints: their parents, their pairing in either order and their style.
#include <gtest/gtest.h>

#include "document/items/znMidpointConstraint.h"
#include "document/items/znPerpendicularAnnotation.h"
#include "document/items/znPerpendicularBisectorConstraint.h"
#include "document/items/znPerpendicularConstraint.h"
#include "document/tests/support/DocFigure.h"

namespace {

using PerpendicularTest = DocFigure;

TEST_F(PerpendicularTest, ConstraintAndAnnotationJoinTheirLinesInEitherOrder) {
  auto l1 = Line(0, 1, 0), l2 = Line(1, 0, -1);
  const gobject* g1 = l1->GetGeometry().Get();
  const gobject* g2 = l2->GetGeometry().Get();
  // The constraint is built over an engine relation as well as its two line items, while the
  // annotation below gets just the items and so has no geometry.
  const auto constraint = std::make_shared<znPerpendicularConstraint>(
      Engine().add_perpendicular(l1->GetGeometry().Get(), l2->GetGeometry().Get()), l1, l2);
  const auto annotation = std::make_shared<znPerpendicularAnnotation>(l1, l2);
  document.AddItem(constraint);
  document.AddItem(annotation);
  for (const auto& [a, b] : {std::pair{g1, g2}, std::pair{g2, g1}}) {
    EXPECT_TRUE(constraint->Joins(a, b));
    EXPECT_TRUE(annotation->Joins(a, b));
  }
  // The same line given twice is not a pair, even though it is one of the two.
  EXPECT_FALSE(constraint->Joins(g1, g1));
  EXPECT_EQ(constraint->GetLineItem1(), l1);
  EXPECT_EQ(constraint->displayProperties.GetLineStyle(3), 100);
  EXPECT_EQ(annotation->GetDisplayCategory(), 25);
  EXPECT_FALSE(annotation->GetGeometry());
  // Constraint and annotation lie over the same lines but keep separate selections.
  annotation->SetSelected(true);
  EXPECT_TRUE(annotation->IsSelected());
  EXPECT_FALSE(constraint->IsSelected());
  // A deleted line leaves an empty parent, so the constraint is not shown.
  Settle();
  const auto lookup = document.CreateItemLookup();
  EXPECT_TRUE(constraint->IsShown(lookup.get(), false));
  // The test's own pointer would keep the line's item alive after the document lets go of it, so
  // it must be released for the handle to expire. The test still holds l1, the constraint and the
  // annotation, which therefore survive the clearing.
  l2.reset();
  document.itemSet->Clear();
  std::list<znItemHandle> parents;
  constraint->GetParents(parents, lookup.get());
  // The lost line keeps its place in the list as an expired handle, so there are still two parents
  // and a caller has to check each one before use.
  ASSERT_EQ(parents.size(), 2u);
  EXPECT_TRUE(parents.back().expired());
  EXPECT_FALSE(constraint->IsShown(lookup.get(), false));
  // The annotation knows its lines through their items, so with l2 gone it no longer joins the
  // pair it joined above.
  EXPECT_FALSE(annotation->Joins(g1, g2));
}

TEST_F(PerpendicularTest, MidpointAndBisectorMatchTheirThreeObjects) {
  // m lies at (2, 1) and not at the true middle (2, 0), and the test asks for no solve: matching
  // compares the objects themselves, never their coordinates.
  const auto a = Point(0, 0), b = Point(4, 0), m = Point(2, 1), other = Point(5, 5);
  const auto line = Line(1, 0, -2);
  const gobject* ga = a->GetGeometry().Get();
  const gobject* gb = b->GetGeometry().Get();
  const auto midpoint = std::make_shared<znMidpointConstraint>(Engine().add_midpoint(
      a->GetGeometry().Get(), b->GetGeometry().Get(), m->GetGeometry().Get()));
  const auto bisector =
      std::make_shared<znPerpendicularBisectorConstraint>(Engine().add_perpendicular_bisector(
          a->GetGeometry().Get(), b->GetGeometry().Get(), line->GetGeometry().Get()));
  document.AddItem(midpoint);
  document.AddItem(bisector);
  ASSERT_TRUE(midpoint->GetGeometry());
  ASSERT_TRUE(bisector->GetGeometry());
  EXPECT_EQ(midpoint->GetMidpoint().Get(), m->GetGeometry().Get());
  EXPECT_EQ(bisector->GetBisector().Get(), line->GetGeometry().Get());
  for (const auto& [x, y] : {std::pair{ga, gb}, std::pair{gb, ga}}) {
    // Null as the third object accepts whichever midpoint the relation has, while a given one must
    // be the relation's own, as the check with other shows.
    EXPECT_TRUE(midpoint->Matches(x, y, nullptr));
    EXPECT_TRUE(midpoint->Matches(x, y, m->GetGeometry().Get()));
    EXPECT_FALSE(midpoint->Matches(x, y, other->GetGeometry().Get()));
    EXPECT_TRUE(bisector->Matches(x, y, line->GetGeometry().Get()));
  }
  // Null stands for "any" only in the third place; a missing end point never matches.
  EXPECT_FALSE(midpoint->Matches(ga, nullptr, nullptr));
  // A midpoint item over a bisector relation matches nothing.
  const znMidpointConstraint wrong(bisector->GetGeometry());
  EXPECT_FALSE(wrong.Matches(ga, gb, nullptr));
  EXPECT_FALSE(wrong.GetFirstPoint());
  const auto lookup = document.CreateItemLookup();
  std::list<znItemHandle> parents;
  bisector->GetParents(parents, lookup.get());
  // The two points come first and the bisecting line last.
  ASSERT_EQ(parents.size(), 3u);
  EXPECT_EQ(parents.front().lock(), a);
  EXPECT_EQ(parents.back().lock(), line);
}

}  // namespace
