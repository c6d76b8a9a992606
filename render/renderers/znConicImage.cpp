// The renderer of conic items: ellipses as 180 chords (filled when whole), hyperbolas as four
// quarter branches and parabolas as two half branches sampled over the part the view can show,
// pairs of lines cut to the view; optionally only between two curve parameters, and the conic
// at another value of a swept variable.
#include "render/renderers/znConicImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "document/items/znConic.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znLineCacheItem.h"
#include "geometry/numeric/conic_kernels.h"
#include "geometry/solver/gcentral_conic.h"
#include "geometry/symbolic/SymGCentralConic.h"
#include "render/drawing/ClosedConicPolygon.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqPenBrushScope.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"

namespace znConicImage_cpp {

// Turns a conic into device polylines or polygons. The public draws end in DrawConicCurve, which
// takes style and kind from the item but the shape from a separate curve, so DrawAtValue can pass
// a temporary one. Equal start and end parameters mean the whole curve throughout. Ellipses are
// cut chord by chord by angle; hyperbolas and parabolas are first limited by VisibleBranchInterval
// to what the view can show, then sampled and cut by ClipSegmentToRange.
constexpr int kConicKey = 1;
constexpr double kTwoPi = 2 * std::numbers::pi;

// Without a geometry the coordinates are taken as device coordinates already.
s_point ToDevice(const znViewGeometry* geometry, const s_point& p) {
  return geometry ? geometry->ModelToDeviceReal(p) : p;
}

bool Defined(const s_point& p) {
  return IsFiniteReal(p.x) && IsFiniteReal(p.y);
}

// The canonical coordinates' bounding box of the region's corners under the inverse placement.
bool CanonicalBox(const transform& placement, const s_region& region, double& xmin, double& xmax,
                  double& ymin, double& ymax) {
  // All four corners are needed because the placement may rotate: the box then covers more than
  // the region, so the intervals built from it can be too long but do not lose a visible part.
  const transform back = placement.inverse();
  const double xs[] = {region.left.value, region.right.value};
  const double ys[] = {region.top.value, region.bottom.value};
  xmin = ymin = HUGE_VAL;
  xmax = ymax = -HUGE_VAL;
  for (double x : xs)
    for (double y : ys) {
      const s_point c = back.apply(s_point(x, y));
      // A placement without a usable inverse ends here, and the branch is not drawn.
      if (!std::isfinite(c.x.value) || !std::isfinite(c.y.value)) return false;
      xmin = std::min(xmin, c.x.value);
      xmax = std::max(xmax, c.x.value);
      ymin = std::min(ymin, c.y.value);
      ymax = std::max(ymax, c.y.value);
    }
  return true;
}

// The conic vertex under a conic item: a central conic, or a free conic from an equation.
gellipse* ConicVertex(const znConic& conic) {
  // The pointer does not own the vertex, so callers hold on to the conic while they use it. The
  // cast gives null for a null object or another kind of geometry.
  const gobject_ptr object = conic.GetGeometry();
  return dynamic_cast<gellipse*>(object.Get());
}

}  // namespace znConicImage_cpp

void znConicImage::Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  if (!dc || !geometry) return;
  const std::shared_ptr<znConic> conic = LockAs<znConic>(item);
  // Start equal to end asks for the whole conic.
  if (conic) DrawConic(dc, geometry, *conic, ZQReal(0), ZQReal(0), false);
}

void znConicImage::DrawConicRange(tqDC* dc, const znViewGeometry* geometry,
                                  const znItemHandle& item, const ZQReal& start,
                                  const ZQReal& end) {
  if (!dc || !geometry) return;
  const std::shared_ptr<znConic> conic = LockAs<znConic>(item);
  if (conic) DrawConic(dc, geometry, *conic, start, end, false);
}

void znConicImage::DrawConic(tqDC* dc, const znViewGeometry* geometry, znConic& conic,
                             const ZQReal& start, const ZQReal& end, bool noFill) {
  if (const gellipse* curve = znConicImage_cpp::ConicVertex(conic))
    DrawConicCurve(dc, geometry, conic, *curve, start, end, noFill);
}

