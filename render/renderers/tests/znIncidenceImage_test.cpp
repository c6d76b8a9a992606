// Tests of the incidence renderer: a bow tie 6 character widths long and 3 high centred on the
// point, its bars across the carrier, turning with a slanted carrier; nothing without a point.
#include "render/renderers/znIncidenceImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "document/items/znIncidence.h"
#include "document/items/znLine.h"
#include "document/znDoc.h"
#include "render/renderers/tests/support/RendererFigure.h"

namespace znIncidenceImage_test {

struct DrawnLine {
  double x1, y1, x2, y2;
  double Length() const { return std::hypot(x2 - x1, y2 - y1); }
};

class znIncidenceImageTest : public RendererFigure {
 protected:
  std::shared_ptr<znItem> OnLine(double a, double b, double c, double x, double y) {
    const auto line = Add<znLineInfinite>(Engine().add_line(Real(a), Real(b), Real(c), false));
    point = Point(x, y);
    Settle();
    auto incidence = document.AddIncidence(point, line);
    Settle();
    return incidence;
  }
  std::vector<DrawnLine> Lines() {
    std::vector<DrawnLine> found;
    for (const std::string& call : Calls()) {
      int x1, y1, x2, y2;
      if (std::sscanf(call.c_str(), "Line %d %d %d %d", &x1, &y1, &x2, &y2) == 4)
        found.push_back({double(x1), double(y1), double(x2), double(y2)});
    }
    return found;
  }

  std::shared_ptr<znPoint> point;
  znIncidenceImage image;
};

TEST_F(znIncidenceImageTest, ABowTieLiesAlongTheCarrierCentredOnThePoint) {
  const double w = 8;  // the item font's character width
  const struct {
    double a, b, c, x, y;
  } cases[] = {
      {0, 1, -1, 2, 1},  // y = 1: bars vertical
      {1, -1, 0, 2, 2},  // y = x: the tie turned by 45 degrees
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a);
    const auto incidence = OnLine(c.a, c.b, c.c, c.x, c.y);
    ASSERT_NE(incidence, nullptr);
    ASSERT_EQ(GetItemCharWidth(&dc, &geometry, *incidence), w);
    Calls().clear();
    const tqExtentRecorder shapes = Record([&] { image.Draw(&dc, &geometry, incidence); });
    const std::vector<DrawnLine> lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    const wxPoint at = geometry.ModelToDevice(point->GetAnchorPoint());
    const double norm = std::hypot(c.a, c.b);
    const double ux = -c.b / norm, uy = c.a / norm;  // along the carrier, in model axes
    // Bars: across the carrier, 3w long, 3w from the point either way; diagonals through it.
    for (int i = 0; i < 2; ++i) {
      const DrawnLine& bar = lines[i];
      EXPECT_NEAR(bar.Length(), 3 * w, 1.5);
      EXPECT_NEAR((bar.x2 - bar.x1) * ux - (bar.y2 - bar.y1) * uy, 0, 1.5) << "across";
      const double mx = (bar.x1 + bar.x2) / 2 - at.x, my = (bar.y1 + bar.y2) / 2 - at.y;
      EXPECT_NEAR(std::hypot(mx, my), 3 * w, 1.5);
    }
    for (int i = 2; i < 4; ++i) {
      const DrawnLine& diagonal = lines[i];
      EXPECT_NEAR((diagonal.x1 + diagonal.x2) / 2, at.x, 1);
      EXPECT_NEAR((diagonal.y1 + diagonal.y2) / 2, at.y, 1);
    }
    EXPECT_FALSE(shapes.GetKeyBounds(0).IsEmpty()) << "the tie is the whole item's part";
    EXPECT_TRUE(shapes.GetKeyBounds(1).IsEmpty());
  }
}

TEST_F(znIncidenceImageTest, WithoutAPointOrACarrierNothingIsDrawn) {
  const auto incidence = OnLine(0, 1, -1, 2, 1);
  ASSERT_NE(incidence, nullptr);
  FakeWindowGeometry flat;
  Calls().clear();
  image.Draw(&dc, &geometry, point);  // not an incidence
  image.Draw(&dc, &geometry, znItemHandle());
  image.Draw(&dc, nullptr, incidence);
  EXPECT_TRUE(Calls().empty());
  const znIncidenceImage::ModelSymbol none(point, geometry, 24);
  EXPECT_FALSE(none.valid);
  const znIncidenceImage::ModelSymbol empty(incidence, geometry, 0);
  EXPECT_FALSE(empty.valid) << "a tie of no size";
}

}  // namespace znIncidenceImage_test
