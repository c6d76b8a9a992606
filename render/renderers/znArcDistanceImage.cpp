// The base renderer of the arc-distance items: the length along an arc of a circle shown as a
// concentric dimension arc through the label, broken where the label crosses it, with extension
// lines from the arc's ends; a label beyond the arc's angles gets two short stubs instead.
#include "render/renderers/znArcDistanceImage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

#include <wx/brush.h>

#include "document/items/znArc.h"
#include "document/items/znArcDistance.h"
#include "document/items/znItemCast.h"
#include "engine/simplify/Graph.h"
#include "engine/simplify/OffsetGraph.h"
#include "geometry/numeric/s_region.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gobject_cast.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znLineCacheGraphDrawTarget.h"
#include "render/renderers/znLineCacheItemImage.h"

namespace znArcDistanceImage_cpp {

constexpr double kTwoPi = 2 * std::numbers::pi;
// In pixels; converted to model units at the current zoom, so the gap keeps its screen size.
constexpr int kMinimumGap = 28;
// In radians, about 5.7 degrees, so a stub's length grows with the radius of the dimension arc: 20
// pixels at a radius of 200.
constexpr double kStub = 0.1;
constexpr double kHeadHalfAngle = 30;
constexpr int kFilledHead = 1;

s_vector ArcUnit(const s_vector& v) {
  const double length = std::hypot(v.x.value, v.y.value);
  // Written as a negated test so that a NaN length also ends in the zero vector. Callers rely on
  // that vector when two points coincide.
  if (!(length > 0)) return s_vector(0, 0);
  return s_vector(ZQReal(v.x.value / length), ZQReal(v.y.value / length));
}

// Rounding to whole pixels in one place lets arcs, extension lines and heads that share a model
// point meet on the same pixel.
s_point ArcPixel(const znViewGeometry* geometry, const s_point& model) {
  const s_point p = geometry->ModelToDeviceReal(model);
  return s_point(ZQReal(std::round(p.x.value)), ZQReal(std::round(p.y.value)));
}

// A positive angle turns from the x axis towards the y axis, the sense in which AngleOnCircle
// grows.
s_point TurnedAbout(const s_point& centre, const s_point& p, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  const double x = (p - centre).x.value, y = (p - centre).y.value;
  return centre + s_vector(ZQReal(x * c - y * s), ZQReal(x * s + y * c));
}

// The crossings of the segment from a to b with the circle, in order from a.
int CircleSegmentCrossings(const s_point& centre, double radius, const s_point& a, const s_point& b,
                           s_point out[2]) {
  const double dx = (b - a).x.value, dy = (b - a).y.value;
  const double fx = (a - centre).x.value, fy = (a - centre).y.value;
  const double qa = dx * dx + dy * dy;
  if (!(qa > 0)) return 0;
  // Puts a + t(b - a) into the circle's equation and solves for t. For radius 5 about the origin
  // and the segment from (-10, 3) to (10, 3), qa = 400, qb = -400 and qc = 84, so t is 0.3 and 0.7
  // and the crossings are (-4, 3) and (4, 3).
  const double qb = 2 * (fx * dx + fy * dy), qc = fx * fx + fy * fy - radius * radius;
  const double disc = qb * qb - 4 * qa * qc;
  if (disc < 0) return 0;
  const double root = std::sqrt(disc);
  int count = 0;
  for (const double t : {(-qb - root) / (2 * qa), (-qb + root) / (2 * qa)}) {
    // Roots outside 0 to 1 lie on the line but beyond the segment's ends.
    if (t < 0 || t > 1) continue;
    // A tangent line has two equal roots; the point is reported once.
    if (count == 1 && disc == 0) break;
    out[count++] = a + s_vector(ZQReal(t * dx), ZQReal(t * dy));
  }
  return count;
}

}  // namespace znArcDistanceImage_cpp

void znArcDistanceImage::Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  DrawWithCategory(dc, geometry, item, 4);
}

std::shared_ptr<znArc> znArcDistanceImage::GetMeasuredArc(const znDistance& item) {
  const auto* distance = AsPtr<const znArcDistance>(&item);
  return distance ? AsPtr<znArc>(distance->arc.lock()) : nullptr;
}

// Chooses between the circular and the curve layout. A non-null result has both its centre and its
// radius point, so callers may follow them. The pointer owns nothing: it is good only while the
// geometry object is held elsewhere.
const gcircle* znArcDistanceImage::GetArcCircle(const znDistance& item) {
  const std::shared_ptr<znArc> arc = GetMeasuredArc(item);
  if (!arc) return nullptr;
  const std::shared_ptr<znItem> curve = arc->GetCurve().lock();
  if (!curve) return nullptr;
  const gobject_ptr object = curve->GetGeometry();
  const auto* circle = dynamic_cast<const gcircle*>(object.Get());
  if (!circle || !Is<gcircle>(circle) || !circle->centre || !circle->radius_point) return nullptr;
  return circle;
}

