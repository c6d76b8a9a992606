// Polygons, regular polygons and point traces through the item writer and reader: figures made
// by the document's adds come back as made, and hostile shapes are dropped and counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znLine.h"
#include "document/items/znNgon.h"
#include "document/items/znPoint.h"
#include "document/items/znPointTrace.h"
#include "document/items/znPolygon.h"
#include "document/items/znPolygonSideRecord.h"
#include "document/results/znValueObject.h"
#include "document/tests/support/QuantityFigure.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "fileformat/tests/support/RoundTrip.h"
#include "fileformat/znDocIO.h"
#include "geometry/solver/FindObjectVisitor.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/solver/gobject.h"

namespace DXH_Shape_test {

using round_trip::ExpectRoundTrip;
using round_trip::ReadText;

template <class Item>
std::vector<std::shared_ptr<Item>> ItemsOf(znDoc& document) {
  std::vector<std::shared_ptr<Item>> out;
  for (const auto& item : document.itemSet->drawOrder.Entries())
    if (auto held = std::dynamic_pointer_cast<Item>(item)) out.push_back(held);
  return out;
}

class ShapeFile : public QuantityFigure {
 protected:
  std::shared_ptr<znItem> P(double x, double y) {
    return document.AddPoint(s_point(x, y), 0, ZQReal(0));
  }
};

TEST_F(ShapeFile, APolygonOfPointsAndATracedPointComeBackAsMade) {
  const auto a = P(0, 0), b = P(4, 0.5), c = P(1, 3);
  document.SetItemsSelected({a, b, c}, true, true);
  ASSERT_TRUE(document.AddPolygon({a, b, c}));
  document.ClearSelection();
  const auto trace = document.AddPointTrace(c);
  ASSERT_TRUE(trace);
  auto* traced = dynamic_cast<znPointTrace*>(trace.get());
  ASSERT_NE(traced, nullptr);
  traced->record.AddPosition(s_point(1, 3));
  traced->record.AddPosition(s_point(1.5, 2.25));
  const std::wstring text = ExpectRoundTrip(document, 10);
  EXPECT_NE(text.find(L"<polygon "), std::wstring::npos);
  EXPECT_NE(text.find(L"type=\"segment\""), std::wstring::npos);
  EXPECT_NE(text.find(L"trace_data=\"2,1.000000,3.000000,1.500000,2.250000\""), std::wstring::npos);
}

TEST_F(ShapeFile, ARegularPolygonWithItsVerticesAndSidesComesBackAsMade) {
  const auto centre = P(0, 0), vertex = P(2, 0);
  ASSERT_TRUE(document.AddNGon(centre, vertex, SymScalar(5)));
  const std::wstring text = ExpectRoundTrip(document, 10);
  EXPECT_NE(text.find(L"max_vertex=\"4\" last_seg_exists=\"1\""), std::wstring::npos);
  round_trip::Document read;
  ReadText(read.document, text);
  EXPECT_EQ(ItemsOf<znNgon>(read.document).size(), 1u);
  EXPECT_EQ(ItemsOf<znPoint>(read.document).size(), ItemsOf<znPoint>(document).size());
}

// The kinds of the engine's objects: the removed ones and the planner's
// temporary rewrites left out.
std::vector<std::int32_t> EngineKinds(znDoc& document) {
  struct Kinds : FindObjectVisitor {
    void visit(gobject& object) override {
      if (!object.is_removed() && !object.is_temporary()) kinds.push_back(object.kind());
    }
    std::vector<std::int32_t> kinds;
  } seen;
  document.GetEngine()->find_objects(seen);
  return seen.kinds;
}

// A regular polygon read back holds the engine objects the one made holds, and a relation on two
// of its sides keeps its engine place: a plan that rewrote the relation over the polygon's
// corners added a temporary object in front, which no read makes.
TEST_F(ShapeFile, ARegularPolygonReadBackBuildsTheEngineObjectsOfTheOneMade) {
  const struct {
    int n;
    std::size_t first, second;  // sides an angle constraint joins; equal for none
  } cases[] = {{3, 0, 0}, {5, 0, 0}, {6, 1, 2}, {5, 0, 1}, {7, 2, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n << " " << c.first << " " << c.second);
    round_trip::Document made;
    znDoc& d = made.document;
    const auto centre = d.AddPoint(s_point(-29.375, -13.625), 0, ZQReal(0));
    const auto vertex = d.AddPoint(s_point(-27.875, -44.5), 0, ZQReal(0));
    const auto ngon = std::dynamic_pointer_cast<znNgon>(d.AddNGon(centre, vertex, SymScalar(c.n)));
    ASSERT_TRUE(ngon);
    if (c.first != c.second) {
      ASSERT_GT(ngon->segmentMembers.size(), c.second);
      const auto value = MakeValueObject(SymExpression(SymScalar(ZQReal(0.53125))));
      ASSERT_TRUE(d.AddAngleConstraint(value, ngon->segmentMembers[c.first],
                                       ngon->segmentMembers[c.second],
                                       tqAngleQuadrant(true, false, false)));
    }
    const std::wstring text = ExpectRoundTrip(d, 100);
    round_trip::Document read;
    ReadText(read.document, text);
    std::vector<std::int32_t> before = EngineKinds(d), after = EngineKinds(read.document);
    // The relations the text gives no place come in the read's order.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
  }
}

// The sides along a regular polygon's edges, from each of its segments' ends; the first `count`
// of them.
std::vector<znPolygonSideRecord> SidesAlong(znDoc& document, const std::shared_ptr<znNgon>& ngon,
                                            std::size_t count) {
  std::vector<znPolygonSideRecord> sides;
  for (const znItemHandle& member : ngon->segmentMembers) {
    const auto segment = std::dynamic_pointer_cast<znLine>(member.lock());
    if (!segment || sides.size() == count) continue;
    znPolygonSideRecord side;
    side.from = document.FindItem(segment->GetFirstPointObject(), false);
    side.to = document.FindItem(segment->GetSecondPointObject(), false);
    side.via = ngon;
    side.kind = znPolygonSideRecord::ngon;
    sides.push_back(side);
  }
  return sides;
}

// A polygon along every edge of a regular polygon is the regular polygon's when read back; one
// along only some of its edges is not.
TEST_F(ShapeFile, APolygonAlongARegularPolygonIsRecordedByIt) {
  for (const std::size_t along : {std::size_t{5}, std::size_t{3}}) {
    SCOPED_TRACE(along);
    round_trip::Document made;
    znDoc& d = made.document;
    const auto centre = d.AddPoint(s_point(0, 0), 0, ZQReal(0));
    const auto vertex = d.AddPoint(s_point(2, 0), 0, ZQReal(0));
    const auto ngon = std::dynamic_pointer_cast<znNgon>(d.AddNGon(centre, vertex, SymScalar(5)));
    ASSERT_TRUE(ngon);
    ASSERT_EQ(ngon->segmentMembers.size(), 5u);
    ASSERT_TRUE(d.LoadPolygonWithSegments(SidesAlong(d, ngon, along), {}));
    const std::wstring text = ExpectRoundTrip(d, 10);
    EXPECT_NE(text.find(L"type=\"ngon\""), std::wstring::npos);
    round_trip::Document read;
    EXPECT_TRUE(ReadText(read.document, text).empty());
    const auto ngons = ItemsOf<znNgon>(read.document);
    const auto polygons = ItemsOf<znPolygon>(read.document);
    ASSERT_EQ(ngons.size(), 1u);
    ASSERT_EQ(polygons.size(), 1u);
    if (along == 5)
      EXPECT_EQ(ngons[0]->polygon.lock(), polygons[0]);
    else
      EXPECT_EQ(ngons[0]->polygon.lock(), nullptr);
  }
}

TEST_F(ShapeFile, HostileRegularPolygonsAreDroppedAndCounted) {
  const std::wstring head =
      L"<document><point id=\"1\" x=\"0\" y=\"0\"/><point id=\"2\" x=\"2\" y=\"0\"/>"
      L"<point id=\"3\" x=\"0\" y=\"2\"/>";
  const std::wstring sides =
      L"<symscalar name=\"sides\"><![CDATA[<math><cn>4</cn></math>]]></symscalar>";
  const std::wstring cases[] = {
      L"<ngon id=\"9\" center_pt=\"1\" radius_pt=\"2\"></ngon>",
      L"<ngon id=\"9\" center_pt=\"1\" radius_pt=\"2\" max_index=\"2147483647\" "
      L"max_vertex=\"2147483647\">" +
          sides + L"<ngon_item id=\"2\" type=\"point\"/></ngon>",
      L"<ngon id=\"9\" center_pt=\"1\" radius_pt=\"2\" max_index=\"1\" max_vertex=\"-5\">" + sides +
          L"<ngon_item id=\"2\" type=\"point\"/><ngon_item id=\"3\" type=\"point\"/></ngon>",
      L"<ngon id=\"9\" center_pt=\"1\" radius_pt=\"2\" max_index=\"3\" max_vertex=\"3\">" + sides +
          L"<ngon_item id=\"2\" type=\"point\"/></ngon>",
  };
  for (const std::wstring& element : cases) {
    round_trip::Document read;
    const auto dropped =
        ReadText(read.document, head + element +
                                    L"<polygon id=\"10\"><polygon_segment pt1=\"1\" "
                                    L"pt2=\"2\" segment_object=\"9\" type=\"ngon\"/>"
                                    L"</polygon></document>");
    EXPECT_EQ(dropped.count(L"ngon") ? dropped.at(L"ngon") : 0, 1) << element;
    EXPECT_TRUE(ItemsOf<znNgon>(read.document).empty()) << element;
  }
}

// A count given by a variable: the file keeps the symbol, and the polygon opened from it has the
// corners of the regular polygon of that count, as the one made had.
TEST_F(ShapeFile, ARegularPolygonWithASymbolicCountComesBackRegular) {
  for (const double n : {3.0, 6.0, 7.0}) {
    SCOPED_TRACE(n);
    round_trip::Document made;
    znDoc& d = made.document;
    const SymScalar count(std::wstring(L"n"), ZQReal(n), true);
    d.engine->variables().variables().Add(count);
    const auto centre = d.AddPoint(s_point(1, -1), 0, ZQReal(0));
    const auto vertex = d.AddPoint(s_point(3.5, 0), 0, ZQReal(0));
    ASSERT_TRUE(d.AddNGon(centre, vertex, count));
    const auto file = znDocIO::WriteText(d, znDocIO::kFileVariant, true);
    round_trip::Document opened;
    ASSERT_TRUE(znDocIO::LoadBytes(opened.document, file.data(), file.size()));
    const auto ngons = ItemsOf<znNgon>(opened.document);
    ASSERT_EQ(ngons.size(), 1u);
    // Every point of the opened figure is a corner at the radius, the corners a turn of 2 pi / n
    // apart, and each stands where the made figure had it.
    const auto corners = [](znDoc& in) {
      std::vector<s_point> out;
      for (const auto& point : ItemsOf<znPoint>(in)) {
        s_vector v;
        point->GetNumericPosition(v);
        out.push_back(s_point(v.x, v.y));
      }
      return out;
    };
    const std::vector<s_point> before = corners(d), after = corners(opened.document);
    ASSERT_EQ(after.size(), before.size());
    ASSERT_EQ(after.size(), static_cast<std::size_t>(n) + 1);
    const double radius = std::hypot(2.5, 1.0);
    for (std::size_t i = 0; i < after.size(); ++i) {
      EXPECT_NEAR(after[i].x.value, before[i].x.value, 1e-9) << i;
      EXPECT_NEAR(after[i].y.value, before[i].y.value, 1e-9) << i;
      if (i == 0) continue;
      const double dx = after[i].x.value - 1, dy = after[i].y.value + 1;
      EXPECT_NEAR(std::hypot(dx, dy), radius, 1e-9) << i;
      const double turns = (std::atan2(dy, dx) - std::atan2(1.0, 2.5)) / (2 * M_PI / n);
      EXPECT_NEAR(turns, std::round(turns), 1e-9) << i;
    }
  }
}

}  // namespace DXH_Shape_test
