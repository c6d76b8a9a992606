// Tests of the conic renderer: the whole ellipse as one closed polygon, ranges past a full
// turn, hyperbola and parabola branches sampled over their visible intervals, line pairs cut to
// the view, kinds that draw nothing, and an envelope member that leaves the conic as it was.
#include "render/renderers/znConicImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "document/items/znConic.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/gcentral_conic.h"
#include "render/renderers/tests/support/RendererFigure.h"

namespace znConicImage_test {

// The points of the logged calls of one kind ("Lines", "Polygon").
std::vector<std::vector<wxPoint>> PointCalls(const std::vector<std::string>& calls,
                                             const std::string& name) {
  std::vector<std::vector<wxPoint>> found;
  for (const std::string& call : calls) {
    if (call.rfind(name + " ", 0) != 0) continue;
    std::vector<wxPoint> points;
    const char* p = call.c_str() + name.size();
    int x = 0, y = 0, used = 0;
    while (std::sscanf(p, " %d,%d%n", &x, &y, &used) == 2) {
      points.emplace_back(x, y);
      p += used;
    }
    found.push_back(points);
  }
  return found;
}

class znConicImageTest : public RendererFigure {
 protected:
  std::shared_ptr<znConic> Conic(std::shared_ptr<znItem> item) {
    auto conic = std::dynamic_pointer_cast<znConic>(item);
    EXPECT_TRUE(conic);
    Settle();
    return conic;
  }
  // The ellipse with foci (±12, 0) through (0, 9): semi-axes 15 and 9.
  std::shared_ptr<znConic> Ellipse() {
    return Conic(document.AddEllipse(Point(-12, 0), Point(12, 0), Point(0, 9)));
  }
  static gcentral_conic& Vertex(znConic& conic) {
    return static_cast<gcentral_conic&>(*conic.GetGeometry().Get());
  }
  wxPoint Device(const s_point& model) const {
    return ToDevicePoint(geometry.ModelToDeviceReal(model));
  }
  s_point On(znConic& conic, double t) {
    int status = 0;
    return Vertex(conic).ellipse.point_at(ZQReal(t), status);
  }

  znConicImage image;
};

TEST_F(znConicImageTest, AWholeEllipseIsOneClosedPolygonAndAPartialOneIsNeverFilled) {
  auto ellipse = Ellipse();
  ellipse->displayProperties.SetFillStyle(wxBRUSHSTYLE_SOLID);
  Calls().clear();
  const tqExtentRecorder whole = Record([&] { image.Draw(&dc, &geometry, ellipse); });
  const auto polygons = PointCalls(Calls(), "Polygon");
  ASSERT_EQ(polygons.size(), 1u);
  ASSERT_EQ(polygons[0].size(), 180u);
  // Every vertex on the ellipse x²/225 + y²/81 = 1, within the pixel rounding.
  for (const wxPoint& p : polygons[0]) {
    const double x = (p.x - 400) / 10.0, y = (300 - p.y) / 10.0;
    EXPECT_NEAR(std::sqrt(x * x / 225 + y * y / 81), 1, 0.01) << p.x << "," << p.y;
  }
  EXPECT_TRUE(whole.HitKey(wxRect(399, 299, 3, 3), 1)) << "filled";
  // Equal ends are the whole conic too.
  Calls().clear();
  image.DrawConicRange(&dc, &geometry, ellipse, ZQReal(2), ZQReal(2));
  EXPECT_EQ(PointCalls(Calls(), "Polygon").size(), 1u);
  Calls().clear();
  const tqExtentRecorder part =
      Record([&] { image.DrawConicRange(&dc, &geometry, ellipse, ZQReal(1), ZQReal(4)); });
  EXPECT_TRUE(PointCalls(Calls(), "Polygon").empty());
  EXPECT_EQ(PointCalls(Calls(), "Lines").size(), 1u);
  EXPECT_FALSE(part.HitKey(wxRect(399, 299, 3, 3), 1)) << "a partial conic is not filled";
}

// A range past 2π wraps: 5.5 to 7.0 is drawn from angle 0 to 7.0 - 2π and from 5.5 to 2π,
// each piece ending exactly at its range end.
TEST_F(znConicImageTest, ARangePastAFullTurnGoesOnFromAngleZero) {
  auto ellipse = Ellipse();
  const double turn = 2 * std::numbers::pi;
  Calls().clear();
  image.DrawConicRange(&dc, &geometry, ellipse, ZQReal(5.5), ZQReal(7.0));
  const auto pieces = PointCalls(Calls(), "Lines");
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].front(), Device(On(*ellipse, 0)));
  EXPECT_EQ(pieces[0].back(), Device(On(*ellipse, 7.0 - turn)));
  EXPECT_EQ(pieces[1].front(), Device(On(*ellipse, 5.5)));
  EXPECT_EQ(pieces[1].back(), Device(On(*ellipse, turn)));
  // 2-degree chords: the pieces hold the vertices inside their ranges and their two ends.
  EXPECT_EQ(pieces[0].size(),
            static_cast<std::size_t>(std::floor((7.0 - turn) / (turn / 180))) + 2);
  EXPECT_EQ(pieces[1].size(), 180 - static_cast<std::size_t>(std::floor(5.5 / (turn / 180))) + 1);
}

