// Integer rectangles with the boxes and touch tests of the shapes the canvas draws.
#include "toolkit/wxRectEx.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "geometry/numeric/s_circle.h"
#include "geometry/numeric/s_region.h"

namespace wxRectEx_cpp {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kDeviceLimit = 1073741824.0;  // 2^30

int ClampInt64(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, -(1LL << 30), 1LL << 30));
}

// The closed box of a rectangle's pixel coordinates, in doubles.
struct Box {
  double left, top, right, bottom;
  bool Holds(double px, double py) const {
    return px >= left && px <= right && py >= top && py <= bottom;
  }
};

Box BoxOf(const wxRect& r) {
  return {double(r.x), double(r.y), double(r.x) + r.width - 1, double(r.y) + r.height - 1};
}

// What the exact segment test would answer, read off integer orientations where that is certain;
// -1 where it is not. Within 2^20 of the origin the exact test's cross products are exact doubles,
// and an end outside the box lies at least one pixel from it, so the parameters it compares with
// 0 and 1 clear them by more than 2^-44 whenever no corner lies on the segment's line: far above
// the rounding of its one division. A corner on the line, a point segment or a far coordinate
// goes to the exact test.
int QuickSegmentMeetsBox(const wxRect& r, const wxPoint& p, const wxPoint& q) {
  constexpr std::int64_t kLimit = 1 << 20;
  const auto near = [](std::int64_t v) { return v >= -kLimit && v <= kLimit; };
  const std::int64_t right = std::int64_t(r.x) + r.width - 1,
                     bottom = std::int64_t(r.y) + r.height - 1;
  if (!near(p.x) || !near(p.y) || !near(q.x) || !near(q.y) || !near(r.x) || !near(r.y) ||
      !near(right) || !near(bottom))
    return -1;
  const std::int64_t dx = std::int64_t(q.x) - p.x, dy = std::int64_t(q.y) - p.y;
  if (dx == 0 && dy == 0) return -1;
  int above = 0, below = 0;
  for (const std::int64_t cx : {std::int64_t(r.x), right})
    for (const std::int64_t cy : {std::int64_t(r.y), bottom}) {
      const std::int64_t side = dx * (cy - p.y) - dy * (cx - p.x);
      if (side == 0) return -1;
      (side > 0 ? above : below) += 1;
    }
  // The caller has found both ends outside and the boxes overlapping: with the line between
  // corners nothing separates the two.
  return above > 0 && below > 0 ? 1 : 0;
}

// Whether the arc of radius r around (cx, cy) from direction a1 counter-clockwise to a2 meets the
// box, taking the given end points into the test as well: the arc itself starts and ends on the
// circle, which integer end points only approximate.
bool ArcMeetsBox(const Box& box, double x1, double y1, double x2, double y2, double cx, double cy,
                 double r, double a1, double a2) {
  if (box.Holds(x1, y1) || box.Holds(x2, y2)) return true;
  if (box.Holds(cx + r * std::cos(a1), cy - r * std::sin(a1)) ||
      box.Holds(cx + r * std::cos(a2), cy - r * std::sin(a2)))
    return true;
  const double slack = 1e-9 * std::max({1.0, r, std::fabs(cx), std::fabs(cy)});
  const auto onArc = [&](double px, double py) {
    double a;
    return wxRectEx::DirectionAngle(px, py, cx, cy, a) && wxRectEx::AngleInSweep(a, a1, a2);
  };
  // Each edge line meets the circle at most twice; the exact crossing and the one a pixel
  // renderer rounds to are both tried.
  const auto crossings = [&](double edge, double centreAcross, double centreAlong, double lo,
                             double hi, bool horizontal) {
    const double d = std::fabs(centreAcross - edge);
    if (r < d) return false;
    const double h = std::sqrt(std::max(0.0, r * r - d * d));
    const double offsets[] = {h, -h, std::trunc(h + 0.5), -std::trunc(h + 0.5)};
    for (double o : offsets) {
      const double along = centreAlong + o;
      if (along < lo - slack || along > hi + slack) continue;
      if (horizontal ? onArc(along, edge) : onArc(edge, along)) return true;
    }
    return false;
  };
  return crossings(box.top, cy, cx, box.left, box.right, true) ||
         crossings(box.bottom, cy, cx, box.left, box.right, true) ||
         crossings(box.left, cx, cy, box.top, box.bottom, false) ||
         crossings(box.right, cx, cy, box.top, box.bottom, false);
}

