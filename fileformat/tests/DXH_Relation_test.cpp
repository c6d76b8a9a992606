// The relation constraints through the item writer and reader: a figure of every kind made by
// the document's adds comes back as made, and the readers' edge cases.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "document/items/znCongruenceConstraint.h"
#include "document/items/znIncidence.h"
#include "document/items/znMidpointConstraint.h"
#include "document/items/znParallelConstraint.h"
#include "document/items/znTangency.h"
#include "document/tests/support/QuantityFigure.h"
#include "fileformat/tests/support/RoundTrip.h"
#include "geometry/numeric/s_line.h"

namespace DXH_Relation_test {

using round_trip::ExpectRoundTrip;
using round_trip::ReadText;

template <class Item>
std::vector<std::shared_ptr<Item>> ItemsOf(znDoc& document) {
  std::vector<std::shared_ptr<Item>> out;
  for (const auto& item : document.itemSet->drawOrder.Entries())
    if (auto held = std::dynamic_pointer_cast<Item>(item)) out.push_back(held);
  return out;
}

class RelationFile : public QuantityFigure {
 protected:
  std::shared_ptr<znItem> P(double x, double y) {
    return document.AddPoint(s_point(x, y), 0, ZQReal(0));
  }
};

TEST_F(RelationFile, EveryRelationMadeByTheAddsComesBackAsMade) {
  const auto a = P(0, 0), b = P(4, 0.5), c = P(1, 3), e = P(-2, 5), f = P(6, 2);
  const auto g = P(-3, -1), h = P(2, -4), k = P(5, 5), m = P(2, 0.2);
  const auto ab = document.AddLineSegment(a, b), ac = document.AddLineSegment(a, c);
  const auto ef = document.AddLineSegment(e, f), gh = document.AddLineSegment(g, h);
  const auto bk = document.AddLineSegment(b, k);
  const auto circle = document.AddCircle(e, f);
  ASSERT_TRUE(ab && ac && ef && gh && bk && circle);
  const auto onCircle = P(-2, 8);
  ASSERT_TRUE(document.AddIncidence(onCircle, circle));
  ASSERT_TRUE(document.AddMidpointConstraint(a, b, m));
  ASSERT_TRUE(document.AddPerpendicularConstraint(ab, bk));
  ASSERT_TRUE(document.AddCongruenceConstraintEx(ac, ef, gh, true));
  const auto l1 = document.AddLineInfinite(s_line(ZQReal(0), ZQReal(1), ZQReal(-7)), {});
  const auto l2 = document.AddLineInfinite(s_line(ZQReal(0.1), ZQReal(1), ZQReal(-9)), {});
  const auto l3 = document.AddLineInfinite(s_line(ZQReal(-0.1), ZQReal(1), ZQReal(-11)), {});
  ASSERT_TRUE(l1 && l2 && l3);
  ASSERT_TRUE(document.AddParallelConstraintEx(l1, l2, l3, true));
  const auto bisector = document.AddLineInfinite(s_line(ZQReal(1), ZQReal(-1), ZQReal(0.5)), {});
  ASSERT_TRUE(document.AddPerpendicularBisectorConstraint(e, f, bisector));
  const std::wstring text = ExpectRoundTrip(document, 20);
  for (const wchar_t* element :
       {L"<incidence ", L"<midpoint_constraint ", L"<perpendicular ", L"<congruence_constraint ",
        L"<parallel_constraint ", L"<perpendicular_bisector_constraint "})
    EXPECT_NE(text.find(element), std::wstring::npos) << element;
}

// Reads three points, two segments and a circle with the element into a fresh document.
struct Figure {
  explicit Figure(const std::wstring& element) {
    dropped = ReadText(
        file.document,
        L"<document><point id=\"1\" x=\"0\" y=\"0\"/><point id=\"2\" x=\"4\" y=\"1\"/>"
        L"<point id=\"3\" x=\"1\" y=\"3\"/><line_segment id=\"4\" pt1=\"1\" pt2=\"2\"/>"
        L"<line_segment id=\"5\" pt1=\"1\" pt2=\"3\"/><line_segment id=\"6\" pt1=\"2\" pt2=\"3\"/>"
        L"<circle id=\"7\" center=\"1\" radius=\"3\"/>" +
            element + L"</document>");
  }
  round_trip::Document file;
  std::map<std::wstring, int> dropped;
};

TEST_F(RelationFile, GroupsAddNeighbouringPairsUnderTheirNumberAndNeedTwoMembers) {
  {
    Figure figure(
        L"<congruence_constraint id=\"9\" index=\"4\"><child id=\"4\"/><child "
        L"id=\"5\"/><child id=\"6\"/></congruence_constraint>");
    EXPECT_TRUE(figure.dropped.empty());
    const auto groups = ItemsOf<znCongruenceConstraint>(figure.file.document);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->markNumber, 4);
    EXPECT_EQ(groups[0]->Edges().size(), 2u);
  }
  for (const wchar_t* tag : {L"congruence_constraint", L"parallel_constraint"}) {
    Figure figure(std::wstring(L"<") + tag + L" id=\"9\"><child id=\"4\"/></" + tag + L">");
    EXPECT_EQ(figure.dropped[tag], 1) << tag;
    EXPECT_EQ(figure.file.document.itemSet->Size(), 7u) << tag;
  }
}

TEST_F(RelationFile, ReferencesResolveOnlyToItemsReadBefore) {
  {
    Figure figure(
        L"<incidence id=\"9\" point=\"10\" curve=\"7\"/><point id=\"10\" x=\"4\" "
        L"y=\"0\"/>");
    EXPECT_TRUE(ItemsOf<znIncidence>(figure.file.document).empty());
    EXPECT_EQ(figure.dropped[L"incidence"], 1);
  }
  {
    // A point reference of 0 names no item: a line and a circle touch without one.
    Figure figure(
        L"<line_infinite id=\"9\" a=\"0\" b=\"1\" c=\"-3\"/>"
        L"<tangency id=\"10\" object1=\"9\" object2=\"7\" point=\"0\"/>");
    const auto tangencies = ItemsOf<znTangency>(figure.file.document);
    ASSERT_EQ(tangencies.size(), 1u);
    EXPECT_EQ(tangencies[0]->extraParent.lock(), nullptr);
  }
  {
    // The midpoint has no drawing index: the reader's default order.
    Figure figure(
        L"<point id=\"9\" x=\"2\" y=\"0\"/><midpoint_constraint id=\"10\" pt1=\"1\" "
        L"pt2=\"2\" midpoint=\"9\"/>");
    EXPECT_EQ(ItemsOf<znMidpointConstraint>(figure.file.document).size(), 1u);
    EXPECT_TRUE(figure.dropped.empty());
  }
}

}  // namespace DXH_Relation_test
