// Tests of the arc renderer: circular arcs between their end points or the circle's points at
// a range, arcs of other curves from their cache, arrowheads by placement and size, and the
// envelope member of a circular arc as a plain outline.
#include "render/renderers/znArcImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "document/items/znArc.h"
#include "document/items/znConic.h"
#include "document/items/znDisplayProperties.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/gellipse.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/tests/support/ScaledRecordingDC.h"

namespace znArcImage_test {

struct Head {
  wxPoint tip;
  double dx, dy;  // unit direction from the base's middle to the tip
  double length;
};

// The filled triangles of the logged calls: tip first, then the two base corners.
std::vector<Head> Heads(const std::vector<std::string>& calls) {
  std::vector<Head> heads;
  for (const std::string& call : calls) {
    int x[3], y[3];
    if (std::sscanf(call.c_str(), "Polygon %d,%d %d,%d %d,%d", &x[0], &y[0], &x[1], &y[1], &x[2],
                    &y[2]) != 6)
      continue;
    const double mx = (x[1] + x[2]) / 2.0, my = (y[1] + y[2]) / 2.0;
    const double l = std::hypot(x[0] - mx, y[0] - my);
    heads.push_back(
        {wxPoint(x[0], y[0]), l > 0 ? (x[0] - mx) / l : 0, l > 0 ? (y[0] - my) / l : 0, l});
  }
  return heads;
}

// The distance from q to the conic to first order: the equation's value over its gradient.
double DistanceToConic(const s_ellipse& e, const s_point& q) {
  const auto k = [&](int i) { return e.coefficient(i).value; };
  const double x = q.x.value, y = q.y.value;
  const double f =
      k(0) * x * x + k(1) * y * y + 2 * k(2) * x * y + 2 * k(3) * x + 2 * k(4) * y + k(5);
  const double gx = 2 * (k(0) * x + k(2) * y + k(3)), gy = 2 * (k(1) * y + k(2) * x + k(4));
  return std::abs(f) / std::hypot(gx, gy);
}

class znArcImageTest : public RendererFigure {
 protected:
  // The arc about (h, k) of radius r from angle a to angle b, counter-clockwise.
  std::shared_ptr<znArc> CircleArc(double h, double k, double r, double a, double b) {
    auto centre = Point(h, k);
    auto through = Point(h + r, k);
    auto circle = Add<znCircle>(
        Engine().add_circle(centre->GetGeometry().Get(), through->GetGeometry().Get(), false));
    return ArcOf(circle, Point(h + r * std::cos(a), k + r * std::sin(a)),
                 Point(h + r * std::cos(b), k + r * std::sin(b)));
  }
  std::shared_ptr<znArc> ArcOf(const std::shared_ptr<znItem>& curve,
                               const std::shared_ptr<znPoint>& from,
                               const std::shared_ptr<znPoint>& to) {
    auto arc = Arc(curve, from, to);
    Settle();
    return arc;
  }
  std::string ArcCall(const s_point& from, const s_point& to, const s_point& centre) const {
    const wxPoint f = ToDevicePoint(geometry.ModelToDeviceReal(from));
    const wxPoint t = ToDevicePoint(geometry.ModelToDeviceReal(to));
    const wxPoint c = ToDevicePoint(geometry.ModelToDeviceReal(centre));
    return "Arc " + std::to_string(f.x) + " " + std::to_string(f.y) + " " + std::to_string(t.x) +
           " " + std::to_string(t.y) + " " + std::to_string(c.x) + " " + std::to_string(c.y);
  }
  bool Logged(const std::string& call) {
    return std::find(Calls().begin(), Calls().end(), call) != Calls().end();
  }
  void SetArrows(znArc& arc, int placement, int size) {
    arc.displayProperties.SetArrowPlacement(placement);
    arc.displayProperties.SetArrowSize(size);
  }