// The smallest integer rectangle whose pixel coordinates cover the real span; rounding noise
// of a few ulps does not add a pixel.
wxRect CoverOf(double left, double top, double right, double bottom) {
  const double noise =
      1e-9 * std::max({1.0, std::fabs(left), std::fabs(top), std::fabs(right), std::fabs(bottom)});
  const int x = wxRectEx::ToDevice(std::floor(left + noise));
  const int y = wxRectEx::ToDevice(std::floor(top + noise));
  const int r = wxRectEx::ToDevice(std::ceil(right - noise));
  const int b = wxRectEx::ToDevice(std::ceil(bottom - noise));
  return wxRect(x, y, ClampInt64(std::int64_t(r) - x + 1), ClampInt64(std::int64_t(b) - y + 1));
}

}  // namespace wxRectEx_cpp

using wxRectEx_cpp::ClampInt64;

void wxRectEx::ExtendTo(int px, int py) {
  if (width == 0 && height == 0) {
    *this = wxRectEx(px, py, 1, 1);
    return;
  }
  if (px < x) {
    width = ClampInt64(std::int64_t(width) + x - px);
    x = px;
  } else if (std::int64_t(px) > std::int64_t(x) + width - 1) {
    width = ClampInt64(std::int64_t(px) - x + 1);
  }
  if (py < y) {
    height = ClampInt64(std::int64_t(height) + y - py);
    y = py;
  } else if (std::int64_t(py) > std::int64_t(y) + height - 1) {
    height = ClampInt64(std::int64_t(py) - y + 1);
  }
}

void wxRectEx::UnionWith(const wxRect& other) {
  if (other.width == 0 || other.height == 0) return;
  ExtendTo(other.x, other.y);
  ExtendTo(ClampInt64(std::int64_t(other.x) + other.width - 1),
           ClampInt64(std::int64_t(other.y) + other.height - 1));
}

void wxRectEx::Scale(double sx, double sy) {
  x = ToDevice(x * sx);
  width = ToDevice(width * sx);
  y = ToDevice(y * sy);
  height = ToDevice(height * sy);
}

void wxRectEx::ScaleAboutCentre(double sx, double sy) {
  x = ToDevice(x + (width - width * sx) * 0.5);
  width = ToDevice(width * sx);
  y = ToDevice(y + (height - height * sy) * 0.5);
  height = ToDevice(height * sy);
}

int wxRectEx::DiagonalLength() const {
  return ToDevice(std::sqrt(double(width) * width + double(height) * height));
}

wxPoint wxRectEx::Centre() const {
  return wxPoint(ClampInt64((2 * std::int64_t(x) + width - 1) / 2),
                 ClampInt64((2 * std::int64_t(y) + height - 1) / 2));
}

bool wxRectEx::ContainsRect(const wxRect& r) const {
  return Contains(r.x, r.y) && Contains(ClampInt64(std::int64_t(r.x) + r.width - 1),
                                        ClampInt64(std::int64_t(r.y) + r.height - 1));
}

int wxRectEx::ToDevice(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(
      std::trunc(std::clamp(v, -wxRectEx_cpp::kDeviceLimit, wxRectEx_cpp::kDeviceLimit)));
}

int wxRectEx::RoundToDevice(double v) {
  return ToDevice(v > 0 ? v + 0.5 : v - 0.5);
}

double wxRectEx::NormalizeAngle(double a) {
  double r = std::fmod(a, wxRectEx_cpp::kTwoPi);
  if (r < 0) r += wxRectEx_cpp::kTwoPi;
  return r;
}

bool wxRectEx::AngleInSweep(double a, double start, double end) {
  return NormalizeAngle(end - start) >= NormalizeAngle(a - start);
}

double wxRectEx::PointDistance(double x1, double y1, double x2, double y2) {
  return std::sqrt((y1 - y2) * (y1 - y2) + (x1 - x2) * (x1 - x2));
}

bool wxRectEx::DirectionAngle(double px, double py, double cx, double cy, double& angle) {
  if (px == cx && py == cy) return false;
  angle = std::atan2(-(py - cy), px - cx);
  return true;
}

bool wxRectEx::PointInArcSweep(double px, double py, double cx, double cy, double start,
                               double end) {
  double a;
  return DirectionAngle(px, py, cx, cy, a) && AngleInSweep(a, start, end);
}

wxRectEx wxRectEx::SegmentRect(const wxPoint& p1, const wxPoint& p2, int m) {
  wxRectEx r;
  r.ExtendTo(p1.x, p1.y);
  r.ExtendTo(p2.x, p2.y);
  if (m < 0) {
    const int s = std::min({ClampInt64(-2 * std::int64_t(m)), r.width, r.height});
    m = -(s / 2);
  }
  return wxRectEx(ClampInt64(std::int64_t(r.x) - m), ClampInt64(std::int64_t(r.y) - m),
                  ClampInt64(std::int64_t(r.width) + 2 * std::int64_t(m)),
                  ClampInt64(std::int64_t(r.height) + 2 * std::int64_t(m)));
}