double znArcDistanceImage::AngleOnCircle(const s_point& centre, const s_point& point) {
  const s_vector u = znArcDistanceImage_cpp::ArcUnit(point - centre);
  double angle = std::atan2(u.y.value, u.x.value);
  // atan2 gives -pi to pi; the lower half is moved up by a full turn, so -pi/2 becomes 3 pi/2. A
  // point on the centre gets 0.
  if (angle < 0) angle += znArcDistanceImage_cpp::kTwoPi;
  return angle;
}

s_point znArcDistanceImage::CirclePointAtAngle(const s_point& centre, double radius, double angle) {
  return centre + s_vector(ZQReal(radius * std::cos(angle)), ZQReal(radius * std::sin(angle)));
}

// False comes back from the circular layout when the label lies beyond the arc's ends, and from
// the curve layout when there is no arc, no graph or no usable parameter range.
bool znArcDistanceImage::DrawInside(tqDC* dc, znDistance& item, const znViewGeometry* geometry,
                                    const s_point& anchor, const wxRect& label) {
  if (GetArcCircle(item)) return DrawCircularDimension(dc, item, geometry, anchor, label);
  return DrawCurveDimension(dc, item, geometry, anchor, label);
}

void znArcDistanceImage::DrawOutside(tqDC* dc, znDistance& item, const znViewGeometry* geometry,
                                     const s_point& anchor, const wxRect& label) {
  if (GetArcCircle(item)) return;
  znDistanceImage::DrawOutside(dc, item, geometry, anchor, label);
}

bool znArcDistanceImage::DrawArcWithLabelGap(tqDC* dc, const znViewGeometry* geometry,
                                             const s_region& label, const s_point& centre,
                                             double radius, const s_point& start,
                                             const s_point& end, double startAngle, double endAngle,
                                             double labelAngle) {
  using namespace znArcDistanceImage_cpp;
  // Listed so that each corner and the next, wrapping at the end, bound one side of the label.
  const s_point corners[] = {label.corner1(), label.corner4(), label.corner2(), label.corner3()};
  // Keyed by angle, so the crossings come out in order along the arc whichever side they were
  // found on.
  std::map<double, s_point> crossings;
  for (int i = 0; i < 4; ++i) {
    s_point found[2];
    int count = CircleSegmentCrossings(centre, radius, corners[i], corners[(i + 1) % 4], found);
    if (count < 2)
      count = CircleSegmentCrossings(centre, radius, corners[(i + 1) % 4], corners[i], found);
    for (int k = 0; k < count; ++k) {
      double a = AngleOnCircle(centre, found[k]);
      // An arc that passes angle 0 is unrolled past the full turn. From 350 to 20 degrees, a
      // crossing at 10 becomes 370 and the end, moved after the loop, 380.
      if (startAngle > endAngle && a < startAngle) a += kTwoPi;
      crossings[a] = found[k];
    }
  }
  if (startAngle > endAngle) endAngle += kTwoPi;
  std::vector<std::pair<double, s_point>> cuts;
  // Larger than any angle that can occur here, so the first crossing is not taken for a repeat.
  double previous = 100;
  for (const auto& [a, point] : crossings) {
    // The label's angle is not unrolled and need not be: when the arc passes 0 and the label lies
    // after it, say at 10 degrees, the crossings are at 350 or more and the second test admits
    // them.
    if (!((startAngle < a && a < labelAngle) || (labelAngle < a && a < endAngle))) continue;
    // A crossing at a corner is found on both sides that meet there; angles within 0.001 radians
    // of the previous one count as the same crossing.
    if (label.contains(point) && std::fabs(a - previous) > 0.001) cuts.emplace_back(a, point);
    previous = a;
  }
  if (cuts.size() < 2) return false;
  const auto arc = [&](const s_point& from, const s_point& to) {
    dc->DrawArc(ArcPixel(geometry, from), ArcPixel(geometry, to), ArcPixel(geometry, centre));
  };
  // The pieces alternate with the gaps: with four cuts the arc is drawn from start to cut 0, from
  // 1 to 2, and from 3 to end.
  arc(start, cuts[0].second);
  for (std::size_t i = 1; i + 1 < cuts.size(); i += 2) arc(cuts[i].second, cuts[i + 1].second);
  arc(cuts.back().second, end);
  return true;
}

