// Tests of the tangency renderer: the square at the point of contact along the normal toward
// its start and along the tangent, the dashed normal and tangent pieces, the kept quadrant that
// moves nothing, a degenerate normal, and nothing at all when the geometry fails.
#include "render/renderers/znTangencyImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "document/items/znAngle.h"
#include "document/items/znCircle.h"
#include "document/items/znTangency.h"
#include "render/renderers/tests/support/LoggedNumbers.h"
#include "render/renderers/tests/support/RendererFigure.h"

namespace znTangencyImage_test {

class znTangencyImageTest : public RendererFigure {
 protected:
  std::vector<std::vector<int>> Lines() { return LoggedNumbers(recording.Impl().calls, "Line"); }
  // A circle about (0, 5) of radius 5 touching the line y = 0.
  std::shared_ptr<znTangency> LineOnCircle() {
    const auto centre = Fixed(0, 5), rim = Fixed(5, 5);
    const auto circle = Add<znCircle>(
        Engine().add_circle(centre->GetGeometry().Get(), rim->GetGeometry().Get(), false));
    const auto line = Add<znLineInfinite>(Engine().add_line(Real(0), Real(1), Real(0), false));
    Settle();
    auto item =
        std::dynamic_pointer_cast<znTangency>(document.AddTangency(line, circle, znItemHandle()));
    EXPECT_NE(item, nullptr);
    Settle();
    return item;
  }
  tqExtentRecorder Paint(const std::shared_ptr<znItem>& item) {
    Calls().clear();
    return Record([&] { image.Draw(&dc, &geometry, item); });
  }

  znTangencyImage image;
};

TEST_F(znTangencyImageTest, ALineOnACircleGetsTheSquareAtTheContactAlongTheNormalTowardTheCentre) {
  const auto item = LineOnCircle();
  znTangencyMarkGeometry g;
  ASSERT_TRUE(znTangencyImage::GetTangencyGeometry(item, g));
  EXPECT_NEAR(g.contact.x.value, 0, 1e-9);
  EXPECT_NEAR(g.contact.y.value, 0, 1e-9);
  const tqExtentRecorder shapes = Paint(item);
  EXPECT_FALSE(shapes.GetKeyBounds(0).IsEmpty());
  const auto lines = Lines();
  // Two sides of the square, the dashed normal from the centre to the contact, the dashed
  // tangent piece as long, centred on the contact.
  ASSERT_EQ(lines.size(), 4u);
  // The first side leaves the normal 2w = 16 pixels up, toward the centre.
  EXPECT_EQ(lines[0][0], 400);
  EXPECT_EQ(lines[0][1], 284);
  // It runs along the tangent to the side of the tangent's direction (-b, a).
  const double a = g.tangent.normal.x.value, b = g.tangent.normal.y.value;
  const double side = -b / std::hypot(a, b);
  EXPECT_EQ(lines[0][2], 400 + static_cast<int>(std::lround(16 * side)));
  EXPECT_EQ(lines[0][3], 284);
  EXPECT_EQ(lines[1][2], lines[0][2]);
  EXPECT_EQ(lines[1][3], 300);
  EXPECT_EQ(lines[2], (std::vector<int>{400, 250, 400, 300}));
  EXPECT_EQ(lines[3][1], 300);
  EXPECT_EQ(lines[3][3], 300);
  EXPECT_EQ(std::abs(lines[3][2] - lines[3][0]), 50);
  EXPECT_EQ(lines[3][0] + lines[3][2], 800);

  // The kept quadrant round-trips and moves nothing.
  for (const tqAngleQuadrant& q :
       {tqAngleQuadrant(false, true, false), tqAngleQuadrant(true, false, true),
        tqAngleQuadrant(false, false, false)}) {
    ASSERT_TRUE(image.SetQuadrant(item, q));
    tqAngleQuadrant back;
    ASSERT_TRUE(image.GetQuadrant(item, back));
    EXPECT_TRUE(SameQuadrant(back, q));
    Paint(item);
    EXPECT_EQ(Lines(), lines);
  }
  tqAngleQuadrant none;
  EXPECT_FALSE(image.GetQuadrant(std::shared_ptr<znItem>(), none));
  EXPECT_FALSE(image.SetQuadrant(Point(1, 1), none));
}

TEST_F(znTangencyImageTest, AZeroNormalDegeneratesAndFailedGeometryDrawsAndRecordsNothing) {
  const auto item = LineOnCircle();
  znTangencyMarkGeometry g;
  ASSERT_TRUE(znTangencyImage::GetTangencyGeometry(item, g));
  // B equal to E, through a circle of radius 0 on the line: both dashed pieces shrink to the
  // contact, and the arms are those of both flags.
  znRightAngleMark mark;
  const auto centre = Fixed(0, 0), rim = Fixed(0, 0);
  const auto circle = Add<znCircle>(
      Engine().add_circle(centre->GetGeometry().Get(), rim->GetGeometry().Get(), false));
  const auto line = Add<znLineInfinite>(Engine().add_line(Real(0), Real(1), Real(0), false));
  Settle();
  const auto point =
      std::dynamic_pointer_cast<znTangency>(document.AddTangency(line, circle, znItemHandle()));
  ASSERT_NE(point, nullptr);
  Settle();
  znTangencyMarkGeometry flat;
  ASSERT_TRUE(znTangencyImage::GetTangencyGeometry(point, flat));
  ASSERT_EQ(flat.reference1, flat.reference2);
  ASSERT_TRUE(image.ComputeMark(&dc, &geometry, point, mark));
  EXPECT_EQ(mark.extension1.from, mark.extension1.to);
  EXPECT_EQ(mark.extension2.from, mark.extension2.to);
  // No arm points toward B: the loop ends on both flags set.
  const s_vector arm = ArmVector(flat.normal);
  EXPECT_NEAR(mark.arm1.direction.x.value, arm.x.value, 1e-9);
  EXPECT_NEAR(mark.arm1.direction.y.value, arm.y.value, 1e-9);
  // A tangency without a relation has no geometry: no shape, no call.
  const auto broken = AddItem(std::make_shared<znTangency>(gobject_ptr(), znItemHandle()));
  EXPECT_FALSE(znTangencyImage::GetTangencyGeometry(broken, g));
  s_point corner(7, 7);
  EXPECT_FALSE(image.GetCorner(broken, corner));
  const tqExtentRecorder shapes = Paint(broken);
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(shapes.GetBounds().IsEmpty());
}

}  // namespace znTangencyImage_test