TEST_F(znConicImageTest, AHyperbolaFarOutOrSeenThroughASliverDrawsNothing) {
  auto near = Conic(document.AddHyperbola(Point(-5, 0), Point(5, 0), Point(3, 0)));
  Calls().clear();
  image.Draw(&dc, &geometry, near);
  const auto branches = PointCalls(Calls(), "Lines");
  ASSERT_EQ(branches.size(), 4u);
  for (const auto& branch : branches)
    for (const wxPoint& p : branch) {
      // x²/9 - y²/16 = 1 within the rounding and the chords' sag.
      const double x = (p.x - 400) / 10.0, y = (300 - p.y) / 10.0;
      if (std::abs(x) < 38 && std::abs(y) < 28) {
        EXPECT_NEAR(x * x / 9 - y * y / 16, 1, 0.6);
      }
    }
  auto far = Conic(document.AddHyperbola(Point(5000, 4000), Point(5010, 4000), Point(5002, 4000)));
  Calls().clear();
  image.Draw(&dc, &geometry, far);
  EXPECT_TRUE(Calls().empty());
  // A region that holds a stretch of u no wider than 1e-12.
  s_region sliver;
  sliver.left = ZQReal(0);
  sliver.right = ZQReal(2);
  sliver.bottom = ZQReal(0);
  sliver.top = ZQReal(1e-13);
  Calls().clear();
  znConicImage::DrawHyperbolaQuarter(&dc, nullptr, Vertex(*near), transform(), sliver, ZQReal(0),
                                     ZQReal(0));
  EXPECT_TRUE(Calls().empty());
}

// Random placements and regions: every point of the canonical branch inside the region has its
// u within the interval found.
TEST_F(znConicImageTest, TheVisibleIntervalHoldsEveryPointOfTheBranchInTheRegion) {
  std::mt19937 random(5120);
  std::uniform_real_distribution<double> place(-20, 20), size(0.5, 30), angle(0, 6.28);
  for (int round = 0; round < 300; ++round) {
    const bool hyperbola = round % 2 == 0;
    const transform t = transform::translation(s_vector(place(random), place(random))) *
                        transform::rotation(ZQReal(angle(random))) *
                        transform::scaling(ZQReal(size(random)), ZQReal(size(random)));
    s_region region;
    const double x = place(random), y = place(random);
    region.left = ZQReal(x);
    region.right = ZQReal(x + size(random));
    region.bottom = ZQReal(y);
    region.top = ZQReal(y + size(random));
    double u0 = 0, u1 = -1;
    const bool some = znConicImage::VisibleBranchInterval(hyperbola, t, region, u0, u1);
    for (double u = 0; u < 6; u += 0.001) {
      const s_point p =
          t.apply(hyperbola ? s_point(std::cosh(u), std::sinh(u)) : s_point(u, u * u));
      if (!region.contains(p)) continue;
      ASSERT_TRUE(some) << round << " u " << u;
      EXPECT_GE(u, u0 - 1e-9) << round;
      EXPECT_LE(u, u1 + 1e-9) << round;
    }
  }
}

// A half branch seen on u from 0 to 10 is sampled in 32 steps to 3 and 32 more to 10.
TEST_F(znConicImageTest, AParabolaSeenFromZeroToTenIsSampledInTwoPieces) {
  auto parabola = Conic(document.AddParabola(Point(0, 0), Point(0, 1)));
  s_region region;
  region.left = ZQReal(-100);
  region.right = ZQReal(100);
  region.bottom = ZQReal(0);
  region.top = ZQReal(1000);
  dc.clipToVisible = false;
  Calls().clear();
  znConicImage::DrawParabolaHalf(&dc, nullptr, Vertex(*parabola), transform::uniform_scaling(10),
                                 region, ZQReal(0), ZQReal(0));
  const auto lines = PointCalls(Calls(), "Lines");
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].size(), 65u);
  for (int k = 0; k <= 64; ++k) {
    const double u = k <= 32 ? 3.0 * k / 32 : 3 + 7.0 * (k - 32) / 32;
    EXPECT_NEAR(lines[0][k].x, 10 * u, 1) << k;
    EXPECT_NEAR(lines[0][k].y, 10 * u * u, 1) << k;
  }
  // The item itself: two half branches.
  Calls().clear();
  image.Draw(&dc, &geometry, parabola);
  EXPECT_EQ(PointCalls(Calls(), "Lines").size(), 2u);
}