void znConicImage::DrawConicCurve(tqDC* dc, const znViewGeometry* geometry, znConic& conic,
                                  const gellipse& curve, const ZQReal& start, const ZQReal& end,
                                  bool noFill) {
  using namespace znConicImage_cpp;
  if (!dc || !dc->GetDC()) return;
  const tqPenBrushScope saved(dc, true);
  dc->SetTargetKey(kConicKey);
  const znDisplayProperties& properties = *conic.GetDisplayProperties();
  const int category = conic.GetDisplayCategory();
  const wxPen pen = MakeItemPen(properties, category, geometry);
  dc->SetPen(pen);
  const s_ellipse& value = curve.ellipse;
  const s_region region = geometry ? geometry->GetVisibleRegion() : s_region();
  switch (conic.GetConicKind()) {
    case znConicKind::ellipse: {
      const wxBrush brush = noFill ? *wxTRANSPARENT_BRUSH : properties.MakeBrush(category);
      DrawEllipseOutline(dc, geometry, value, start, end, pen, brush);
      break;
    }
    case znConicKind::hyperbola: {
      const transform t = value.placement();
      // The sampler covers only the quarter with x and y positive in canonical coordinates. The
      // mirrors must act there, before the placement: a sample (x, y) also yields (x, -y), (-x,
      // -y) and (-x, y).
      for (const transform& quarter :
           {t, t * transform::negate_y(), t * transform::negate_y() * transform::negate_x(),
            t * transform::negate_x()})
        DrawHyperbolaQuarter(dc, geometry, curve, quarter, region, start, end);
      break;
    }
    case znConicKind::parabola: {
      const transform t = value.placement();
      DrawParabolaHalf(dc, geometry, curve, t, region, start, end);
      // The sampler runs from the vertex along one side only; mirroring x gives the other side.
      DrawParabolaHalf(dc, geometry, curve, t * transform::negate_x(), region, start, end);
      break;
    }
    case znConicKind::line_pair: {
      if (!geometry) break;
      wxRect area;
      if (dc->clipToVisible)
        dc->GetVisibleRect(area);
      else
        area = geometry->GetVisibleDeviceRect(dc);
      const s_region model = geometry->DeviceToModelRect(area);
      // The lines have no ends, so each is cut to the visible model area first; one that misses it
      // is skipped.
      for (const s_line& line : {value.l0, value.l1}) {
        bool visible = false;
        const s_segment cut = model.clip_line(line, visible);
        if (!visible) continue;
        dc->DrawSegment(geometry->ModelToDeviceReal(cut.start),
                        geometry->ModelToDeviceReal(cut.end));
      }
      break;
    }
    default: break;
  }
  dc->SetBrush(*wxTRANSPARENT_BRUSH);
}

void znConicImage::DrawEllipseOutline(tqDC* dc, const znViewGeometry* geometry,
                                      const s_ellipse& ellipse, const ZQReal& start,
                                      const ZQReal& end, const wxPen& pen, const wxBrush& brush) {
  using namespace znConicImage_cpp;
  if (!dc || !dc->GetDC()) return;
  const tqPenBrushScope saved(dc, true);
  const transform t = ellipse.placement();
  // The unit circle at 2-degree steps, turned by repeated rotation.
  std::vector<s_point> points = ClosedConicPolygon(s_point(0, 0), 1, -1);
  for (s_point& p : points) p = t.apply(p);
  const bool whole = start == end;
  dc->SetPen(pen);
  dc->SetBrush(brush);
  // Only the whole ellipse can be filled; a part of it is drawn as open runs.
  if (whole) {
    for (s_point& p : points) p = ToDevice(geometry, p);
    const bool fill = brush.IsOk() && brush.GetStyle() != wxBRUSHSTYLE_TRANSPARENT;
    dc->DrawClippedPolygon(180, points.data(), 0, 0, fill, wxODDEVEN_RULE);
    return;
  }
  const double delta = (std::numbers::pi + std::numbers::pi) / 180;
  std::vector<std::vector<s_point>> runs;
  bool previousDrawn = false;
  int status = 0;
  for (int k = 0; k < 180; ++k) {
    const double t0 = k * delta, t1 = (k + 1) * delta;
    // Local copies, because the shift below must hold for this chord only.
    double s = start.value, e = end.value;
    // A range past a full turn goes on from angle 0.
    if (e > kTwoPi && e - kTwoPi < s && e - kTwoPi > t0) {
      s = 0;
      e -= kTwoPi;
    }
    // At k = 179 this reads points[180], so the polygon must end with a closing point after its
    // 180 steps.
    s_point a = points[k], b = points[k + 1];
    bool drawn = s <= t0 && e >= t1;
    // A range of 3 to 7 degrees cuts the chord 2 to 4 at 3, keeps 4 to 6 and cuts 6 to 8 at 7,
    // giving the run 3, 4, 6, 7.
    if (t0 < s && s < t1) {
      drawn = true;
      a = ellipse.point_at(ZQReal(s), status);
    }
    if (t0 < e && e < t1) {
      drawn = true;
      b = ellipse.point_at(ZQReal(e), status);
    }
    if (drawn) {
      // A chord after a gap opens a new run, so separate parts are not joined by a stray line. The
      // range of 350 to 370 degrees gives two runs, one on each side of angle 0.
      if (!previousDrawn || runs.empty()) runs.emplace_back(1, ToDevice(geometry, a));
      runs.back().push_back(ToDevice(geometry, b));
    }
    previousDrawn = drawn;
  }
  dc->SetBrush(*wxTRANSPARENT_BRUSH);
  for (const std::vector<s_point>& run : runs) dc->DrawClippedPolyline(run);
}

