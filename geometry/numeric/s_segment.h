// Segments: distances, outcodes, clipping to a rectangle and crossings with conics.
#pragma once

#include <cstdint>

#include "engine/core/ZQReal.h"
#include "geometry/numeric/s_vector.h"

class quadratic_form;
class s_region;

// Start and end; a plain pair without a base class.
class s_segment {
 public:
  s_segment() = default;
  s_segment(const s_point& s, const s_point& e) : start(s), end(e) {}
  s_segment(ZQReal sx, ZQReal sy, ZQReal ex, ZQReal ey) : start(sx, sy), end(ex, ey) {}

  s_point end_point() const { return end; }

  s_point start;
  s_point end;
};

// 1 above 1e-12, -1 below -1e-12, else 0.
int sign_of(ZQReal x);
// Distance from p to the closed segment [a, b].
ZQReal distance_to_segment(const s_point& p, const s_point& a, const s_point& b);
// True when p lies on [a, b] within 1e-12 (by the sum of its distances to the ends).
bool point_on_segment(const s_point& p, const s_point& a, const s_point& b);

// Outcode bits of a point outside a rectangle by more than 1e-12.
constexpr std::uint16_t kOutLeft = 8;
constexpr std::uint16_t kOutRight = 4;
constexpr std::uint16_t kOutBottom = 2;
constexpr std::uint16_t kOutTop = 1;
std::uint16_t outcode(ZQReal x, ZQReal y, const s_region& r);

// Cohen-Sutherland clipping, edges left, right, bottom, top; a segment with a coordinate that is
// not finite is answered unchanged and invisible.
s_segment clip_segment(const s_segment& segment, const s_region& r, bool& visible);

// The conic's crossings with the segment [a, b], written to o1 (and o2); returns their count.
int intersect_conic_segment(const s_point& a, const s_point& b, const quadratic_form& q,
                            s_point& o1, s_point& o2);
