// Tests of the circle renderer: the device box at equal and unequal axis scales, the trace arc's
// square box, a zero radius, envelope members as outlines, and picking a circle of which only an
// arc crosses the window.
#include "render/renderers/znCircleImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "document/items/znCircle.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "render/renderers/tests/support/RendererFigure.h"

namespace znCircleImage_test {

class znCircleImageTest : public RendererFigure {
 protected:
  std::shared_ptr<znCircle> CircleAt(double x, double y, double px, double py) {
    auto item = std::dynamic_pointer_cast<znCircle>(document.AddCircle(Point(x, y), Point(px, py)));
    EXPECT_TRUE(item);
    Settle();
    return item;
  }
  // The first logged call that starts with the name.
  std::string First(const std::string& name) {
    for (const std::string& call : Calls())
      if (call.rfind(name + " ", 0) == 0) return call;
    return "";
  }
  static std::string Box(const std::string& name, long long x, long long y, long long w,
                         long long h) {
    return name + " " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) +
           " " + std::to_string(h);
  }

  znCircleImage image;
};

// At several axis scales the ellipse fills the box whose half extents are the device lengths of
// the radius along each axis, found here from device images of points on the circle.
TEST_F(znCircleImageTest, TheCircleFillsItsDeviceBoxAndTheTraceArcIsSquare) {
  const struct { double sx, sy; } scales[] = {{10, 10}, {10, 20}, {3, 7.5}, {40, 4}};
  for (const auto& s : scales) {
    ASSERT_TRUE(geometry.SetModelScale(s.sx, s.sy));
    geometry.SetModelOrigin(s_point(400, 300));
    geometry.UpdateVisibleRegion();
    auto circle = CircleAt(1, -2, 4, 2);  // radius 5
    const s_point c = geometry.ModelToDeviceReal(s_point(1, -2));
    // The device lengths of the radius along each axis, unrounded.
    const double dx = std::abs(geometry.ModelToDeviceExact(s_vector(5, 0)).x.value);
    const double dy = std::abs(geometry.ModelToDeviceExact(s_vector(0, 5)).y.value);
    if (s.sx != s.sy) {
      EXPECT_NE(std::lround(dx), std::lround(dy));
    }
    dc.clipToVisible = false;
    Calls().clear();
    image.Draw(&dc, &geometry, circle);
    const long long left = std::lround(c.x.value - dx), top = std::lround(c.y.value - dy);
    EXPECT_EQ(First("Ellipse"),
              Box("Ellipse", left, top, std::lround(c.x.value - dx + 2 * dx) - left,
                  std::lround(c.y.value - dy + 2 * dy) - top))
        << s.sx << " " << s.sy;
    Calls().clear();
    image.DrawCircleArc(&dc, &geometry, circle, ZQReal(30), ZQReal(120));
    const long long side = static_cast<long long>(std::trunc(2 * dx));
    EXPECT_EQ(First("EllipticArc"), Box("EllipticArc", left, top, side, side) + " 30 120")
        << s.sx << " " << s.sy;
  }
}

TEST_F(znCircleImageTest, ARadiusPointOnTheCentreGivesAnEmptyBoxAtTheCentre) {
  auto circle = CircleAt(2, 3, 2, 3);
  dc.clipToVisible = false;
  Calls().clear();
  image.Draw(&dc, &geometry, circle);
  EXPECT_EQ(First("Ellipse"), Box("Ellipse", 420, 270, 0, 0));
}

