// Tests of the real polygon and its even-odd containment.
#include "toolkit/wxRealPolygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace wxRealPolygon_test {

// Polygons are built point by point, closed, and asked which points they contain. A unit square
// pins down the edges and the degenerate single point, while a ten-cornered star is compared with
// a separate crossing count on 2000 points. The seed is fixed, so a failure can be repeated.
wxRealPolygon PolygonOf(std::initializer_list<wxRealPoint> points) {
  wxRealPolygon p;
  for (const auto& q : points) p.AddPoint(q);
  return p;
}

TEST(wxRealPolygon, UnitSquareEdges) {
  wxRealPolygon square = PolygonOf({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  EXPECT_FALSE(square.IsClosed());
  square.Close();
  EXPECT_TRUE(square.IsClosed());
  // Close appends the first point again, 4 + 1 = 5, and does nothing on a polygon already closed.
  EXPECT_EQ(square.GetCount(), 5u);
  square.Close();
  EXPECT_EQ(square.GetCount(), 5u);
  struct Case {
    double x, y;
    bool inside;
  };
  // Edges are half open: x = 0 and y = 0 are outside, x = 1 and y = 1 inside, so squares side by
  // side do not both claim a point on their shared edge.
  const Case cases[] = {{0.5, 0.5, true}, {1.5, 0.5, false}, {0, 0.5, false},
                        {1, 0.5, true},   {0.5, 0, false},   {0.5, 1, true}};
  for (const auto& c : cases)
    EXPECT_EQ(square.Contains(wxRealPoint(c.x, c.y)), c.inside) << c.x << "," << c.y;
  EXPECT_EQ(square.GetBoundingBox(), wxRealRect(0, 0, 1, 1));
  EXPECT_EQ(PolygonOf({{3, 4}}).GetBoundingBox(), wxRealRect());
  EXPECT_FALSE(PolygonOf({{3, 4}}).Contains(wxRealPoint(3, 4)));
}

// A star polygon against the crossing count of a ray computed independently.
TEST(wxRealPolygon, AgreesWithRayCrossingsOnRandomPoints) {
  std::mt19937 rng(48);
  std::uniform_real_distribution<double> coord(-12, 12);
  wxRealPolygon star;
  std::vector<wxRealPoint> corners;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 ? 4 : 10, a = i * M_PI / 5;
    corners.emplace_back(r * std::cos(a), r * std::sin(a));
    star.AddPoint(corners.back());
  }
  star.Close();
  const wxRealPolygon copy = star;
  for (int k = 0; k < 2000; ++k) {
    const wxRealPoint p(coord(rng), coord(rng));
    bool odd = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const wxRealPoint& a = corners[i];
      const wxRealPoint& b = corners[(i + 1) % corners.size()];
      // The first condition means a.y and b.y differ, so the division that follows it cannot be by
      // zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y))
        odd = !odd;
    }
    EXPECT_EQ(copy.Contains(p), odd) << p.x << "," << p.y;
  }
}

}  // namespace wxRealPolygon_test