  znArcImage image;
};

TEST_F(znArcImageTest, ACircularArcRunsBetweenItsEndsOrTheCirclesPointsAtARange) {
  auto arc = CircleArc(1, 2, 20, 0.5, 2.0);
  ASSERT_TRUE(image.IsCircularArc(arc));
  Calls().clear();
  image.Draw(&dc, &geometry, arc);
  EXPECT_TRUE(
      Logged(ArcCall(s_point(1 + 20 * std::cos(0.5), 2 + 20 * std::sin(0.5)),
                     s_point(1 + 20 * std::cos(2.0), 2 + 20 * std::sin(2.0)), s_point(1, 2))));
  Calls().clear();
  image.DrawCurve(&dc, &geometry, arc, ZQReal(1), ZQReal(3));
  EXPECT_TRUE(
      Logged(ArcCall(s_point(1 + 20 * std::cos(1.0), 2 + 20 * std::sin(1.0)),
                     s_point(1 + 20 * std::cos(3.0), 2 + 20 * std::sin(3.0)), s_point(1, 2))));
  // An arc of a parabola is drawn from its cached polyline.
  auto parabola = Add<znConic>(Engine().add_parabola(Point(0, 0)->GetGeometry().Get(),
                                                     Point(0, 1)->GetGeometry().Get(), false));
  auto other = ArcOf(parabola, Point(-8, 16), Point(8, 16));
  EXPECT_FALSE(image.IsCircularArc(other));
  const auto& conic = static_cast<const gellipse&>(*parabola->GetGeometry().Get());
  const s_ellipse given(s_point(0, 1), s_point(0, 0));
  // The layout samples it; a circular arc keeps no polyline.
  image.LayOut(&dc, &geometry, arc);
  EXPECT_FALSE(arc->IsCacheValid());
  image.LayOut(&dc, &geometry, other);
  Calls().clear();
  image.Draw(&dc, &geometry, other);
  EXPECT_TRUE(other->IsCacheValid());
  int points = 0;
  for (const std::string& call : Calls()) {
    if (call.rfind("Lines ", 0) != 0) continue;
    const char* p = call.c_str() + 5;
    int x = 0, y = 0, used = 0;
    while (std::sscanf(p, " %d,%d%n", &x, &y, &used) == 2) {
      p += used;
      ++points;
      // On the parabola, within the pixel rounding: its own value and the one its vertex and
      // focus make, which the arc's ends must not have moved it off.
      const s_point at((x - 400) / 10.0, (300 - y) / 10.0);
      EXPECT_LT(DistanceToConic(conic.ellipse, at), 0.15) << call;
      EXPECT_LT(DistanceToConic(given, at), 0.15) << call;
    }
  }
  EXPECT_GT(points, 10);
}

// The heads point out of the arc at its ends (placement 4), along the parameter at its middle
// (placement 3), judged against the circle's own tangents.
TEST_F(znArcImageTest, HeadsPointOutOfTheEndsOrAlongTheArcAtItsMiddle) {
  const double a = 0.3, b = 2.2;
  auto arc = CircleArc(0, 0, 20, a, b);
  // The device direction of increasing angle at an angle: (-sin, -cos) with y down.
  const auto along = [](double angle) {
    return std::make_pair(-std::sin(angle), -std::cos(angle));
  };
  SetArrows(*arc, 4, 2);
  Calls().clear();
  image.Draw(&dc, &geometry, arc);
  auto heads = Heads(Calls());
  ASSERT_EQ(heads.size(), 2u);
  const auto [sx, sy] = along(a);
  const auto [ex, ey] = along(b);
  EXPECT_EQ(heads[0].tip,
            ToDevicePoint(geometry.ModelToDeviceReal(s_point(20 * std::cos(a), 20 * std::sin(a)))));
  EXPECT_LT(heads[0].dx * sx + heads[0].dy * sy, -0.9) << "out of the start";
  EXPECT_GT(heads[1].dx * ex + heads[1].dy * ey, 0.9) << "out of the end";
  SetArrows(*arc, 3, 2);
  Calls().clear();
  image.Draw(&dc, &geometry, arc);
  heads = Heads(Calls());
  ASSERT_EQ(heads.size(), 1u);
  const double m = (a + b) / 2;
  const auto [mx, my] = along(m);
  EXPECT_GT(heads[0].dx * mx + heads[0].dy * my, 0.9);
  // Centred on the middle point: tip and base a half length either side of it.
  const s_point middle = geometry.ModelToDeviceReal(s_point(20 * std::cos(m), 20 * std::sin(m)));
  const double tipOffset =
      (heads[0].tip.x - middle.x.value) * mx + (heads[0].tip.y - middle.y.value) * my;
  EXPECT_NEAR(tipOffset, heads[0].length / 2, 1.5);
  for (int placement : {0, 5, -1}) {
    SetArrows(*arc, placement, 2);
    Calls().clear();
    image.Draw(&dc, &geometry, arc);
    EXPECT_TRUE(Heads(Calls()).empty()) << placement;
  }
}

TEST_F(znArcImageTest, HeadsScaleWithTheSizeAndTheCharacterWidth) {
  auto arc = CircleArc(0, 0, 20, 0.3, 2.2);
  // A context whose character width follows the font's size: 8 pixels at the item's own.
  ScaledRecordingDC scaled;
  scaled.Impl().referencePoints = MakeItemFont(*arc, &geometry).GetPointSize();
  tqDC paint(&scaled);
  paint.visibleRect = wxRect(0, 0, 800, 600);
  const auto headLength = [&](int size) {
    SetArrows(*arc, 2, size);
    scaled.Impl().calls.clear();
    image.Draw(&paint, &geometry, arc);
    const auto heads = Heads(scaled.Impl().calls);
    return heads.empty() ? 0.0 : heads[0].length;
  };
  EXPECT_EQ(headLength(0), 0.0) << "size 0 draws heads of no length";
  const double cw = GetItemCharWidth(&paint, &geometry, *arc);
  ASSERT_EQ(cw, 8);
  const double one = headLength(2);
  EXPECT_NEAR(one, std::trunc(0.55 * cw * 2), 1.01);
  // Lengths are truncated to whole pixels: 8.8 becomes 8, twice that 17.6 becomes 17.
  EXPECT_NEAR(headLength(4), std::trunc(0.55 * cw * 4), 1.01) << "twice the size";
  wxFont font = arc->GetDisplayProperties()->GetTextFont(arc->GetDisplayCategory());
  font.SetPointSize(font.GetPointSize() * 2);
  arc->displayProperties.SetTextFont(font);
  ASSERT_EQ(GetItemCharWidth(&paint, &geometry, *arc), 16);
  EXPECT_NEAR(headLength(2), std::trunc(0.55 * 16 * 2), 1.01) << "twice the character width";
}

// At another value of a variable the circular arc follows its circle, with no heads or fill.
TEST_F(znArcImageTest, AnEnvelopeMemberOfACircularArcHasNoHeadsAndNoFill) {
  SymScalar u(std::wstring(L"u"), ZQReal(0), false);
  auto centre = Add<znPoint>(Engine().add_point_xy(u, Real(0), false));
  auto through = Add<znPoint>(Engine().add_point_xy(u + SymScalar(ZQReal(10)), Real(0), false));
  auto circle = Add<znCircle>(
      Engine().add_circle(centre->GetGeometry().Get(), through->GetGeometry().Get(), false));
  auto from = Point(10, 0), to = Point(0, 10);
  const gobject_ptr object = Engine().add_arc(circle->GetGeometry().Get());
  auto arc = std::make_shared<znArc>(object, circle, from, to);
  document.AddItem(arc);
  arc->displayProperties.SetFillStyle(wxBRUSHSTYLE_SOLID);
  SetArrows(*arc, 4, 2);
  Calls().clear();
  const tqExtentRecorder filed =
      Record([&] { image.DrawAtValue(&dc, &geometry, arc, nullptr, u, ZQReal(5)); });
  EXPECT_TRUE(Heads(Calls()).empty());
  EXPECT_TRUE(Logged(ArcCall(s_point(15, 0), s_point(5, 10), s_point(5, 0))));
  EXPECT_FALSE(filed.GetKeyBounds(1).IsEmpty()) << "recorded as an outline arc";
  EXPECT_FALSE(filed.HitKey(wxRect(479, 269, 3, 3), 1)) << "nothing inside";
}

}  // namespace znArcImage_test