// The item's own drawing is filled when its fill is solid; its envelope members never are.
TEST_F(znCircleImageTest, AnEnvelopeMemberIsAnOutlineWhereverTheVariablePutsIt) {
  SymScalar u(std::wstring(L"u"), ZQReal(2), true);
  Engine().variables().variables().Add(u);
  const SymScalar x = SymScalar(ZQReal(1)) / (u - SymScalar(ZQReal(1)));
  // Solved: the points are placed by their coordinates in the variable.
  auto centre = Point(1, 0);
  auto rim = Point(3, 0);
  ASSERT_TRUE(Engine().add_coordinate(centre->GetGeometry().Get(), x, Real(0)));
  ASSERT_TRUE(Engine().add_coordinate(rim->GetGeometry().Get(), x + SymScalar(ZQReal(2)), Real(0)));
  auto circle = Add<znCircle>(
      Engine().add_circle(centre->GetGeometry().Get(), rim->GetGeometry().Get(), false));
  Settle();
  ASSERT_EQ(circle->GetCentre(), s_point(1, 0));
  circle->displayProperties.SetFillStyle(wxBRUSHSTYLE_SOLID);
  const s_point own = geometry.ModelToDeviceReal(circle->GetCentre());
  const wxRect ownMiddle(static_cast<int>(own.x.value) - 1, static_cast<int>(own.y.value) - 1, 3,
                         3);
  EXPECT_TRUE(Record([&] { image.Draw(&dc, &geometry, circle); }).HitKey(ownMiddle, 1));
  const struct {
    double value;
    bool drawn;
    double x;
  } cases[] = {{3, true, 0.5}, {0, true, -1}, {1.25, true, 4}, {1, false, 0}};
  for (const auto& c : cases) {
    Calls().clear();
    const tqExtentRecorder filed =
        Record([&] { image.DrawAtValue(&dc, &geometry, circle, nullptr, u, ZQReal(c.value)); });
    if (!c.drawn) {
      EXPECT_TRUE(filed.GetKeys().empty()) << "a pole is no centre";
      continue;
    }
    const int cx = static_cast<int>(std::lround(10 * c.x + 400));
    EXPECT_EQ(First("Ellipse"), Box("Ellipse", cx - 20, 280, 40, 40)) << c.value;
    EXPECT_TRUE(filed.HitKey(wxRect(cx + 19, 299, 3, 3), 1)) << c.value;
    EXPECT_FALSE(filed.HitKey(wxRect(cx - 1, 299, 3, 3), 1)) << "filled at " << c.value;
  }
  EXPECT_EQ(circle->GetCentre(), centre->GetAnchorPoint());
}

// Zoomed in until the circle runs far outside the window, the arc that crosses it still picks.
TEST_F(znCircleImageTest, ACircleOfWhichOnlyAnArcIsInViewStillPicks) {
  auto circle = CircleAt(0, -60, 0, 5);  // device centre (400, 900), radius 650
  dc.clipToVisible = true;
  const tqExtentRecorder filed = Record([&] { image.Draw(&dc, &geometry, circle); });
  EXPECT_TRUE(filed.HitKey(wxRect(398, 248, 5, 5), 1));
  const double along = 900 - std::sqrt(650.0 * 650 - 300.0 * 300);
  EXPECT_TRUE(filed.HitKey(wxRect(98, static_cast<int>(along) - 2, 5, 5), 1));
  EXPECT_FALSE(filed.HitKey(wxRect(398, 100, 5, 5), 1));
  EXPECT_FALSE(filed.HitKeyOutline(wxRect(398, 500, 5, 5), 1));
}

TEST_F(znCircleImageTest, OtherItemsGoneItemsAndMissingContextsDrawNothing) {
  auto circle = CircleAt(0, 0, 1, 0);
  auto point = Point(1, 1);
  std::weak_ptr<znItem> gone;
  {
    auto lost = std::make_shared<znCircle>(circle->GetGeometry());
    gone = lost;
  }
  SymScalar u(std::wstring(L"u"), ZQReal(2), false);
  Calls().clear();
  const tqExtentRecorder none = Record([&] {
    image.Draw(&dc, &geometry, point);
    image.Draw(&dc, &geometry, gone);
    image.Draw(&dc, nullptr, circle);
    image.Draw(nullptr, &geometry, circle);
    image.DrawAtValue(&dc, &geometry, gone, nullptr, u, ZQReal(1));
    image.DrawCircleArc(&dc, &geometry, gone, ZQReal(0), ZQReal(90));
    image.DrawCircleArc(&dc, nullptr, circle, ZQReal(0), ZQReal(90));
  });
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(none.GetKeys().empty());
}

}  // namespace znCircleImage_test
