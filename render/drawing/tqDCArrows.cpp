// Arrows, arrowheads, circle arcs and circles cut to the view, on the drawing context.
#include <wx/brush.h>
#include <wx/pen.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "render/drawing/ClosedConicPolygon.h"
#include "render/drawing/tqDC.h"
#include "toolkit/wxRectEx.h"

namespace tqDCArrows_cpp {

// Works out arrow and circle geometry in doubles and leaves rounding to device points to the
// drawing calls at the end. The arrow overload without sizes derives them from the character width
// and forwards to the sized one, and DrawArrowHeadAlways tries that one first, falling back to a
// bare head when the shaft is too short. An ellipse is painted whole if its extremes are in view;
// otherwise it goes through edge crossings, visible arcs, fill and outline, in that order. The
// clipToVisible flag turns the view tests on, and the context's pen and brush are shared with
// whoever draws next.
constexpr double kPi = std::numbers::pi;

struct Vec {
  double x, y;
};

Vec Of(const s_point& p) {
  return {p.x.value, p.y.value};
}
s_point Pt(double x, double y) {
  return s_point(ZQReal(x), ZQReal(y));
}

// The screen angle (counter-clockwise, y down) of p seen from c, in degrees [0, 360).
double ScreenDegrees(Vec p, Vec c) {
  // The y difference is negated because y grows downward: a point straight above the centre gives
  // 90, one straight below gives -90.
  double a = std::atan2(-(p.y - c.y), p.x - c.x) * 180 / kPi;
  // Brings atan2's negative half into range, so -90 becomes 270 and angles can be sorted around
  // the circle.
  if (a < 0) a += 360;
  return a;
}

// Here top is the smaller y and bottom the larger, as on the screen; Holds depends on that order.
struct Box {
  double left, top, right, bottom;
  // The slack lets a computed crossing that misses an edge by a rounding error still count as
  // inside.
  bool Holds(Vec p, double slack = 1e-9) const {
    return p.x >= left - slack && p.x <= right + slack && p.y >= top - slack &&
           p.y <= bottom + slack;
  }
};

// The region calls its smaller y bottom, so bottom and top change places here. Copied name for
// name, Holds would reject every point of a region that has height.
Box BoxOf(const s_region& r) {
  return {r.left.value, r.bottom.value, r.right.value, r.top.value};
}

// The convex hull of points, counter-clockwise in x-right, y-up terms.
std::vector<Vec> ConvexHull(std::vector<Vec> p) {
  // Both passes below rely on this order, by x and then by y.
  std::sort(p.begin(), p.end(),
            [](Vec a, Vec b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Besides having no hull to find, an empty list must leave here, since p.size() - 1 below would
  // wrap around.
  if (p.size() < 3) return p;
  // The cross product is positive for a left turn at a. The passes drop a on zero as well, so
  // repeated and collinear points vanish, and points all on one line come out as two.
  const auto turn = [](Vec o, Vec a, Vec b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  std::vector<Vec> hull(2 * p.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  // The way back starts below the last sorted point, which the first pass has already placed. The
  // bound t keeps this pass from popping points of the first chain.
  for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && turn(hull[k - 2], hull[k - 1], p[i - 1]) <= 0) --k;
    hull[k++] = p[i - 1];
  }
  // The second pass ends on the starting point again, so the last entry is a duplicate and is
  // dropped.
  hull.resize(k - 1);
  return hull;
}

}  // namespace tqDCArrows_cpp

using tqDCArrows_cpp::Of;
using tqDCArrows_cpp::Pt;
using tqDCArrows_cpp::Vec;

// Returns false with nothing drawn for unusable points or a shaft shorter than the head. When the
// head is out of view it also returns false, but the shaft has been drawn by then.
bool tqDC::DrawArrow(const s_point& tail, const s_point& head, int style, int halfWidth,
                     int length) {
  if (!IsDrawablePoint(tail) || !IsDrawablePoint(head)) return false;
  const Vec t = Of(tail), h = Of(head);
  const double len = std::hypot(t.x - h.x, t.y - h.y);
  // Rounding up admits a shaft of 9.2 for a head of 10. The zero test stands apart because a head
  // length of 0 would pass the first one, and the division by len follows.
  if (std::ceil(len) < length || len == 0) return false;
  DrawSegment(tail, head);
  // The unit vector u runs from the head back to the tail, and n is perpendicular to it.
  const Vec u{(t.x - h.x) / len, (t.y - h.y) / len}, n{-u.y, u.x};
  // The barb ends lie length back along the shaft and halfWidth to either side. For tail (0,0),
  // head (10,0), length 6 and halfWidth 2 they are (4,-2) and (4,2).
  const s_point b1 = Pt(h.x + length * u.x + halfWidth * n.x, h.y + length * u.y + halfWidth * n.y);
  const s_point b2 = Pt(h.x + length * u.x - halfWidth * n.x, h.y + length * u.y - halfWidth * n.y);
  if (clipToVisible) {
    const wxPoint ph = ToDevicePoint(head), p1 = ToDevicePoint(b1), p2 = ToDevicePoint(b2);
    wxRectEx box;
    box.ExtendTo(ph.x, ph.y);
    box.ExtendTo(p1.x, p1.y);
    box.ExtendTo(p2.x, p2.y);
    s_region region;
    GetVisibleRegion(region);
    // The far corner is added in double, since the sum of two large ints could overflow.
    const s_region headBox(
        s_point(ZQReal(box.x), ZQReal(box.y)),
        s_point(ZQReal(double(box.x) + box.width), ZQReal(double(box.y) + box.height)));
    if (!region.overlaps(headBox)) return false;
  }
  // Style 0 is two open barbs and style 1 a filled triangle; with other values just the shaft
  // appears, and the result is still true.
  if (style == 0) {
    DrawSegment(head, b1);
    DrawSegment(head, b2);
  } else if (style == 1) {
    const wxPoint triangle[] = {ToDevicePoint(head), ToDevicePoint(b1), ToDevicePoint(b2)};
    DrawPolygon(3, triangle, 0, 0, true, wxODDEVEN_RULE);
  }
  return true;
}

bool tqDC::DrawArrow(const s_point& tail, const s_point& head, int style) {
  // A character width of 7 gives a half-width of 3 and a length of 10, both by integer division.
  const int w = GetCharWidth();
  return DrawArrow(tail, head, style, w / 2, (3 * w) / 2);
}

// Draws the head even when the shaft is too short for DrawArrow. On that path true means the head
// was handed to DrawArrowHead, which may still find it out of view or of an unknown style.
bool tqDC::DrawArrowHeadAlways(const s_point& tail, const s_point& head, int style, int halfWidth,
                               int length) {
  if (DrawArrow(tail, head, style, halfWidth, length)) return true;
  if (!IsDrawablePoint(tail) || !IsDrawablePoint(head)) return false;
  const Vec t = Of(tail), h = Of(head);
  const double len = std::hypot(t.x - h.x, t.y - h.y);
  // A long arrow that DrawArrow refused has its head out of view; a point has no direction.
  if (len == 0 || std::ceil(len) >= length) return false;
  // The head alone, pointing from the tail to the head, with its barbs' half-angle.
  const double halfAngle = std::atan2(halfWidth, length) * 180 / tqDCArrows_cpp::kPi;
  // The barb is the slanted side of the head: a half-width of 3 and a length of 10 give 10.44,
  // rounded to 10.
  const int barb = static_cast<int>(std::lround(std::hypot(halfWidth, length)));
  // The direction is divided by len because DrawArrowHead scales it by the barb length without
  // normalising it.
  DrawArrowHead(head, s_vector(ZQReal((h.x - t.x) / len), ZQReal((h.y - t.y) / len)), halfAngle,
                barb, style);
  return true;
}

// The direction should be a unit vector, as its length multiplies the barb length. The half-angle
// is in degrees.
void tqDC::DrawArrowHead(const s_point& tip, const s_vector& direction, double halfAngle,
                         int barbLength, int style) {
  if (style != 0 && style != 1) return;
  if (!IsDrawablePoint(tip) || !IsDrawablePoint(s_point(direction))) return;
  const double t = halfAngle * 2 * tqDCArrows_cpp::kPi / 360;
  // The barbs run backwards from the tip, so m is the reversed direction.
  const Vec m{-direction.x.value, -direction.y.value}, p = Of(tip);
  const double c = std::cos(t), s = std::sin(t);
  // The barb ends are m turned by plus and minus the half-angle. With direction (1,0), 30 degrees
  // and barb length 10 they lie at about (-8.66,-5) and (-8.66,5) from the tip.
  const s_point b1 =
      Pt(p.x + barbLength * (c * m.x - s * m.y), p.y + barbLength * (s * m.x + c * m.y));
  const s_point b2 =
      Pt(p.x + barbLength * (c * m.x + s * m.y), p.y + barbLength * (-s * m.x + c * m.y));
  if (style == 0) {
    DrawSegment(tip, b1);
    DrawSegment(tip, b2);
    return;
  }
  // Only the filled head needs this test, because the open style has already returned after
  // handing its barbs to DrawSegment.
  if (clipToVisible) {
    s_region region;
    GetVisibleRegion(region);
    s_region head(tip, b1);
    head.extend(b2);
    if (!region.overlaps(head)) return;
  }
  const wxPoint triangle[] = {ToDevicePoint(tip), ToDevicePoint(b1), ToDevicePoint(b2)};
  DrawPolygon(3, triangle, 0, 0, true, wxODDEVEN_RULE);
}

// The tip is already a device point here, and no view test is made.
void tqDC::DrawArrowHead(const wxPoint& tip, const s_vector& direction, double halfAngle,
                         int barbLength, int style) {
  if (style != 0 && style != 1) return;
  if (!IsDrawablePoint(s_point(direction))) return;
  const double t = halfAngle * 2 * tqDCArrows_cpp::kPi / 360;
  const Vec m{-direction.x.value, -direction.y.value};
  const double c = std::cos(t), s = std::sin(t);
  // The barbs are rounded as offsets and then added to the whole-number tip, so a head keeps the
  // same shape wherever it is placed.
  const wxPoint e1(wxRectEx::ToDevice(barbLength * (c * m.x - s * m.y)),
                   wxRectEx::ToDevice(barbLength * (s * m.x + c * m.y)));
  const wxPoint e2(wxRectEx::ToDevice(barbLength * (c * m.x + s * m.y)),
                   wxRectEx::ToDevice(barbLength * (-s * m.x + c * m.y)));
  if (style == 0) {
    DrawLine(tip, tip + e1);
    DrawLine(tip, tip + e2);
  } else {
    const wxPoint triangle[] = {tip, tip + e1, tip + e2};
    DrawPolygon(3, triangle, 0, 0, true, wxODDEVEN_RULE);
  }
}

void tqDC::DrawCircleArc(const wxPoint& topLeft, const wxSize& size, const s_point& start,
                         const s_point& end, const s_point& centre, bool record) {
  if (!IsDrawablePoint(start) || !IsDrawablePoint(end) || !IsDrawablePoint(centre)) return;
  const double a1 = tqDCArrows_cpp::ScreenDegrees(Of(start), Of(centre));
  double a2 = tqDCArrows_cpp::ScreenDegrees(Of(end), Of(centre));
  // Ends less than 0.05 degrees apart are joined by a straight segment instead of an arc.
  if (std::fabs(a1 - a2) < 0.05) {
    DrawSegment(start, end);
    return;
  }
  // The end angle must not be below the start: 350 to 10 becomes 350 to 370, a sweep of 20
  // degrees.
  if (a2 < a1) a2 += 360;
  DrawEllipticArc(topLeft, size, a1, a2, record);
}

void tqDC::DrawEllipse(const s_point& topLeft, ZQReal width, ZQReal height) {
  if (!IsDrawablePoint(topLeft) || !width.IsFinite() || !height.IsFinite() ||
      !std::isfinite(width.value) || !std::isfinite(height.value))
    return;
  const double w = width.value, h = height.value;
  const wxPoint position = ToDevicePoint(topLeft);
  const wxPoint far = ToDevicePoint(Pt(topLeft.x.value + w, topLeft.y.value + h));
  // The difference is taken in 64 bits, as two far-apart ints could overflow, and is capped at
  // 2^30 to fit a size.
  const auto span = [](int from, int to) {
    return static_cast<int>(std::min<long long>(static_cast<long long>(to) - from, 1LL << 30));
  };
  const wxSize size(span(position.x, far.x), span(position.y, far.y));
  const Vec c{topLeft.x.value + w / 2, topLeft.y.value + h / 2};
  s_region region;
  GetVisibleRegion(region);
  const tqDCArrows_cpp::Box box = tqDCArrows_cpp::BoxOf(region);
  // An axis-aligned ellipse lies inside a rectangle exactly when these four points do.
  const Vec extremes[] = {
      {c.x - w / 2, c.y}, {c.x + w / 2, c.y}, {c.x, c.y - h / 2}, {c.x, c.y + h / 2}};
  bool whole = !clipToVisible;
  if (!whole) {
    whole = true;
    for (const Vec& e : extremes) whole = whole && box.Holds(e, 0);
  }
  if (whole) {
    DrawEllipse(position, size);
    if (IsRecording) RecordCircleInBox(wxRect(position, size), PenWidth());
    return;
  }
  // The circle against the four edge lines of the region.
  const double r = w / 2;
  if (!(r > 0)) return;
  std::vector<Vec> crossings;
  bool cut = false;
  const auto onLine = [&](bool vertical, double at) {
    const double d = std::fabs((vertical ? c.x : c.y) - at);
    // A line that misses the circle or merely touches it cuts nothing off.
    if (!(d < r)) return;
    // Set even if neither crossing lies on the region's own edge. A region entirely inside the
    // circle has no crossings, yet its fill must still be painted.
    cut = true;
    const double half = std::sqrt(r * r - d * d);
    for (double sign : {-1.0, 1.0}) {
      const Vec p = vertical ? Vec{at, c.y + sign * half} : Vec{c.x + sign * half, at};
      if (box.Holds(p)) crossings.push_back(p);
    }
  };
  onLine(true, box.left);
  onLine(true, box.right);
  onLine(false, box.top);
  onLine(false, box.bottom);
  // The circle is not wholly inside, so if no edge line cuts it, it lies outside and nothing
  // shows.
  if (!cut) return;

  // The visible arcs: between consecutive crossings around the circle, where the arc's middle
  // lies in the region.
  std::sort(crossings.begin(), crossings.end(), [&](Vec a, Vec b) {
    return tqDCArrows_cpp::ScreenDegrees(a, c) < tqDCArrows_cpp::ScreenDegrees(b, c);
  });
  struct VisibleArc {
    Vec from, to;
    double a1, sweep;  // screen radians
  };
  std::vector<VisibleArc> arcs;
  for (std::size_t i = 0; i < crossings.size(); ++i) {
    // The last crossing pairs with the first, closing the round.
    const Vec from = crossings[i], to = crossings[(i + 1) % crossings.size()];
    const double a1 = tqDCArrows_cpp::ScreenDegrees(from, c) * tqDCArrows_cpp::kPi / 180;
    double a2 = tqDCArrows_cpp::ScreenDegrees(to, c) * tqDCArrows_cpp::kPi / 180;
    // An arc passing angle zero needs its end moved on by a turn: 300 to 40 degrees becomes 300 to
    // 400, with its middle at 350 rather than 170.
    if (a2 <= a1) a2 += 2 * tqDCArrows_cpp::kPi;
    const double mid = (a1 + a2) / 2;
    if (box.Holds({c.x + r * std::cos(mid), c.y - r * std::sin(mid)}, 0.5))
      arcs.push_back({from, to, a1, a2 - a1});
  }
  // Points along each arc, close enough for the recorded polyline to follow the curve.
  const auto samples = [&](const VisibleArc& arc) {
    // About one step for every 4 units of arc length: a quarter circle of radius 100 takes 40. The
    // clamp keeps tiny arcs bent and huge ones affordable.
    const int n = std::clamp(static_cast<int>(std::ceil(arc.sweep * r / 4)), 2, 4096);
    std::vector<Vec> points;
    for (int i = 0; i <= n; ++i) {
      const double a = arc.a1 + arc.sweep * i / n;
      points.push_back({c.x + r * std::cos(a), c.y - r * std::sin(a)});
    }
    // The ends are set to the crossings themselves, so the polyline meets the region's edge
    // without a trigonometric error.
    points.front() = arc.from;
    points.back() = arc.to;
    return points;
  };

  // The fill first, cut to the region, with a transparent pen.
  if (!BrushIsTransparent()) {
    std::vector<Vec> fill;
    // A small circle is taken as a whole polygon and filtered by the region; a large one is
    // sampled only along its visible arcs, which keeps the points dense where they show.
    if (r <= 2048) {
      for (const s_point& p : ClosedConicPolygon(Pt(c.x, c.y), r, r))
        if (box.Holds(Of(p))) fill.push_back(Of(p));
    } else {
      for (const VisibleArc& arc : arcs)
        for (const Vec& p : samples(arc)) fill.push_back(p);
    }
    for (const Vec& p : crossings) fill.push_back(p);
    // Corners inside the circle bound the visible part too. When the region lies entirely within
    // the circle, they alone make up the fill.
    const Vec corners[] = {
        {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
    for (const Vec& k : corners)
      if (std::hypot(k.x - c.x, k.y - c.y) <= r) fill.push_back(k);
    // A circle cut by a rectangle is convex, so the hull of the gathered points is the visible
    // shape, whatever order they were added in.
    const std::vector<Vec> hull = tqDCArrows_cpp::ConvexHull(fill);
    if (hull.size() >= 3) {
      std::vector<wxPoint> polygon;
      for (const Vec& p : hull) polygon.push_back(ToDevicePoint(Pt(p.x, p.y)));
      // The pen is put back afterwards because the outline below needs it; drawn with it, the fill
      // would show lines along the cut edges.
      const wxPen pen = target_->GetPen();
      SetPen(*wxTRANSPARENT_PEN);
      DrawPolygon(static_cast<int>(polygon.size()), polygon.data(), 0, 0, true, wxODDEVEN_RULE);
      SetPen(pen);
    }
  }
  // Must follow the fill, which needs the caller's brush. The brush stays transparent on return.
  SetBrush(*wxTRANSPARENT_BRUSH);
  // The outline: each visible arc painted as an arc while the box is small enough for the
  // device, as its polyline otherwise, and recorded as its polyline.
  const bool deviceSized = std::fabs(c.x) + r < 1 << 22 && std::fabs(c.y) + r < 1 << 22;
  for (const VisibleArc& arc : arcs) {
    const std::vector<Vec> points = samples(arc);
    std::vector<wxPoint> line;
    for (const Vec& p : points) line.push_back(ToDevicePoint(Pt(p.x, p.y)));
    if (deviceSized) {
      // Recording is turned off for this call because the polyline is added to the recorder just
      // below; otherwise the arc would be filed twice.
      DrawCircleArc(position, size, Pt(arc.from.x, arc.from.y), Pt(arc.to.x, arc.to.y),
                    Pt(c.x, c.y), false);
      if (IsRecording)
        recorder_.AddPolyLine(static_cast<int>(line.size()), line.data(), 0, 0, PenWidth());
    } else if (IsDrawing || IsRecording) {
      DrawLines(static_cast<int>(line.size()), line.data(), 0, 0);
    }
  }
}