TEST_F(znConicImageTest, ALinePairCrossesTheViewAndOtherKindsDrawNothing) {
  auto conic = Ellipse();
  gcentral_conic& vertex = Vertex(*conic);
  const s_ellipse own = vertex.ellipse;
  // x² - y² = 0: the lines y = x and y = -x.
  vertex.ellipse = s_ellipse(ZQReal(1), ZQReal(-1), ZQReal(0), ZQReal(0), ZQReal(0), ZQReal(0));
  ASSERT_EQ(conic->GetConicKind(), znConicKind::line_pair);
  const struct {
    wxRect visible;
    int low, high;
  } views[] = {{wxRect(0, 0, 800, 600), 0, 799}, {wxRect(), -100, 99899}};
  for (const auto& window : views) {
    dc.visibleRect = window.visible;
    dc.clipToVisible = true;
    Calls().clear();
    image.Draw(&dc, &geometry, conic);
    const auto lines = PointCalls(Calls(), "Line");
    int count = 0;
    for (const std::string& call : Calls()) {
      int x1, y1, x2, y2;
      if (std::sscanf(call.c_str(), "Line %d %d %d %d", &x1, &y1, &x2, &y2) != 4) continue;
      ++count;
      // Through the device origin (400, 300) at slope ±1, from edge to edge.
      EXPECT_EQ(std::abs(x1 - 400), std::abs(y1 - 300)) << call;
      EXPECT_EQ(std::abs(x2 - 400), std::abs(y2 - 300)) << call;
      for (int v : {x1, y1, x2, y2}) {
        EXPECT_GE(v, window.low - 1) << call;
        EXPECT_LE(v, window.high + 1) << call;
      }
      EXPECT_TRUE(std::min({x1, y1, x2, y2}) <= window.low + 1 ||
                  std::max({x1, y1, x2, y2}) >= window.high - 1)
          << call;
    }
    EXPECT_EQ(count, 2);
  }
  dc.visibleRect = wxRect(0, 0, 800, 600);
  vertex.ellipse.type = conic_type::invalid;
  Calls().clear();
  image.Draw(&dc, &geometry, conic);
  EXPECT_TRUE(Calls().empty());
  vertex.ellipse = own;
}

// Drawn at another value of a variable, the member is an outline; the conic's own value stays.
TEST_F(znConicImageTest, AnEnvelopeMemberLeavesTheConicsOwnValue) {
  SymScalar u(std::wstring(L"u"), ZQReal(0), false);
  auto f1 = Add<znPoint>(Engine().add_point_xy(u - SymScalar(ZQReal(12)), Real(0), false));
  auto f2 = Add<znPoint>(Engine().add_point_xy(u + SymScalar(ZQReal(12)), Real(0), false));
  auto on = Add<znPoint>(Engine().add_point_xy(u, Real(9), false));
  auto conic =
      Add<znConic>(Engine().add_central_conic(f1->GetGeometry().Get(), f2->GetGeometry().Get(),
                                              on->GetGeometry().Get(), conic_type::ellipse, false));
  conic->displayProperties.SetFillStyle(wxBRUSHSTYLE_SOLID);
  const s_ellipse before = Vertex(*conic).ellipse;
  Calls().clear();
  const tqExtentRecorder filed =
      Record([&] { image.DrawAtValue(&dc, &geometry, conic, nullptr, u, ZQReal(5)); });
  const auto polygons = PointCalls(Calls(), "Polygon");
  ASSERT_EQ(polygons.size(), 1u);
  int left = 10000, right = -10000;
  for (const wxPoint& p : polygons[0]) left = std::min(left, p.x), right = std::max(right, p.x);
  // Centred on x = 5: from -10 to 20.
  EXPECT_NEAR(left, 300, 1);
  EXPECT_NEAR(right, 600, 1);
  EXPECT_FALSE(filed.HitKey(wxRect(449, 299, 3, 3), 1)) << "an envelope member is not filled";
  const s_ellipse& after = Vertex(*conic).ellipse;
  EXPECT_EQ(after.p0, before.p0);
  EXPECT_EQ(after.p1, before.p1);
  EXPECT_EQ(after.p2, before.p2);
  EXPECT_EQ(after.type, before.type);
  EXPECT_EQ(after.A, before.A);
  EXPECT_EQ(after.F, before.F);
}

}  // namespace znConicImage_test
