// Polygons, polylines and Bézier fills given as numeric device points, cut to the view.
#include <algorithm>

#include "render/drawing/HalfPlaneClip.h"
#include "render/drawing/SampleBezier.h"
#include "render/drawing/tqDC.h"

namespace tqDCClippedCurves_cpp {

// Cuts polygons and polylines to the visible region by passing them through its four half-planes
// in turn, then rounds what is left to device points and draws it. Each side is a point on its
// line plus the direction that leads into the region. Bézier fills are sampled into points first
// and then take the polygon path. Rounding comes last, so the cuts are made on exact coordinates.
struct Side {
  s_point point;
  s_vector inward;
};

// The region's four sides, each with its inward direction.
std::vector<Side> SidesOf(const s_region& r) {
  // The region's bottom is its smaller y, so inward from there is +y and from the top -y.
  return {{s_point(r.left, r.bottom), s_vector(1, 0)},
          {s_point(r.right, r.bottom), s_vector(-1, 0)},
          {s_point(r.left, r.bottom), s_vector(0, 1)},
          {s_point(r.left, r.top), s_vector(0, -1)}};
}

}  // namespace tqDCClippedCurves_cpp

void tqDC::DrawClippedPolygon(int n, const s_point points[], int xoffset, int yoffset, bool solid,
                              wxPolygonFillMode fillRule) {
  if (n <= 0) return;
  PointList work(points, points + n);
  // One unusable point drops the whole polygon, whereas a polyline is merely broken at it.
  if (!std::all_of(work.begin(), work.end(), IsDrawablePoint)) return;
  s_region region;
  GetVisibleRegion(region);
  const bool inside =
      std::all_of(work.begin(), work.end(), [&](const s_point& p) { return region.contains(p); });
  if (!(clipToVisible && inside)) {
    for (const auto& side : tqDCClippedCurves_cpp::SidesOf(region))
      work = ClipPolygonToHalfPlane(work, side.point, side.inward);
    // Fewer than three points enclose no area.
    if (work.size() < 3) return;
  }
  std::vector<wxPoint> rounded;
  rounded.reserve(work.size());
  for (const s_point& p : work) rounded.push_back(ToDevicePoint(p));
  DrawPolygon(static_cast<int>(rounded.size()), rounded.data(), xoffset, yoffset, solid, fillRule);
}

void tqDC::DrawClippedPolyline(const std::vector<s_point>& points) {
  // Points that are not finite break the line.
  std::vector<PointList> pieces(1);
  for (const s_point& p : points) {
    if (IsDrawablePoint(p)) {
      pieces.back().push_back(p);
    } else if (!pieces.back().empty()) {
      // A new piece is opened only after a non-empty one, so a run of bad points makes a single
      // break: A, B, bad, bad, C gives {A, B} and {C}.
      pieces.emplace_back();
    }
  }
  if (clipToVisible) {
    s_region region;
    GetVisibleRegion(region);
    // Cutting can split a piece where it leaves and re-enters the region, so the whole list is
    // replaced for each side.
    for (const auto& side : tqDCClippedCurves_cpp::SidesOf(region))
      pieces = ClipPolylinesToHalfPlane(pieces, side.point, side.inward);
  }
  std::vector<wxPoint> rounded;
  for (const PointList& piece : pieces) {
    rounded.clear();
    for (const s_point& p : piece) rounded.push_back(ToDevicePoint(p));
    DrawLines(static_cast<int>(rounded.size()), rounded.data(), 0, 0);
  }
}

void tqDC::FillBezier(const std::vector<s_point>& control, int segments) {
  std::vector<s_point> samples;
  // Nothing is drawn when the curve cannot be sampled.
  if (!SampleBezier(control, segments, samples)) return;
  DrawClippedPolygon(static_cast<int>(samples.size()), samples.data(), 0, 0, true, wxODDEVEN_RULE);
}