wxRectEx wxRectEx::CircleRect(int cx, int cy, int r, int m) {
  if (m < 0) m = -std::min(-std::int64_t(m), std::int64_t(std::max(r, 0)));
  const std::int64_t side = 2 * std::int64_t(r) + 2 * std::int64_t(m);
  return wxRectEx(ClampInt64(std::int64_t(cx) - r - m), ClampInt64(std::int64_t(cy) - r - m),
                  ClampInt64(side), ClampInt64(side));
}

wxRectEx wxRectEx::ArcRect(int x1, int y1, int x2, int y2, int cx, int cy) {
  wxRectEx box;
  box.ExtendTo(x1, y1);
  box.ExtendTo(x2, y2);
  double a1, a2;
  if (!DirectionAngle(x1, y1, cx, cy, a1) || !DirectionAngle(x2, y2, cx, cy, a2)) return box;
  // The curve ends on its own circle in the end point's direction, which an integer end point
  // only approximates; its axis points are taken at the full radius, so that the box covers
  // the curve and not only its pixel centres.
  const double r = PointDistance(x1, y1, cx, cy);
  box.UnionWith(wxRectEx_cpp::CoverOf(cx + r * std::cos(a2), cy - r * std::sin(a2),
                                      cx + r * std::cos(a2), cy - r * std::sin(a2)));
  const double half = std::numbers::pi / 2;
  if (AngleInSweep(0, a1, a2)) box.UnionWith(wxRectEx_cpp::CoverOf(cx + r, cy, cx + r, cy));
  if (AngleInSweep(half, a1, a2)) box.UnionWith(wxRectEx_cpp::CoverOf(cx, cy - r, cx, cy - r));
  if (AngleInSweep(2 * half, a1, a2)) box.UnionWith(wxRectEx_cpp::CoverOf(cx - r, cy, cx - r, cy));
  if (AngleInSweep(3 * half, a1, a2)) box.UnionWith(wxRectEx_cpp::CoverOf(cx, cy + r, cx, cy + r));
  return box;
}

wxRectEx wxRectEx::ArcRect(int x1, int y1, int x2, int y2, int cx, int cy, int m) {
  const wxRectEx box = ArcRect(x1, y1, x2, y2, cx, cy);
  return wxRectEx(ClampInt64(std::int64_t(box.x) - m), ClampInt64(std::int64_t(box.y) - m),
                  ClampInt64(std::max<std::int64_t>(0, std::int64_t(box.width) + 2 * m)),
                  ClampInt64(std::max<std::int64_t>(0, std::int64_t(box.height) + 2 * m)));
}

wxRectEx wxRectEx::EllipticArcRect(int x1, int y1, int x2, int y2, const wxRect& ellipse) {
  if (ellipse.height == 0) return wxRectEx();
  double left = std::min(x1, x2), right = std::max(x1, x2);
  double top = std::min(y1, y2), bottom = std::max(y1, y2);
  const auto include = [&](double px, double py) {
    left = std::min(left, px);
    right = std::max(right, px);
    top = std::min(top, py);
    bottom = std::max(bottom, py);
  };
  const double a = ellipse.width / 2.0, b = ellipse.height / 2.0;
  const double cx = ellipse.x + a, cy = ellipse.y + b;
  // Directions on the circle that the ellipse becomes when y is stretched by a / b.
  double a1, a2;
  if (a > 0 && b > 0 && DirectionAngle(x1, (y1 - cy) * (a / b), cx, 0, a1) &&
      DirectionAngle(x2, (y2 - cy) * (a / b), cx, 0, a2)) {
    include(cx + a * std::cos(a1), cy - b * std::sin(a1));
    include(cx + a * std::cos(a2), cy - b * std::sin(a2));
    const double half = std::numbers::pi / 2;
    if (AngleInSweep(0, a1, a2)) include(cx + a, cy);
    if (AngleInSweep(half, a1, a2)) include(cx, cy - b);
    if (AngleInSweep(2 * half, a1, a2)) include(cx - a, cy);
    if (AngleInSweep(3 * half, a1, a2)) include(cx, cy + b);
  } else if (a <= 0) {
    include(ellipse.x, ellipse.y);
    include(ellipse.x, ellipse.y + ellipse.height);
  }
  return wxRectEx_cpp::CoverOf(left, top, right, bottom);
}