bool znArcDistanceImage::DrawCircularDimension(tqDC* dc, znDistance& item,
                                               const znViewGeometry* geometry,
                                               const s_point& anchor, const wxRect& label) {
  using namespace znArcDistanceImage_cpp;
  const gcircle* circle = GetArcCircle(item);
  const std::shared_ptr<znArc> arc = GetMeasuredArc(item);
  if (!circle || !arc || !dc || !geometry) return true;
  const int cw = GetItemCharWidth(dc, geometry, item);
  const s_point c = circle->centre->position();
  const s_vector spoke =
      circle->radius_point ? circle->radius_point->position() - c : s_vector(0, 0);
  const double r = std::hypot(spoke.x.value, spoke.y.value);
  s_point s(0, 0), e(0, 0);
  arc->GetStartPointPosition(s);
  arc->GetEndPointPosition(e);
  const s_vector us = ArcUnit(s - c), ue = ArcUnit(e - c);
  const s_point nearest = c + ZQReal(r) * ArcUnit(anchor - c);
  double d = std::hypot((anchor - nearest).x.value, (anchor - nearest).y.value);
  // The two directions agree when the label is inside the circle. With radius 100, a label 60 from
  // the centre has its nearest point at 100 and both vectors point outward; at 130 they oppose,
  // and d stays 30 if that is at least 28 pixels.
  const bool inside = dot(ArcUnit(nearest - anchor), ArcUnit(nearest - c)) > ZQReal(0);
  if (inside || geometry->ModelToPixels(d) < kMinimumGap)
    d = geometry->PixelsToModel(kMinimumGap).value;
  const double dimension = r + d;
  const s_region region = geometry->DeviceToModelRect(label);
  const double as = AngleOnCircle(c, s), ae = AngleOnCircle(c, e), aa = AngleOnCircle(c, anchor);
  // When the arc passes angle 0 its start is the larger angle and the inside is two ranges: from
  // 350 to 20 degrees, a label at 10 is inside and one at 100 is outside.
  const bool outside =
      as <= ae ? (aa < as || aa > ae) : !((0 < aa && aa < ae) || (as < aa && aa < kTwoPi));
  const s_point s2 = s + ZQReal(d) * us, e2 = e + ZQReal(d) * ue;
  const s_point deviceS2 = ArcPixel(geometry, s2), deviceE2 = ArcPixel(geometry, e2);
  const s_point deviceC = ArcPixel(geometry, c);
  const wxBrush brush = dc->GetBrush();
  // The dimension arcs are outlines only. The caller's brush must be back before the arrowheads,
  // which are filled.
  dc->SetBrush(*wxTRANSPARENT_BRUSH);
  if (outside) {
    // The stubs continue the dimension arc away from the measured part: for an arc from 30 to 120
    // degrees they cover about 24.3 to 30 and 120 to 125.7.
    dc->DrawArc(ArcPixel(geometry, TurnedAbout(c, s2, -kStub)), deviceS2, deviceC);
    dc->DrawArc(deviceE2, ArcPixel(geometry, TurnedAbout(c, e2, kStub)), deviceC);
  } else {
    if (!DrawArcWithLabelGap(dc, geometry, region, c, dimension, s2, e2, as, ae, aa))
      dc->DrawArc(deviceS2, deviceE2, deviceC);
  }
  dc->SetBrush(brush.IsOk() ? brush : wxNullBrush);
  // One character width leaves a gap between the arc's end and its extension line, and carries the
  // line as far past the dimension arc.
  const double extension = geometry->PixelsToModel(cw).value;
  dc->DrawSegment(ArcPixel(geometry, s + ZQReal(extension) * us),
                  ArcPixel(geometry, s2 + ZQReal(extension) * us));
  dc->DrawSegment(ArcPixel(geometry, e + ZQReal(extension) * ue),
                  ArcPixel(geometry, e2 + ZQReal(extension) * ue));
  // Takes the inward spoke and turns it a quarter, which gives the direction of falling angle: at
  // angle 0 the spoke (-d, 0) becomes (0, -d). Scaling to unit length comes last because the
  // mapping to the device changes lengths.
  const auto tangent = [&](const s_vector& radial) {
    const s_vector normal(-radial.y, radial.x);
    return ArcUnit(geometry->ModelToDeviceExact(normal));
  };
  const s_vector ts = tangent(s - s2), te = tangent(e - e2);
  // With the label between the ends the heads point outward, against the extension lines. With
  // stubs they are reversed and point at each other from outside.
  if (!outside) {
    dc->DrawArrowHead(deviceS2, ts, kHeadHalfAngle, cw, kFilledHead);
    dc->DrawArrowHead(deviceE2, -te, kHeadHalfAngle, cw, kFilledHead);
  } else {
    dc->DrawArrowHead(deviceS2, -ts, kHeadHalfAngle, cw, kFilledHead);
    dc->DrawArrowHead(deviceE2, te, kHeadHalfAngle, cw, kFilledHead);
  }
  return !outside;
}

