// The tangency item: its objects and pairing, its display style, and the mark's geometry for
// two circles (outside and inside, equal radii) and for a circle and a line.
#include <gtest/gtest.h>

#include <cmath>

#include "document/items/znTangency.h"
#include "document/tests/support/DocFigure.h"
#include "geometry/solver/gtangency.h"

namespace {

class TangencyTest : public DocFigure {
 protected:
  std::shared_ptr<znCircle> Circle(double x, double y, double r) {
    const auto centre = Point(x, y), rim = Point(x + r, y);
    return Add<znCircle>(
        Engine().add_circle(centre->GetGeometry().Get(), rim->GetGeometry().Get(), false));
  }
  static void ExpectAt(const s_point& p, double x, double y) {
    EXPECT_NEAR(p.x.value, x, 1e-9);
    EXPECT_NEAR(p.y.value, y, 1e-9);
  }
};

TEST_F(TangencyTest, ObjectsPairingAndStyle) {
  const auto c1 = Circle(0, 0, 3), c2 = Circle(5, 0, 2);
  const znTangency tangency(Engine().add_tangency(c1->GetGeometry().Get(), c2->GetGeometry().Get()),
                            znItemHandle());
  ASSERT_NE(tangency.GetEdge(), nullptr);
  EXPECT_EQ(tangency.GetFirstObject().Get(), c1->GetGeometry().Get());
  EXPECT_EQ(tangency.GetSecondObject().Get(), c2->GetGeometry().Get());
  EXPECT_FALSE(tangency.GetTangencyPoint());
  EXPECT_TRUE(tangency.Joins(c2->GetGeometry().Get(), c1->GetGeometry().Get()));
  EXPECT_EQ(tangency.displayProperties.GetLineStyle(3), 102);
  EXPECT_EQ(tangency.displayProperties.GetLineWidth(3), 1);
  // Over a relation of another kind: no objects, no mark, the record untouched.
  const auto p = Point(0, 3);
  const znTangency wrong(Engine().add_incidence(p->GetGeometry().Get(), c1->GetGeometry().Get()),
                         znItemHandle());
  EXPECT_EQ(wrong.GetEdge(), nullptr);
  EXPECT_FALSE(wrong.GetFirstObject());
  znTangencyMarkGeometry mark;
  mark.contact = s_point(7, 7);
  EXPECT_FALSE(wrong.ComputeMarkGeometry(mark));
  ExpectAt(mark.contact, 7, 7);
}

TEST_F(TangencyTest, MarksOfTwoCirclesAndOfACircleAndALine) {
  struct Case {
    double x1, y1, r1, x2, y2, r2;
    double contactX, contactY, ref2X, ref2Y, dirX, dirY;
  };
  // Outside, the larger first; the smaller first (swapped); inside; equal radii (the second is
  // the base). d always points from the first centre toward the second.
  const Case cases[] = {
      {0, 0, 3, 5, 0, 2, 3, 0, 5, 0, 1, 0},
      {5, 0, 2, 0, 0, 3, 3, 0, 5, 0, -1, 0},
      {0, 0, 5, 2, 0, 3, 5, 0, 5, 0, 1, 0},
      {0, 0, 2, 0, 4, 2, 0, 2, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    const auto first = Circle(c.x1, c.y1, c.r1), second = Circle(c.x2, c.y2, c.r2);
    const znTangency tangency(
        gobject_ptr(new gtangency(first->GetGeometry().Get(), second->GetGeometry().Get())),
        znItemHandle());
    znTangencyMarkGeometry mark;
    ASSERT_TRUE(tangency.ComputeMarkGeometry(mark));
    ExpectAt(mark.contact, c.contactX, c.contactY);
    ExpectAt(mark.reference2, c.ref2X, c.ref2Y);
    // The tangent's normal is d, the normal line's normal d turned a quarter turn.
    EXPECT_NEAR(mark.tangent.normal.x.value, c.dirX, 1e-9);
    EXPECT_NEAR(mark.tangent.normal.y.value, c.dirY, 1e-9);
    EXPECT_NEAR(mark.normal.normal.x.value, -c.dirY, 1e-9);
    EXPECT_NEAR(mark.normal.normal.y.value, c.dirX, 1e-9);
  }
  const auto circle = Circle(0, 0, 2);
  const auto line = Add<znLineInfinite>(Engine().add_line(Real(0), Real(1), Real(-2), false));
  const znTangency touching(
      Engine().add_tangency(line->GetGeometry().Get(), circle->GetGeometry().Get()),
      znItemHandle());
  znTangencyMarkGeometry mark;
  ASSERT_TRUE(touching.ComputeMarkGeometry(mark));
  ExpectAt(mark.reference1, 0, 0);
  ExpectAt(mark.contact, 0, 2);
  ExpectAt(mark.reference2, 0, 2);
}

}  // namespace
