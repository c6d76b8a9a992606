// Local frames of the distance kernels: a figure moved and scaled to about unit size.
#pragma once

#include "engine/core/ZQReal.h"
#include "geometry/numeric/s_line.h"
#include "geometry/numeric/s_vector.h"

// A kernel that works on the framed figure compares against fixed thresholds that are then
// relative to the figure's size, and keeps ZQReal's own small-value rules out of its results.
// The scale is a power of two, so framing and unframing a length is exact.
class kernel_frame {
 public:
  // The same points with a unit normal; false when the normal is zero or a value not finite.
  static bool unit_line(const s_line& l, s_line& out);

  explicit kernel_frame(const s_point& origin);

  // The frame's size covers every value included (all finite).
  void include(const s_point& p);
  void include_length(ZQReal length);
  // A line with a unit normal: its distance from the origin.
  void include(const s_line& l);

  s_point to_frame(const s_point& p) const;
  ZQReal to_frame(ZQReal length) const;
  s_line to_frame(const s_line& l) const;
  s_point from_frame(const s_point& p) const;
  ZQReal length_from_frame(ZQReal length) const;

 private:
  int exponent() const;

  double origin_x;
  double origin_y;
  double extent = 0;
};
