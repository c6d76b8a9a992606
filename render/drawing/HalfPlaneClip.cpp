// Sutherland–Hodgman steps that cut polygons and polylines to one side of a line.
#include "render/drawing/HalfPlaneClip.h"

namespace HalfPlaneClip_cpp {

double Side(const s_point& p, const s_point& c, const s_vector& n) {
  return (p.x.value - c.x.value) * n.x.value + (p.y.value - c.y.value) * n.y.value;
}

// Where the segment from r (side sr) to q (side sq) crosses the line; the sides differ in sign.
s_point Crossing(const s_point& r, const s_point& q, double sr, double sq) {
  const double t = sr / (sr - sq);
  return s_point(ZQReal(r.x.value + t * (q.x.value - r.x.value)),
                 ZQReal(r.y.value + t * (q.y.value - r.y.value)));
}

}  // namespace HalfPlaneClip_cpp

PointList ClipPolygonToHalfPlane(const PointList& polygon, const s_point& c, const s_vector& n) {
  using HalfPlaneClip_cpp::Crossing;
  using HalfPlaneClip_cpp::Side;
  PointList out;
  if (polygon.empty()) return out;
  const s_point* r = &polygon.back();
  double sr = Side(*r, c, n);
  for (const s_point& q : polygon) {
    const double sq = Side(q, c, n);
    if (sr >= 0 && sq >= 0) {
      out.push_back(q);
    } else if (sr >= 0) {
      out.push_back(Crossing(*r, q, sr, sq));
    } else if (sq >= 0) {
      out.push_back(Crossing(*r, q, sr, sq));
      out.push_back(q);
    }
    r = &q;
    sr = sq;
  }
  return out;
}

void ClipPolylineToHalfPlane(const PointList& polyline, const s_point& c, const s_vector& n,
                             std::vector<PointList>& pieces) {
  using HalfPlaneClip_cpp::Crossing;
  using HalfPlaneClip_cpp::Side;
  if (pieces.empty()) pieces.emplace_back();
  for (std::size_t i = 0; i < polyline.size(); ++i) {
    const s_point& q = polyline[i];
    const double sq = Side(q, c, n);
    if (i == 0) {
      if (sq >= 0) pieces.back().push_back(q);
      continue;
    }
    const s_point& r = polyline[i - 1];
    const double sr = Side(r, c, n);
    if (sr >= 0 && sq >= 0) {
      pieces.back().push_back(q);
    } else if (sq >= 0) {
      if (!pieces.back().empty()) pieces.emplace_back();
      pieces.back().push_back(Crossing(r, q, sr, sq));
      pieces.back().push_back(q);
    } else if (sr >= 0) {
      pieces.back().push_back(Crossing(r, q, sr, sq));
    }
  }
}

std::vector<PointList> ClipPolylinesToHalfPlane(const std::vector<PointList>& pieces,
                                                const s_point& c, const s_vector& n) {
  std::vector<PointList> out(1);
  for (const PointList& piece : pieces) {
    // Separate pieces stay separate: joining them would draw a line that is not there.
    if (!out.back().empty()) out.emplace_back();
    ClipPolylineToHalfPlane(piece, c, n, out);
  }
  return out;
}