// Approximates the graph by 400 chords and keeps the nearest one. The parameter range must be
// finite. For the chord from (0, 0) to (10, 0) and the point (3, 4), the foot is at 0.3, the
// distance is 4 and the point is on the left, so the result is -4.
double znArcDistanceImage::SignedOffset(const Graph& graph, const s_point& point) {
  const ZQRealRange range = graph.GetParameterRange();
  const double t0 = range.low.value, t1 = range.high.value;
  constexpr int kChords = 400;
  double best = std::numeric_limits<double>::infinity(), side = 0;
  s_point a(graph.X(range.low), graph.Y(range.low));
  for (int k = 1; k <= kChords; ++k) {
    const ZQReal t(t0 + (t1 - t0) * k / kChords);
    const s_point b(graph.X(t), graph.Y(t));
    const double dx = (b - a).x.value, dy = (b - a).y.value, length = std::hypot(dx, dy);
    // A chord of no length or with an undefined end is passed over, yet the walk goes on from its
    // far end. If no chord is usable the result is 0.
    if (length > 0 && std::isfinite(length)) {
      const double px = (point - a).x.value, py = (point - a).y.value;
      const double along = std::clamp((px * dx + py * dy) / (length * length), 0.0, 1.0);
      const double d = std::hypot(px - along * dx, py - along * dy);
      if (d < best) {
        best = d;
        // Left of the chord is negative: the offset graph's positive side is on the right.
        side = (dx * py - dy * px) > 0 ? -1 : 1;
      }
    }
    a = b;
  }
  return std::isfinite(best) ? side * best : 0;
}

bool znArcDistanceImage::DrawCurveDimension(tqDC* dc, znDistance& item,
                                            const znViewGeometry* geometry, const s_point& anchor,
                                            const wxRect&) {
  using namespace znArcDistanceImage_cpp;
  const std::shared_ptr<znArc> arc = GetMeasuredArc(item);
  if (!arc || !dc || !geometry) return false;
  std::unique_ptr<Graph> base = arc->MakeGraph();
  if (!base) return false;
  s_point s(0, 0), e(0, 0);
  arc->GetStartPointPosition(s);
  arc->GetEndPointPosition(e);
  ZQRealRange range = base->GetParameterRange();
  if (range.high < range.low) {
    std::swap(range.low, range.high);
    // The end points change places with the parameters, so that s still belongs to t0 and e to t1
    // when the extension lines are drawn.
    std::swap(s, e);
  }
  const double t0 = range.low.value, t1 = range.high.value;
  // Also refuses NaN and unbounded ranges, which could not be divided into steps.
  if (!(t1 > t0) || !std::isfinite(t1 - t0)) return false;
  const int cw = GetItemCharWidth(dc, geometry, item);
  // Must come before the next statement, which moves the base graph into the offset graph and
  // leaves the pointer empty.
  const double offset = SignedOffset(*base, anchor);
  OffsetGraph dimension(std::move(base), ZQReal(offset));
  dimension.SetParameterRange(range.low, range.high);
  znLineCacheGraphDrawTarget target(dc, geometry, false);
  dimension.Recompute(target);
  znLineCacheItemImage::DrawJoined(dc, geometry, target.GetSegments());
  const auto at = [&](double t) { return dimension.OffsetPoint(ZQReal(t)); };
  const s_point d0 = at(t0), d1 = at(t1);
  // The heads take their direction from points one hundredth of the range inside each end: over 0
  // to 2 these are at 0.02 and 1.98.
  const double delta = (t1 - t0) / 100;
  const s_point n0 = at(t0 + delta), n1 = at(t1 - delta);
  const double extension = geometry->PixelsToModel(cw).value;
  // Each line runs from the arc's end towards the matching end of the offset curve, whichever side
  // that is on. With an offset of 0 the direction is the zero vector and the line shrinks to a
  // point.
  const s_vector e0 = ZQReal(extension) * ArcUnit(d0 - s), e1 = ZQReal(extension) * ArcUnit(d1 - e);
  dc->DrawSegment(ArcPixel(geometry, s + e0), ArcPixel(geometry, d0 + e0));
  dc->DrawSegment(ArcPixel(geometry, e + e1), ArcPixel(geometry, d1 + e1));
  const auto outward = [&](const s_point& tip, const s_point& inner) {
    return ArcUnit(geometry->ModelToDeviceExact(ArcUnit(tip - inner)));
  };
  dc->DrawArrowHead(ArcPixel(geometry, d0), outward(d0, n0), kHeadHalfAngle, cw, kFilledHead);
  dc->DrawArrowHead(ArcPixel(geometry, d1), outward(d1, n1), kHeadHalfAngle, cw, kFilledHead);
  return true;
}