bool znConicImage::VisibleBranchInterval(bool hyperbola, const transform& placement,
                                         const s_region& region, double& u0, double& u1) {
  double xmin, xmax, ymin, ymax;
  if (!znConicImage_cpp::CanonicalBox(placement, region, xmin, xmax, ymin, ymax)) return false;
  if (hyperbola) {
    // (cosh u, sinh u): x at least 1, y at least 0 for u at least 0.
    if (xmax < 1 || ymax < 0) return false;
    // The test on xmin keeps acosh off values below 1, where it is undefined. A box with x from 0
    // to 10 and y from -2 to 3 gives u from 0 to asinh(3), about 1.82, as acosh(10) is larger.
    u0 = std::max({0.0, std::asinh(ymin), xmin > 1 ? std::acosh(xmin) : 0.0});
    u1 = std::min(std::asinh(ymax), std::acosh(xmax));
  } else {
    // (u, u²).
    if (xmax < 0 || ymax < 0) return false;
    // A box with x from -1 to 4 and y from 1 to 9 gives u from 1 to 3: the y limits are the
    // tighter ones at both ends.
    u0 = std::max({0.0, xmin, ymin > 0 ? std::sqrt(ymin) : 0.0});
    u1 = std::min(xmax, std::sqrt(ymax));
  }
  // Limits that cross mean the box misses this part of the curve.
  return std::isfinite(u0) && std::isfinite(u1) && u1 >= u0;
}

void znConicImage::DrawHyperbolaQuarter(tqDC* dc, const znViewGeometry* geometry,
                                        const gellipse& curve, const transform& placement,
                                        const s_region& region, const ZQReal& start,
                                        const ZQReal& end) {
  using namespace znConicImage_cpp;
  double u0 = 0, u1 = 0;
  // An interval of almost no length would give 16 steps on one spot, so it is dropped.
  if (!VisibleBranchInterval(true, placement, region, u0, u1) || !(u1 - u0 > 1e-12)) return;
  const bool whole = start == end;
  // The steps are equal in u, not in length, so the chords grow longer away from the vertex.
  const double du = (u1 - u0) * (1.0 / 16);
  double u = u0;
  s_point p = placement.apply(s_point(std::cosh(u), std::sinh(u)));
  ZQReal a = curve.nearest_parameter(p);
  std::vector<s_point> points;
  for (int i = 0; i < 16; ++i) {
    u += du;
    s_point q = placement.apply(s_point(std::cosh(u), std::sinh(u)));
    ZQReal b(0);
    bool kept = whole;
    if (!whole) {
      b = curve.nearest_parameter(q);
      // Brings the two parameters onto the same turn: with a = 3.1 and b = -3.1, a becomes about
      // -3.18, and the chord spans 0.08 instead of 6.2.
      if (a > ZQReal(0) && b < ZQReal(0)) a = a - ZQReal(kTwoPi);
      kept = ClipSegmentToRange(curve, start, end, a, b, p, q);
    }
    if (kept) {
      if (points.empty()) points.push_back(ToDevice(geometry, p));
      points.push_back(ToDevice(geometry, q));
    }
    p = q;
    a = b;
  }
  dc->DrawClippedPolyline(points);
}

