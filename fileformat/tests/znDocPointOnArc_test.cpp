// A stored incidence of a point with an arc: the point lies on the arc's circle, near where it
// was stored, its incidence mark takes the circle's tangent, the figure writes back as it reads,
// and removing the arc frees the point where it stands.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "document/edit/znDocItemRemover.h"
#include "document/items/znArc.h"
#include "document/items/znIncidence.h"
#include "document/tests/support/QuantityFigure.h"
#include "fileformat/tests/support/RoundTrip.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gobject_cast.h"

namespace znDocPointOnArc_test {

using round_trip::ExpectRoundTrip;
using round_trip::ReadText;

template <class Item>
std::vector<std::shared_ptr<Item>> ItemsOf(znDoc& document) {
  std::vector<std::shared_ptr<Item>> out;
  for (const auto& item : document.itemSet->drawOrder.Entries())
    if (auto held = std::dynamic_pointer_cast<Item>(item)) out.push_back(held);
  return out;
}

// The incidences with an arc (the arc's own end is tied to its circle).
std::vector<std::shared_ptr<znIncidence>> OnArcs(znDoc& document) {
  std::vector<std::shared_ptr<znIncidence>> out;
  for (const auto& incidence : ItemsOf<znIncidence>(document))
    if (Is<gcurve_approximation>(incidence->GetCurve())) out.push_back(incidence);
  return out;
}

s_point At(const std::shared_ptr<znItem>& item) {
  s_vector v(0, 0);
  EXPECT_TRUE(item->GetNumericPosition(v));
  return v;
}

// The circle about (0, 0) of radius 2, the arc from (2, 0) to (0, 2), and P stored at the point
// given, incident with the arc.
std::wstring StoredFigure(double x, double y) {
  return L"<document><point id=\"1\" x=\"0\" y=\"0\"/><point id=\"2\" x=\"2\" y=\"0\"/>"
         L"<point id=\"3\" x=\"0\" y=\"2\"/><point name=\"P\" id=\"4\" x=\"" +
         std::to_wstring(x) + L"\" y=\"" + std::to_wstring(y) +
         L"\"/><circle id=\"5\" center=\"1\" radius=\"2\"/>"
         L"<arc id=\"6\" curve=\"5\" pt1=\"2\" pt2=\"3\"/>"
         L"<incidence id=\"7\" point=\"4\" curve=\"6\"/></document>";
}

struct Stored {
  double x, y;
};
// Inside the arc's extent, and beyond it on the far side of the circle.
const Stored kStored[] = {{1.5, 1.4}, {-1.2, -1.5}};

class PointOnArcFile : public QuantityFigure {};

TEST_F(PointOnArcFile, ThePointLiesOnTheArcsCircleAndWritesBackAsItReads) {
  for (const Stored& c : kStored) {
    SCOPED_TRACE(c.x);
    round_trip::Document read;
    ASSERT_TRUE(ReadText(read.document, StoredFigure(c.x, c.y)).empty());
    const auto incidences = OnArcs(read.document);
    const auto arcs = ItemsOf<znArc>(read.document);
    ASSERT_EQ(incidences.size(), 1u);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(incidences[0]->GetCurve(), arcs[0]->GetGeometry());
    const s_point p = incidences[0]->GetPoint()->position();
    EXPECT_NEAR(std::hypot(p.x.value, p.y.value), 2, 1e-9) << p.x.value << ", " << p.y.value;
    EXPECT_LT(std::hypot(p.x.value - c.x, p.y.value - c.y), 0.5);
    // The mark's line is the circle's tangent there: through P, square to the radius.
    s_line tangent;
    ASSERT_TRUE(incidences[0]->GetTangentLine(tangent));
    EXPECT_NEAR(dot(tangent.normal, p).value + tangent.c.value, 0, 1e-9);
    EXPECT_NEAR(cross(tangent.normal, s_vector(p)).value, 0, 1e-9);
    const std::wstring text = ExpectRoundTrip(read.document, 4);
    EXPECT_NE(text.find(L"<incidence "), std::wstring::npos);
    round_trip::Document again;
    ASSERT_TRUE(ReadText(again.document, text).empty());
    EXPECT_EQ(OnArcs(again.document).size(), 1u);
  }
}

TEST_F(PointOnArcFile, RemovingTheArcTakesTheIncidenceAndLeavesThePoint) {
  ASSERT_TRUE(ReadText(document, StoredFigure(1.5, 1.4)).empty());
  const auto arcs = ItemsOf<znArc>(document);
  const auto incidences = OnArcs(document);
  ASSERT_EQ(arcs.size(), 1u);
  ASSERT_EQ(incidences.size(), 1u);
  const auto point = document.FindItem(incidences[0]->GetPoint().Get(), false).lock();
  ASSERT_TRUE(point);
  const s_point before = At(point);
  document.GetItemRemover()->RemoveItem(arcs[0], true);
  EXPECT_TRUE(ItemsOf<znArc>(document).empty());
  EXPECT_TRUE(OnArcs(document).empty());
  const s_point after = At(point);
  EXPECT_NEAR(after.x.value, before.x.value, 1e-9);
  EXPECT_NEAR(after.y.value, before.y.value, 1e-9);
}

}  // namespace znDocPointOnArc_test
