// Test helpers: generated figures placed at many scales, rotations and offsets.
#pragma once

#include <cmath>
#include <random>

#include "geometry/numeric/s_line.h"
#include "geometry/numeric/s_vector.h"
#include "scaled_cases.h"

// A similarity that takes a figure drawn at about unit size to one of kFigureScales, turned by a
// random angle and moved by up to ten times the scale.
struct FigurePlacement {
  double scale;
  double c;
  double s;
  double tx;
  double ty;

  FigurePlacement(double scale_, std::mt19937& random) : scale(scale_) {
    std::uniform_real_distribution<double> angle(0, 2 * M_PI);
    std::uniform_real_distribution<double> offset(-10, 10);
    const double a = angle(random);
    c = std::cos(a);
    s = std::sin(a);
    tx = scale * offset(random);
    ty = scale * offset(random);
  }

  s_point place(double x, double y) const {
    return s_point(scale * (c * x - s * y) + tx, scale * (s * x + c * y) + ty);
  }
  double length(double d) const { return scale * d; }
};

inline double Coordinate(std::mt19937& random) {
  return std::uniform_real_distribution<double>(-1, 1)(random);
}

inline double Distance(const s_point& p, const s_point& q) {
  return std::hypot(p.x.value - q.x.value, p.y.value - q.y.value);
}

// Signed distance along the unit normal of l.
inline double SignedDistance(const s_point& p, const s_line& l) {
  const double n = std::hypot(l.normal.x.value, l.normal.y.value);
  return (l.normal.x.value * p.x.value + l.normal.y.value * p.y.value + l.c.value) / n;
}

// The line through p and q, with the left side of p -> q positive.
inline s_line LineThrough(const s_point& p, const s_point& q) {
  const double dx = q.x.value - p.x.value;
  const double dy = q.y.value - p.y.value;
  const double len = std::hypot(dx, dy);
  const double a = -dy / len;
  const double b = dx / len;
  return s_line(a, b, -(a * p.x.value + b * p.y.value));
}

// cross(q - p, r - p): positive when r lies left of p -> q.
inline double Turn(const s_point& p, const s_point& q, const s_point& r) {
  return (q.x.value - p.x.value) * (r.y.value - p.y.value) -
         (q.y.value - p.y.value) * (r.x.value - p.x.value);
}