void znConicImage::DrawParabolaHalf(tqDC* dc, const znViewGeometry* geometry, const gellipse& curve,
                                    const transform& placement, const s_region& region,
                                    const ZQReal& start, const ZQReal& end) {
  using namespace znConicImage_cpp;
  double u0 = 0, u1 = 0;
  if (!VisibleBranchInterval(false, placement, region, u0, u1)) return;
  const bool whole = start == end;
  std::vector<s_point> points;
  // Appends to the shared point list, so two calls in a row form one polyline. The first point is
  // added only to an empty list, so the joint is not doubled.
  const auto piece = [&](double lo, double hi, int n) {
    if (!(hi - lo > 1e-12)) return;
    const double step = (hi - lo) * (1.0 / n);
    double w = lo;
    s_point p = placement.apply(s_point(lo, lo * lo));
    ZQReal a = curve.nearest_parameter(p);
    for (int i = 0; i < n; ++i) {
      w += step;
      s_point q = placement.apply(s_point(w, w * w));
      const ZQReal b = curve.nearest_parameter(q);
      if (whole || ClipSegmentToRange(curve, start, end, a, b, p, q)) {
        if (points.empty()) points.push_back(ToDevice(geometry, p));
        points.push_back(ToDevice(geometry, q));
      }
      p = q;
      a = b;
    }
  };
  // Finer near the vertex, where the curve turns.
  if (u0 < 3 && u1 > 5) {
    // For u from 0 to 11 the steps are about 0.09 up to 3 and 0.25 beyond; a single piece would
    // step by 0.34 at the vertex too.
    piece(u0, 3, 32);
    piece(3, u1, 32);
  } else {
    piece(u0, u1, 32);
  }
  dc->DrawClippedPolyline(points);
}

// Here a and b are the curve parameters of p and q. The points are moved in place to the range's
// ends, and the result tells whether the chord is to be drawn.
bool znConicImage::ClipSegmentToRange(const gellipse& curve, const ZQReal& start, const ZQReal& end,
                                      ZQReal a, ZQReal b, s_point& p, s_point& q) {
  using znConicImage_cpp::Defined;
  // Equal ends mean the whole curve to the callers, which handle that case without asking here.
  if (start.value == end.value) return false;
  bool reversed = false;
  // The parameters are copies, so the swap does not reach the caller; the flag remembers that p
  // now belongs to the larger one.
  if (a > b) {
    std::swap(a, b);
    reversed = true;
  }
  if (start <= a && end >= b) return true;
  bool ok = false;
  const bool startInside = a < start && start < b;
  const bool endInside = a < end && end < b;
  if ((start > ZQReal(0) || !reversed) && startInside) {
    // With parameters 1 to 2 and a range of 1.5 to 5, p moves to 1.5 and q stays.
    p = curve.point_at(start);
    ok = Defined(p);
  }
  if ((start <= ZQReal(0) || reversed) && startInside) {
    // When the chord runs from 2 down to 1 with the same range, q is the end outside it and moves
    // to 1.5.
    q = curve.point_at(start);
    ok = Defined(q);
  }
  if ((end > ZQReal(0) || !reversed) && endInside) {
    q = curve.point_at(end);
    ok = Defined(q);
  }
  if ((end <= ZQReal(0) || reversed) && endInside) {
    p = curve.point_at(end);
    return Defined(p);
  }
  // Still false when neither end of the range falls within the chord, as for a range of 3 to 5
  // against parameters 1 to 2.
  return ok;
}

void znConicImage::DrawAtValue(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                               const znItemLookup*, const SymScalar& variable, ZQReal value) {
  if (!dc || !geometry) return;
  const std::shared_ptr<znConic> conic = LockAs<znConic>(item);
  if (!conic) return;
  const gellipse* curve = znConicImage_cpp::ConicVertex(*conic);
  // Only a symbolic central conic can compute its points at another value; other conics draw
  // nothing here. A null curve casts to null as well.
  const auto* symbolic = dynamic_cast<const SymGCentralConic*>(curve);
  if (!curve || !symbolic) return;
  s_point points[3];
  // The points are used only after success; a value at which they cannot be computed leaves the
  // canvas as it was.
  if (!symbolic->DefiningPointsAt(variable, value, points)) return;
  s_ellipse member;
  switch (conic->GetConicKind()) {
    case znConicKind::ellipse:
      member = conic_from_foci_and_point(points[0], points[1], points[2], conic_type::ellipse);
      break;
    case znConicKind::hyperbola:
      member = conic_from_foci_and_point(points[0], points[1], points[2], conic_type::hyperbola);
      break;
    // A parabola is built from two of the points, given in the opposite order; the third is not
    // used.
    case znConicKind::parabola: member = parabola_from_points(points[1], points[0]); break;
    default: break;
  }
  // The member is drawn as a conic of its own: the item's object is only read.
  const gellipse at(member);
  // The equal parameters ask for the whole curve, and the last argument leaves out the fill, so
  // the outline does not cover what lies beneath.
  DrawConicCurve(dc, geometry, *conic, at, ZQReal(0), ZQReal(0), true);
}