bool wxRectEx::SegmentIntersectsRect(const wxRect& r, const wxPoint& p1, const wxPoint& p2) {
  if (r.width <= 0 || r.height <= 0) return false;
  if (r.Contains(p1) || r.Contains(p2)) return true;
  if (!SegmentRect(p1, p2, 0).Intersects(r)) return false;
  const int quick = wxRectEx_cpp::QuickSegmentMeetsBox(r, p1, p2);
  if (quick >= 0) return quick == 1;
  return ExactSegmentIntersectsRect(r, p1, p2);
}

bool wxRectEx::ExactSegmentIntersectsRect(const wxRect& r, const wxPoint& p1, const wxPoint& p2) {
  if (r.width <= 0 || r.height <= 0) return false;
  const wxRectEx_cpp::Box box = wxRectEx_cpp::BoxOf(r);
  const s_region region(box.left, box.top, box.right, box.bottom);
  return region.meets_segment(s_point(p1.x, p1.y), s_point(p2.x, p2.y));
}

bool wxRectEx::CircleIntersectsRect(const wxRect& r, int cx, int cy, int radius) {
  if (r.width <= 0 || r.height <= 0) return false;
  const wxRectEx_cpp::Box box = wxRectEx_cpp::BoxOf(r);
  const s_region region(box.left, box.top, box.right, box.bottom);
  return region.meets_circle(s_circle(s_point(cx, cy), ZQReal(double(radius))));
}

bool wxRectEx::DiskIntersectsRect(const wxRect& r, int cx, int cy, int radius) {
  if (r.width <= 0 || r.height <= 0) return false;
  // The square covers the disc's extreme pixels on all four sides.
  const wxRectEx square(
      ClampInt64(std::int64_t(cx) - radius), ClampInt64(std::int64_t(cy) - radius),
      ClampInt64(2 * std::int64_t(radius) + 1), ClampInt64(2 * std::int64_t(radius) + 1));
  const wxRectEx within(r);
  if (within.ContainsRect(square)) return true;
  if (!square.Intersects(r)) return false;
  const std::int64_t right = std::int64_t(r.x) + r.width - 1;
  const std::int64_t bottom = std::int64_t(r.y) + r.height - 1;
  if ((cx >= r.x && cx <= right) || (cy >= r.y && cy <= bottom)) return true;
  const double nearX = cx > right ? double(right) : double(r.x);
  const double nearY = cy > bottom ? double(bottom) : double(r.y);
  return PointDistance(nearX, nearY, cx, cy) <= radius;
}

bool wxRectEx::ArcIntersectsRect(const wxRect& r, int x1, int y1, int x2, int y2, int cx, int cy) {
  if (r.width <= 0 || r.height <= 0) return false;
  // An arc without a start direction has no radius: nothing is drawn.
  double a1, a2;
  if (!DirectionAngle(x1, y1, cx, cy, a1) || !DirectionAngle(x2, y2, cx, cy, a2)) return false;
  return wxRectEx_cpp::ArcMeetsBox(wxRectEx_cpp::BoxOf(r), x1, y1, x2, y2, cx, cy,
                                   PointDistance(x1, y1, cx, cy), a1, a2);
}

bool wxRectEx::EllipticArcIntersectsRect(const wxRect& r, int x1, int y1, int x2, int y2,
                                         const wxRect& ellipse) {
  if (r.width <= 0 || r.height <= 0) return false;
  if (r.Contains(x1, y1) || r.Contains(x2, y2)) return true;
  const double a = ellipse.width / 2.0, b = ellipse.height / 2.0;
  if (a <= 0 || b <= 0) {
    // A flat ellipse is a segment along its box.
    return wxRect(ellipse.x, ellipse.y, ellipse.width + 1, ellipse.height + 1).Intersects(r);
  }
  // Stretching y about the centre by a / b turns the ellipse into a circle of radius a; the
  // rectangle stretches with it.
  const double cx = ellipse.x + a, cy = ellipse.y + b, k = a / b;
  const auto stretch = [&](double py) { return cy + (py - cy) * k; };
  double a1, a2;
  if (!DirectionAngle(x1, stretch(y1), cx, cy, a1) || !DirectionAngle(x2, stretch(y2), cx, cy, a2))
    return false;
  wxRectEx_cpp::Box box = wxRectEx_cpp::BoxOf(r);
  box.top = stretch(box.top);
  box.bottom = stretch(box.bottom);
  return wxRectEx_cpp::ArcMeetsBox(box, x1, stretch(y1), x2, stretch(y2), cx, cy, a, a1, a2);
}
