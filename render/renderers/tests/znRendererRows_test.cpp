// Tests of the list of kinds and renderers: an item's kind, its row, and renderers shared.
#include "render/renderers/znRendererRows.h"

#include <gtest/gtest.h>

#include <string>

#include "document/tests/support/FakeItem.h"
#include "render/renderers/tests/support/RendererFigure.h"

namespace znRendererRows_test {

class znRendererRowsTest : public RendererFigure {};

TEST_F(znRendererRowsTest, AnItemsKindIsTheVisitOfItsOwnClass) {
  const auto a = Point(0, 0), b = Point(1, 0);
  EXPECT_EQ(GetRendererKind(*a), znRendererKind::Point);
  EXPECT_EQ(GetRendererKind(*Segment(a, b)), znRendererKind::LineSegment);
  FakeItem other(znItemClass::other);
  EXPECT_EQ(GetRendererKind(other), znRendererKind::none);
  EXPECT_EQ(std::string(GetRendererRow(znRendererKind::Point).renderer), "znPointImage");
  EXPECT_EQ(std::string(GetRendererRow(znRendererKind::none).renderer), "none");
  EXPECT_TRUE(GetRendererRow(znRendererKind::Math2D).built);
  EXPECT_TRUE(GetRendererRow(znRendererKind::Point).built);
  EXPECT_FALSE(GetRendererRow(znRendererKind::Line).built);
}

TEST_F(znRendererRowsTest, KindsThatShareARendererAreDrawnByIt) {
  EXPECT_TRUE(SharesRenderer(znRendererKind::AreaMeasure, znRendererKind::PerimeterMeasure));
  EXPECT_TRUE(
      SharesRenderer(znRendererKind::PinReactionMeasure, znRendererKind::ReactionForceMeasure));
  EXPECT_FALSE(SharesRenderer(znRendererKind::Point, znRendererKind::Circle));
  // Kinds never drawn share nothing, not even with each other.
  EXPECT_FALSE(SharesRenderer(znRendererKind::Line, znRendererKind::MidpointConstraint));
  EXPECT_FALSE(SharesRenderer(znRendererKind::none, znRendererKind::none));
  // A renderer of the area measures refuses a point.
  const auto p = Point(0, 0);
  TestPointImage areas(znRendererKind::PerimeterMeasure);
  Calls().clear();
  areas.Draw(&dc, &geometry, p);
  EXPECT_TRUE(Calls().empty());
}

}  // namespace znRendererRows_test
