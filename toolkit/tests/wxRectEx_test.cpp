// Tests of the integer rectangle helpers, the shape boxes and the touch tests.
#include "toolkit/wxRectEx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

namespace wxRectEx_test {

constexpr double kPi = std::numbers::pi;

TEST(wxRectEx, AnglesAndSweeps) {
  EXPECT_DOUBLE_EQ(wxRectEx::NormalizeAngle(-kPi / 2), 3 * kPi / 2);
  EXPECT_DOUBLE_EQ(wxRectEx::NormalizeAngle(5 * kPi), kPi);
  EXPECT_TRUE(wxRectEx::AngleInSweep(kPi / 4, 0, kPi / 2));
  EXPECT_FALSE(wxRectEx::AngleInSweep(kPi, 0, kPi / 2));
  EXPECT_TRUE(wxRectEx::AngleInSweep(0, 3 * kPi / 2, kPi / 2));
  EXPECT_TRUE(wxRectEx::AngleInSweep(kPi / 2, 0, kPi / 2));
  double a = 0;
  EXPECT_FALSE(wxRectEx::DirectionAngle(3, 4, 3, 4, a));
  ASSERT_TRUE(wxRectEx::DirectionAngle(3, 0, 3, 4, a));
  EXPECT_DOUBLE_EQ(a, kPi / 2);  // up on the screen
}

TEST(wxRectEx, IntegerHelpers) {
  wxRectEx r;
  r.ExtendTo(5, 7);
  EXPECT_EQ(r, wxRect(5, 7, 1, 1));
  r.ExtendTo(2, 9);
  EXPECT_EQ(r, wxRect(2, 7, 4, 3));
  r.UnionWith(wxRect(100, 100, 0, 5));
  EXPECT_EQ(r, wxRect(2, 7, 4, 3));
  wxRectEx empty;
  empty.UnionWith(wxRect(10, 20, 3, 4));
  EXPECT_EQ(empty, wxRect(10, 20, 3, 4));
  wxRectEx s(10, 10, 4, 6);
  s.Scale(1.5, 0.5);
  EXPECT_EQ(s, wxRect(15, 5, 6, 3));
  wxRectEx c(10, 10, 4, 6);
  c.ScaleAboutCentre(2, 0.5);
  EXPECT_EQ(c, wxRect(8, 11, 8, 3));
  EXPECT_EQ(wxRectEx(0, 0, 3, 4).DiagonalLength(), 5);
  EXPECT_EQ(wxRectEx(0, 0, 4, 5).Centre(), wxPoint(1, 2));
  EXPECT_TRUE(wxRectEx(0, 0, 10, 10).ContainsRect(wxRect(0, 0, 10, 10)));
  EXPECT_FALSE(wxRectEx(0, 0, 10, 10).ContainsRect(wxRect(1, 1, 10, 9)));
}

TEST(wxRectEx, DeviceConversionsAreDefinedForEveryDouble) {
  struct Case {
    double v;
    int truncated, rounded;
  };
  const Case cases[] = {{2.5, 2, 3},
                        {-2.5, -2, -3},
                        {1e300, 1 << 30, 1 << 30},
                        {-1e300, -(1 << 30), -(1 << 30)},
                        {INFINITY, 1 << 30, 1 << 30},
                        {NAN, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(wxRectEx::ToDevice(c.v), c.truncated) << c.v;
    EXPECT_EQ(wxRectEx::RoundToDevice(c.v), c.rounded) << c.v;
  }
  wxRectEx huge(0, 0, 1000, 1000);
  huge.Scale(1e300, NAN);
  EXPECT_EQ(huge, wxRect(0, 0, 1 << 30, 0));
}

TEST(wxRectEx, ShapeBoxes) {
  // A 4 by 20 box shrinks by 2 a side under margin -5: never inside out.
  EXPECT_EQ(wxRectEx::SegmentRect(wxPoint(0, 0), wxPoint(3, 19), -5), wxRect(2, 2, 0, 16));
  EXPECT_EQ(wxRectEx::SegmentRect(wxPoint(0, 0), wxPoint(10, 0), 3), wxRect(-3, -3, 17, 7));
  EXPECT_EQ(wxRectEx::CircleRect(50, 50, 10, 1), wxRect(39, 39, 22, 22));
  EXPECT_EQ(wxRectEx::CircleRect(50, 50, 10, -30), wxRect(50, 50, 0, 0));
  // The quarter arc adds no axis point beyond its ends.
  EXPECT_EQ(wxRectEx::ArcRect(10, 0, 0, -10, 0, 0), wxRect(0, -10, 11, 11));
  EXPECT_EQ(wxRectEx::ArcRect(10, 0, -10, 0, 0, 0), wxRect(-10, -10, 21, 11));
  // From 350 to 10 degrees through direction 0.
  EXPECT_EQ(wxRectEx::ArcRect(98, 17, 98, -17, 0, 0), wxRect(98, -17, 3, 35));
  // An arc starting at its centre keeps its end points' box.
  EXPECT_EQ(wxRectEx::ArcRect(5, 5, 10, 3, 5, 5), wxRect(5, 3, 6, 3));
  EXPECT_EQ(wxRectEx::ArcRect(10, 0, 0, -10, 0, 0, 2), wxRect(-2, -12, 15, 15));
  EXPECT_EQ(wxRectEx::EllipticArcRect(0, 0, 10, 0, wxRect(0, 0, 20, 0)), wxRect());
  // The upper half of the ellipse inscribed in (0, 0, 40, 20).
  EXPECT_EQ(wxRectEx::EllipticArcRect(40, 10, 0, 10, wxRect(0, 0, 40, 20)), wxRect(0, 0, 41, 11));
}

TEST(wxRectEx, TouchTestCases) {
  const wxRect view(0, 0, 100, 100);
  EXPECT_TRUE(wxRectEx::SegmentIntersectsRect(view, wxPoint(-10, 50), wxPoint(110, 50)));
  EXPECT_FALSE(wxRectEx::SegmentIntersectsRect(view, wxPoint(-10, 5), wxPoint(5, -10)));
  EXPECT_TRUE(wxRectEx::SegmentIntersectsRect(view, wxPoint(-10, 20), wxPoint(30, -20)));
  EXPECT_TRUE(wxRectEx::CircleIntersectsRect(view, 50, 50, 10));
  EXPECT_FALSE(wxRectEx::CircleIntersectsRect(view, 50, 50, 200));
  EXPECT_TRUE(wxRectEx::DiskIntersectsRect(view, 50, 50, 200));
  EXPECT_FALSE(wxRectEx::DiskIntersectsRect(view, -10, -10, 14));
  EXPECT_TRUE(wxRectEx::DiskIntersectsRect(view, -10, -10, 15));
  EXPECT_TRUE(wxRectEx::DiskIntersectsRect(view, 109, 50, 10));
  EXPECT_FALSE(wxRectEx::DiskIntersectsRect(view, 110, 50, 10));
  // An arc starting at its centre never touches, wherever it lies.
  EXPECT_FALSE(wxRectEx::ArcIntersectsRect(view, 50, 50, 60, 50, 50, 50));
  // The lower half of a circle around (50, -5) of radius 10 dips into the view; the upper not.
  EXPECT_TRUE(wxRectEx::ArcIntersectsRect(view, 40, -5, 60, -5, 50, -5));
  EXPECT_FALSE(wxRectEx::ArcIntersectsRect(view, 60, -5, 40, -5, 50, -5));
  EXPECT_FALSE(
      wxRectEx::EllipticArcIntersectsRect(view, 160, -10, 120, -10, wxRect(120, -30, 40, 40)));
  EXPECT_FALSE(
      wxRectEx::EllipticArcIntersectsRect(view, 160, -10, 80, -10, wxRect(80, -30, 80, 40)));
  EXPECT_TRUE(
      wxRectEx::EllipticArcIntersectsRect(view, 80, -10, 160, -10, wxRect(80, -30, 80, 40)));
  EXPECT_FALSE(wxRectEx::SegmentIntersectsRect(wxRect(0, 0, 0, 10), wxPoint(0, 0), wxPoint(5, 5)));
}

// Random shapes against random rectangles: a shape whose densely sampled outline meets the
// rectangle is never reported outside it, and every box holds every sample.
struct Sample {
  double x, y;
};

bool Holds(const wxRect& r, const Sample& s, double tolerance) {
  return s.x >= r.x - tolerance && s.x <= r.x + r.width - 1 + tolerance && s.y >= r.y - tolerance &&
         s.y <= r.y + r.height - 1 + tolerance;
}

// Points of the arc of the ellipse of semi-axes a, b from direction t1 counter-clockwise to t2.
std::vector<Sample> ArcSamples(double cx, double cy, double a, double b, double t1, double t2) {
  std::vector<Sample> out;
  const double sweep = wxRectEx::NormalizeAngle(t2 - t1);
  const int n = 2 + static_cast<int>(sweep * std::max(a, b) * 4);
  for (int i = 0; i <= n; ++i) {
    const double t = t1 + sweep * i / n;
    out.push_back({cx + a * std::cos(t), cy - b * std::sin(t)});
  }
  return out;
}

TEST(wxRectEx, RandomShapesAreNeverCulledWrongly) {
  std::mt19937 rng(4818);
  std::uniform_int_distribution<int> coord(-150, 150), size(0, 120), radius(1, 90), kind(0, 4);
  std::uniform_real_distribution<double> angle(0, 2 * kPi);
  const double inward = 1e-6;
  int reportedIn = 0;
  for (int k = 0; k < 10000; ++k) {
    const wxRect r(coord(rng), coord(rng), size(rng), size(rng));
    const wxRect inner(r.x, r.y, r.width, r.height);
    const auto meets = [&](const std::vector<Sample>& samples) {
      if (r.width == 0 || r.height == 0) return false;
      return std::any_of(samples.begin(), samples.end(), [&](const Sample& s) {
        return Holds(inner, {s.x, s.y}, -inward);
      });
    };
    const auto boxHolds = [&](const wxRect& box, const std::vector<Sample>& samples) {
      return std::all_of(samples.begin(), samples.end(),
                         [&](const Sample& s) { return Holds(box, s, 1e-6); });
    };
    const int cx = coord(rng), cy = coord(rng), rad = radius(rng);
    bool answer = false;
    switch (kind(rng)) {
      case 0: {
        const wxPoint p(coord(rng), coord(rng)), q(coord(rng), coord(rng));
        std::vector<Sample> samples;
        for (int i = 0; i <= 2000; ++i)
          samples.push_back({p.x + (q.x - p.x) * i / 2000.0, p.y + (q.y - p.y) * i / 2000.0});
        answer = wxRectEx::SegmentIntersectsRect(r, p, q);
        if (meets(samples)) {
          EXPECT_TRUE(answer) << "segment " << k;
        }
        EXPECT_TRUE(boxHolds(wxRectEx::SegmentRect(p, q, 0), samples)) << "segment box " << k;
        break;
      }
      case 1: {
        const auto samples = ArcSamples(cx, cy, rad, rad, 0, 2 * kPi - 1e-12);
        answer = wxRectEx::CircleIntersectsRect(r, cx, cy, rad);
        if (meets(samples)) {
          EXPECT_TRUE(answer) << "circle " << k;
        }
        EXPECT_TRUE(boxHolds(wxRectEx::CircleRect(cx, cy, rad, 1), samples)) << "circle box " << k;
        break;
      }
      case 2: {
        // The disc meets the rectangle exactly when its nearest point lies within the radius.
        answer = wxRectEx::DiskIntersectsRect(r, cx, cy, rad);
        const double nx = std::clamp<double>(cx, r.x, r.x + r.width - 1);
        const double ny = std::clamp<double>(cy, r.y, r.y + r.height - 1);
        if (r.width > 0 && r.height > 0 && std::hypot(nx - cx, ny - cy) < rad - inward) {
          EXPECT_TRUE(answer) << "disc " << k;
        }
        break;
      }
      case 3: {
        const double t1 = angle(rng), t2 = angle(rng);
        const int x1 = cx + static_cast<int>(std::lround(rad * std::cos(t1)));
        const int y1 = cy - static_cast<int>(std::lround(rad * std::sin(t1)));
        const int x2 = cx + static_cast<int>(std::lround(rad * std::cos(t2)));
        const int y2 = cy - static_cast<int>(std::lround(rad * std::sin(t2)));
        double a1, a2;
        if (!wxRectEx::DirectionAngle(x1, y1, cx, cy, a1) ||
            !wxRectEx::DirectionAngle(x2, y2, cx, cy, a2))
          break;
        const double rr = wxRectEx::PointDistance(x1, y1, cx, cy);
        const auto samples = ArcSamples(cx, cy, rr, rr, a1, a2);
        answer = wxRectEx::ArcIntersectsRect(r, x1, y1, x2, y2, cx, cy);
        if (meets(samples)) {
          EXPECT_TRUE(answer) << "arc " << k;
        }
        EXPECT_TRUE(boxHolds(wxRectEx::ArcRect(x1, y1, x2, y2, cx, cy), samples))
            << "arc box " << k;
        break;
      }
      case 4: {
        const wxRect e(cx, cy, 2 * radius(rng), 2 * radius(rng));
        const double a = e.width / 2.0, b = e.height / 2.0;
        const double ecx = e.x + a, ecy = e.y + b;
        const double t1 = angle(rng), t2 = angle(rng);
        const int x1 = static_cast<int>(std::lround(ecx + a * std::cos(t1)));
        const int y1 = static_cast<int>(std::lround(ecy - b * std::sin(t1)));
        const int x2 = static_cast<int>(std::lround(ecx + a * std::cos(t2)));
        const int y2 = static_cast<int>(std::lround(ecy - b * std::sin(t2)));
        // The arc runs between the directions of its end points on the circle the ellipse
        // becomes when stretched to equal axes.
        const double d1 = std::atan2(-(y1 - ecy) * a / b, x1 - ecx);
        const double d2 = std::atan2(-(y2 - ecy) * a / b, x2 - ecx);
        const auto samples = ArcSamples(ecx, ecy, a, b, d1, d2);
        answer = wxRectEx::EllipticArcIntersectsRect(r, x1, y1, x2, y2, e);
        if (meets(samples)) {
          EXPECT_TRUE(answer) << "elliptic arc " << k;
        }
        EXPECT_TRUE(boxHolds(wxRectEx::EllipticArcRect(x1, y1, x2, y2, e), samples))
            << "elliptic arc box " << k;
        break;
      }
    }
    reportedIn += answer;
  }
  // The tests cull: a good share of the shapes is reported outside.
  EXPECT_GT(reportedIn, 500);
  EXPECT_LT(reportedIn, 9000);
}

// The integer shortcut must answer exactly as the numeric kernel does: random boxes and
// segments at many scales, with ends on edges, lines through corners, segments along an edge,
// point segments and coordinates past the shortcut's range.
TEST(wxRectEx, SegmentTestAgreesWithTheKernelEverywhere) {
  std::mt19937 rng(7202);
  int hits = 0, misses = 0;
  for (const int scale : {2, 10, 300, 5000, 100000, 1 << 20, (1 << 20) + 7, 1 << 28}) {
    std::uniform_int_distribution<int> coord(-scale, scale), size(0, scale / 2 + 1), pick(0, 7);
    for (int k = 0; k < 6000; ++k) {
      const wxRect r(coord(rng), coord(rng), size(rng), size(rng));
      const int right = r.x + r.width - 1, bottom = r.y + r.height - 1;
      const wxPoint corners[4] = {{r.x, r.y}, {right, r.y}, {r.x, bottom}, {right, bottom}};
      const wxPoint c = corners[pick(rng) % 4];
      wxPoint p(coord(rng), coord(rng)), q(coord(rng), coord(rng));
      switch (pick(rng)) {
        case 0: break;
        case 1: q = p; break;                                             // a point
        case 2: p = c, q = wxPoint(2 * c.x - p.x, 2 * c.y - p.y); break;  // ends on a corner
        case 3: q = wxPoint(2 * c.x - p.x, 2 * c.y - p.y); break;         // through a corner
        case 4: p.y = q.y = c.y; break;                                   // along a horizontal edge
        case 5: p.x = q.x = c.x; break;                                   // along a vertical edge
        case 6: p.x = r.x - 1, q.x = right + 1; break;                    // ends one pixel outside
        default: q = wxPoint(p.x + (c.x - p.x) * 2 + 1, p.y + (c.y - p.y) * 2); break;
      }
      const bool exact = wxRectEx::ExactSegmentIntersectsRect(r, p, q);
      EXPECT_EQ(wxRectEx::SegmentIntersectsRect(r, p, q), exact)
          << "box " << r.x << "," << r.y << " " << r.width << "x" << r.height << " segment " << p.x
          << "," << p.y << " " << q.x << "," << q.y;
      (exact ? hits : misses) += 1;
    }
  }
  // Both answers occur often enough for the comparison to mean something.
  EXPECT_GT(hits, 5000);
  EXPECT_GT(misses, 5000);
}

}  // namespace wxRectEx_test
