// Regular polygons through the document: their vertex and side items, the count and its text,
// the label segment, the members' protection, selection and the release of selected vertices.
#include <gtest/gtest.h>

#include <cmath>

#include "document/items/znNgon.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "document/tests/support/QuantityFigure.h"
#include "geometry/solver/gngon.h"

namespace {

class NgonTest : public QuantityFigure {
 protected:
  std::shared_ptr<znNgon> Ngon(const std::shared_ptr<znItem>& centre,
                               const std::shared_ptr<znItem>& vertex, const SymScalar& count) {
    // AddNGon hands back a general item. The cast gives null both for a missing item and for one
    // of another class, so callers check the result before using it.
    return std::dynamic_pointer_cast<znNgon>(document.AddNGon(centre, vertex, count));
  }
};

TEST_F(NgonTest, EveryCountMakesItsVerticesAndSidesAsItemsAtTheCorners) {
  for (const int n : {3, 4, 5, 6, 7, 8}) {
    // The vertex lies 3n to the right of the centre, at angle zero: (10, -2) for n = 3 and (13,
    // -2) for n = 4. Every count thus gets its own radius.
    const auto centre = Fixed(1, -2), vertex = Fixed(1 + 3 * n, -2);
    Settle();
    const auto ngon = Ngon(centre, vertex, SymScalar(n));
    ASSERT_NE(ngon, nullptr) << n;
    // One step and one solve are expected in every pass, not a running total, so these records
    // have to start afresh for each n-gon.
    EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add N-gon"}));
    EXPECT_EQ(document.solveCount, 1);
    ASSERT_EQ(ngon->pointMembers.size(), static_cast<std::size_t>(n)) << n;
    EXPECT_EQ(ngon->segmentMembers.size(), static_cast<std::size_t>(n)) << n;
    EXPECT_EQ(ngon->GetCountText(), wxString::Format("%d", n));
    EXPECT_FALSE(ngon->IsCountSymbolic());
    // Integer division: 3 gives 1, 5 gives 2 and 8 gives 4.
    EXPECT_EQ(ngon->GetLabelSegmentIndex(), n / 2);
    // Every vertex item sits at its corner of the regular polygon, independently computed.
    const double r = 3.0 * n;
    for (int i = 0; i < n; ++i) {
      const auto point = ngon->pointMembers[i].lock();
      ASSERT_NE(point, nullptr);
      s_vector at(0, 0);
      ASSERT_TRUE(point->GetNumericPosition(at));
      // The minus sign makes the corners run clockwise from vertex 0 with y pointing up. For n = 4
      // the radius is 12, so vertex 1 is expected at (1, -14).
      const double angle = -2 * M_PI * i / n;
      EXPECT_NEAR(at.x.value, 1 + r * std::cos(angle), 1e-9 * r) << n << " " << i;
      EXPECT_NEAR(at.y.value, -2 + r * std::sin(angle), 1e-9 * r) << n << " " << i;
    }
    // The label segment joins vertex 0 and the highest vertex.
    s_point first, second;
    ASSERT_TRUE(ngon->GetLabelSegment(first, second));
    // The side of a regular polygon with circumradius r is 2r sin(pi/n): for n = 6, r is 18 and so
    // is the side. Only the length is compared, so the order of the two ends does not matter.
    EXPECT_NEAR((second - first).length().value, 2 * r * std::sin(M_PI / n), 1e-9 * r);
    // The same centre and vertex give the same n-gon and no step.
    EXPECT_EQ(Ngon(centre, vertex, SymScalar(n)), ngon);
    EXPECT_EQ(document.storedSteps.size(), 1u);
  }
}

TEST_F(NgonTest, SelectingFreesTheMembersAndDeselectingProtectsThem) {
  const auto centre = Fixed(0, 0), vertex = Fixed(2, 0);
  const auto ngon = Ngon(centre, vertex, SymScalar(5));
  ASSERT_NE(ngon, nullptr);
  // Reads the permanent flag of every vertex and side item, so a single member left in the wrong
  // state fails the check.
  const auto permanent = [&](bool expected) {
    for (const auto* members : {&ngon->pointMembers, &ngon->segmentMembers})
      for (const auto& member : *members)
        EXPECT_EQ(member.lock()->GetDisplayProperties()->GetPermanent(0), expected);
  };
  // A new n-gon starts with its members protected, before anything has been selected or
  // deselected.
  permanent(true);
  EXPECT_FALSE(ngon->IsSelected());
  ngon->SetSelected(true);
  permanent(false);
  EXPECT_TRUE(ngon->IsSelected());
  EXPECT_TRUE(ngon->IsCompanionSelected());
  ngon->SetSelected(false);
  permanent(true);
  EXPECT_FALSE(ngon->IsSelected());
  // Dragged with other items it does not move by itself.
  ngon->SetSelected(true);
  const s_point before = ngon->GetPosition(false);
  ngon->DragFromTo(s_point(0, 0), s_point(1, 1), 2, 0);
  // The comparison is exact: the position must not shift at all, even by rounding.
  EXPECT_EQ((ngon->GetPosition(false) - before).length().value, 0);
  // Centre and vertex have different roles, so the same two points in swapped order describe
  // another n-gon.
  EXPECT_TRUE(ngon->IsBuiltOn(centre->GetGeometry(), vertex->GetGeometry()));
  EXPECT_FALSE(ngon->IsBuiltOn(vertex->GetGeometry(), centre->GetGeometry()));
}

TEST_F(NgonTest, ASymbolicCountIsWrittenAndASingleNgonClassifiesAsOne) {
  const auto centre = Fixed(0, 0), vertex = Fixed(2, 0);
  SymScalar n(std::wstring(L"n"), ZQReal(5), true);
  // The count refers to a named variable, which is put among the engine's variables before the
  // n-gon is built on it.
  Engine().variables().variables().Add(n);
  const auto ngon = Ngon(centre, vertex, n);
  ASSERT_NE(ngon, nullptr);
  EXPECT_TRUE(ngon->IsCountSymbolic());
  // The text shows the name although the variable has the value 5; a plain count of 5 would be
  // written as "5".
  EXPECT_EQ(ngon->GetCountText(), "n");
  znSelectionType type;
  ClassifyItems(type, ngon);
  EXPECT_EQ(type.codes, (std::set<int>{26, 34, 35}));
  EXPECT_EQ(type.regularPolygonCount, 1);
}

TEST_F(NgonTest, ReleasingSelectedVerticesMarksOnlyTheirLinks) {
  const auto centre = Fixed(0, 0), vertex = Fixed(2, 0);
  const auto ngon = Ngon(centre, vertex, SymScalar(4));
  ASSERT_NE(ngon, nullptr);
  const auto chosen = ngon->pointMembers[2].lock(), other = ngon->pointMembers[1].lock();
  // Only vertex 2 is selected; vertex 1 serves as the untouched neighbour to compare with.
  document.SetItemsSelected({chosen}, true, true);
  ngon->ReleaseSelectedVertices(document);
  // Counts the edges that tie a vertex to this n-gon and how many of them are flagged, which is
  // how the release marks them.
  const auto links = [&](const std::shared_ptr<znItem>& point) {
    int flagged = 0, all = 0;
    gobject* object = point->GetGeometry().Get();
    // Each call takes the next unlocked object from the cursor, and null ends the walk.
    for (gob_cursor walk = object->incident_edges()->cursor();
         gobject* o = gob_list::first_unlocked(walk);) {
      const auto* link = dynamic_cast<const edge*>(o);
      // Other relations and the sides also meet at the vertex. Only edges whose far end is the
      // n-gon itself count as links.
      if (!link || link->other_end(object) != ngon->GetGeometry().Get()) continue;
      ++all;
      if (o->is_flagged()) ++flagged;
    }
    return std::pair(flagged, all);
  };
  const auto [chosenFlagged, chosenAll] = links(chosen);
  // Without this, a vertex with no links would pass the next check as 0 flagged of 0.
  EXPECT_GT(chosenAll, 0);
  EXPECT_EQ(chosenFlagged, chosenAll);
  EXPECT_EQ(links(other).first, 0);
  // Releasing marks links only and leaves the vertex selected.
  EXPECT_TRUE(chosen->IsSelected());
}

}  // namespace
