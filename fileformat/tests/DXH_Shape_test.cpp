// Polygons, regular polygons and point traces through the item writer and reader: figures made
// by the document's adds come back as made, and hostile shapes are dropped and counted.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "document/tests/support/QuantityFigure.h"
#include "document/znNgon.h"
#include "document/znPointTrace.h"
#include "document/znPolygon.h"
#include "fileformat/tests/support/RoundTrip.h"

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

}  // namespace DXH_Shape_test
