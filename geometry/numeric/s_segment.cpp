// Segments: distances, outcodes, clipping and crossings with conics.
#include "geometry/numeric/s_segment.h"

#include <algorithm>
#include <cmath>

#include "geometry/numeric/line_kernels.h"
#include "geometry/numeric/numeric_scale.h"
#include "geometry/numeric/quadratic_form.h"
#include "geometry/numeric/s_region.h"

namespace {

// An IEEE infinity or NaN held by a finite kind is no drawable coordinate either.
bool is_finite(const ZQReal& x) {
  return x.kind == ZQReal::Finite && std::isfinite(x.value);
}

// Moves the end `moving` onto the line coordinate(end) = edge, interpolating the other
// coordinate along the segment unless the segment runs (nearly) along the edge.
void move_onto_edge(s_point& moving, const s_point& p1, const s_point& p2, ZQReal edge,
                    bool vertical) {
  ZQReal u1 = vertical ? p1.x : p1.y;
  ZQReal u2 = vertical ? p2.x : p2.y;
  ZQReal v1 = vertical ? p1.y : p1.x;
  ZQReal v2 = vertical ? p2.y : p2.x;
  ZQReal du = u2 - u1;
  ZQReal& across = vertical ? moving.y : moving.x;
  ZQReal& along = vertical ? moving.x : moving.y;
  if (abs(du) > 1e-12 && is_finite(du)) across = v1 + (v2 - v1) * (edge - u1) / du;
  along = edge;
}

}  // namespace

int sign_of(ZQReal x) {
  if (x > 1e-12) return 1;
  if (x < -1e-12) return -1;
  return 0;
}

ZQReal distance_to_segment(const s_point& p, const s_point& a, const s_point& b) {
  s_vector d = b - a;
  ZQReal L = d.x * d.x + d.y * d.y;
  if (L < 1e-20) {
    ZQReal dx = a.x - p.x;
    ZQReal dy = a.y - p.y;
    return sqrt(dx * dx + dy * dy);
  }
  ZQReal t = -(((a.x - p.x) * d.x) + ((a.y - p.y) * d.y)) * L.Reciprocal();
  if (t < ZQReal(0)) t = ZQReal(0);
  if (t > 1) t = ZQReal(1);
  s_vector e = (a - p) + t * d;
  return sqrt(e.x * e.x + e.y * e.y);
}

bool point_on_segment(const s_point& p, const s_point& a, const s_point& b) {
  namespace ns = numeric_scale;
  if (!ns::is_finite(p) || !ns::is_finite(a) || !ns::is_finite(b))
    return abs((distance(p, a) + distance(p, b)) - distance(a, b)) <= 1e-12;
  // The distances are rounded relative to the coordinates they come from, and a segment of any
  // length has ends that are apart.
  const double pa = ns::magnitude(p - a), pb = ns::magnitude(p - b), ab = ns::magnitude(b - a);
  return std::fabs((pa + pb) - ab) <= ns::kRounding * std::max(ab, ns::coordinate_size({a, b}));
}

std::uint16_t outcode(ZQReal x, ZQReal y, const s_region& r) {
  std::uint16_t code = 0;
  if (x < r.left - 1e-12) code |= kOutLeft;
  if (x > r.right + 1e-12) code |= kOutRight;
  if (y < r.bottom - 1e-12) code |= kOutBottom;
  if (y > r.top + 1e-12) code |= kOutTop;
  return code;
}

s_segment clip_segment(const s_segment& segment, const s_region& r, bool& visible) {
  s_point p1 = segment.start;
  s_point p2 = segment.end;
  if (!is_finite(p1.x) || !is_finite(p1.y) || !is_finite(p2.x) || !is_finite(p2.y)) {
    visible = false;
    return segment;
  }
  std::uint16_t c1 = outcode(p1.x, p1.y, r);
  std::uint16_t c2 = outcode(p2.x, p2.y, r);
  bool accept = false;
  bool done = false;
  struct Edge {
    std::uint16_t bit;
    bool vertical;
  };
  const Edge edges[4] = {
      {kOutLeft, true}, {kOutRight, true}, {kOutBottom, false}, {kOutTop, false}};
  const ZQReal edge_value[4] = {r.left, r.right, r.bottom, r.top};
  // The fifth pass only repeats the two tests after the last edge.
  for (int i = 0; i < 5 && !done; ++i) {
    if ((c1 & c2) != 0) {
      done = true;
      continue;
    }
    accept = (c1 | c2) == 0;
    if (accept) {
      done = true;
      continue;
    }
    if (i == 4) continue;
    const Edge& edge = edges[i];
    if (c1 & edge.bit) {
      move_onto_edge(p1, p1, p2, edge_value[i], edge.vertical);
      c1 = outcode(p1.x, p1.y, r);
    } else if (c2 & edge.bit) {
      move_onto_edge(p2, p1, p2, edge_value[i], edge.vertical);
      c2 = outcode(p2.x, p2.y, r);
    }
  }
  visible = accept;
  return s_segment(p1, p2);
}

int intersect_conic_segment(const s_point& a, const s_point& b, const quadratic_form& q,
                            s_point& o1, s_point& o2) {
  s_line line = line_through(a, b, s_line(1, 0, 0));
  solve_status flag = solve_status::solved;
  int n = q.intersect_line(line.normal.x, line.normal.y, line.c, o1, o2, flag);
  if (flag != solve_status::solved) return 0;
  if (n == 2) {
    if (point_on_segment(o2, a, b)) {
      if (point_on_segment(o1, a, b)) return 2;
      o1 = o2;
      return 1;
    }
    return point_on_segment(o1, a, b) ? 1 : 0;
  }
  if (n == 1) return point_on_segment(o1, a, b) ? 1 : 0;
  return n;
}
