// The formula library's circles touching three objects that touch each other: Descartes' radii
// for three mutually tangent circles, the circle in the gap of two circles on a line, and the
// circle in a corner beside a circle touching both sides.
#include <cmath>
#include <limits>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/s_circle.h"
#include "geometry/numeric/s_line.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

double TangentCirclesNumber(const SymScalar& e) {
  const ZQReal v = e.Value();
  return v.kind == ZQReal::Finite ? v.value : NAN;
}

s_point TangentCirclesCentre(const SymCircle& c) {
  return c.CenterPoint().ToNumeric();
}

double TangentCirclesCross(const s_vector& a, const s_vector& b) {
  return (a.x * b.y - a.y * b.x).value;
}

// How far the circle is from the numeric one, relative to the numeric one's size; infinite for a
// circle whose numbers are not finite.
double TangentCirclesMiss(const SymCircle& c, const s_circle& near) {
  const double x = TangentCirclesNumber(c.CenterPoint().GetX());
  const double y = TangentCirclesNumber(c.CenterPoint().GetY());
  const double r = TangentCirclesNumber(c.Radius());
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(r) || r < 0)
    return std::numeric_limits<double>::infinity();
  const double size = std::max({1e-300, std::fabs(near.radius.value),
                                std::fabs(near.centre.x.value), std::fabs(near.centre.y.value)});
  return (std::hypot(x - near.centre.x.value, y - near.centre.y.value) +
          std::fabs(r - near.radius.value)) /
         size;
}

// Of the candidates, the one the numeric step placed; status 1 when none is it, so that the
// caller keeps to the general solution.
SymCircle TangentCirclesNearest(const SymCircle* candidates, int count, const s_circle& near,
                                int& status) {
  int best = -1;
  double miss = 1e-7;
  for (int i = 0; i < count; ++i) {
    const double m = TangentCirclesMiss(candidates[i], near);
    if (m < miss) {
      miss = m;
      best = i;
    }
  }
  if (best < 0) {
    status = 1;
    return SymCircle();
  }
  status = 0;
  return candidates[best];
}

}  // namespace

void SymFormula::InnerSoddyRadius(SymScalar r1, SymScalar r2, SymScalar r3, SymScalar& r) const {
  const SymScalar one(1);
  const SymScalar k1 = one / r1, k2 = one / r2, k3 = one / r3;
  const SymScalar q = NameFirst(sqrt((k1 * k2 + k1 * k3) + k2 * k3));
  r = NameFirst(one / (((k1 + k2) + k3) + SymScalar(2) * q));
}

int SymFormula::SoddyRadiiInsideCircle(SymScalar r1, SymScalar r2, SymScalar r3, SymScalar& ra,
                                       SymScalar& rb) const {
  const SymScalar one(1);
  const SymScalar k1 = one / r1, k2 = one / r2, k3 = one / r3;
  const SymScalar q = NameFirst(sqrt(((-k1) * k2 - k1 * k3) + k2 * k3));
  ra = NameFirst(one / ((((-k1) + k2) + k3) + SymScalar(2) * q));
  rb = NameFirst(one / ((((-k1) + k2) + k3) - SymScalar(2) * q));
  return rb.Value() < ZQReal(0) ? 1 : 2;
}

void SymFormula::OuterSoddyRadius(SymScalar r1, SymScalar r2, SymScalar r3, SymScalar& r) const {
  const SymScalar one(1);
  const SymScalar k1 = one / r1, k2 = one / r2, k3 = one / r3;
  const SymScalar q = NameFirst(sqrt((k1 * k2 + k1 * k3) + k2 * k3));
  r = NameFirst(one / ((((-k1) - k2) - k3) + SymScalar(2) * q));
}

SymCircle SymFormula::CircleTangentToThreeTangentCircles(const SymCircle& c1, int b1,
                                                         const SymCircle& c2, int b2,
                                                         const SymCircle& c3, int b3,
                                                         const s_circle& near, int& status) const {
  const int mask = (b1 == 1 ? 1 : 0) + (b2 == 1 ? 2 : 0) + (b3 == 1 ? 4 : 0);
  if (mask == 5) return CircleTangentToThreeTangentCircles(c2, b2, c1, b1, c3, b3, near, status);
  if (mask == 3) return CircleTangentToThreeTangentCircles(c3, b3, c1, b1, c2, b2, near, status);
  if (mask != 7 && mask != 6 && mask != 0) {
    status = 1;
    return SymCircle();
  }
  const SymScalar ra = c1.Radius(), rb = c2.Radius(), rc = c3.Radius();
  const SymPoint p1 = c1.CenterPoint(), p2 = c2.CenterPoint(), p3 = c3.CenterPoint();
  const s_point t = near.centre;
  SymCircle candidates[4];
  int count = 0;
  int unused = 0;
  // Each radius with the centre on either side of the line of the two centres it is placed
  // from; the numeric circle picks.
  auto add = [&](const SymScalar& r, const SymPoint& pa, const SymScalar& da, const SymPoint& pb,
                 const SymScalar& db, const SymScalar& s) {
    for (const int side : {1, -1}) {
      const SymPoint x = IntersectCircles(pa, da, pb, db, s, side, unused, t);
      candidates[count++] = SymCircle(x, r);
    }
  };
  if (mask == 7) {
    SymScalar r;
    InnerSoddyRadius(ra, rb, rc, r);
    add(r, p1, r + ra, p2, r + rb, ra + rb);
  } else if (mask == 0) {
    SymScalar r;
    OuterSoddyRadius(ra, rb, rc, r);
    add(r, p1, r - ra, p2, r - rb, ra + rb);
  } else {
    SymScalar r1, r2;
    const int roots = SoddyRadiiInsideCircle(ra, rb, rc, r1, r2);
    add(r1, p2, r1 + rb, p3, r1 + rc, rb + rc);
    if (roots == 2) add(r2, p2, r2 + rb, p3, r2 + rc, rb + rc);
  }
  return TangentCirclesNearest(candidates, count, near, status);
}

SymCircle SymFormula::CircleTangentToLineAndTwoTangentCircles(const SymCircle& ca, int ba,
                                                              const SymCircle& cb, int bb,
                                                              const SymLine& line,
                                                              const s_circle& near,
                                                              int& status) const {
  const s_line l = line.ToNumericNormalized();
  const double da = signed_distance(TangentCirclesCentre(ca), l).value;
  const double db = signed_distance(TangentCirclesCentre(cb), l).value;
  if (ba != 1 || bb != 1 || !(da * db > 0)) {
    status = 1;
    return SymCircle();
  }
  const int s = da < 0 ? -1 : 1;
  const SymScalar ra = ca.Radius(), rb = cb.Radius();
  const SymScalar one(1);
  const SymScalar root = SymScalar(2) / sqrt(ra * rb);
  const SymScalar r = NameSecond(one / ((one / ra + one / rb) + root));
  const SymScalar t = r + ra;
  SymCircle candidates[2];
  int count = 0;
  for (const int branch : {-1, 1}) {
    int unused = 0;
    const SymPoint centre = PointAtDistancesFromPointAndLine(
        ca.CenterPoint(), t, line, r * SymScalar(s), ra * SymScalar(s), branch, unused);
    if (unused == 0) candidates[count++] = SymCircle(centre, r);
  }
  return TangentCirclesNearest(candidates, count, near, status);
}

SymCircle SymFormula::CircleTangentToTwoLinesAndCircle(const SymCircle& c, const SymLine& la,
                                                       const SymLine& lb, const s_circle& near,
                                                       int& status) const {
  const SymScalar r = c.Radius();
  const SymPoint q = c.CenterPoint();
  const s_line na = la.ToNumericNormalized(), nb = lb.ToNumericNormalized();
  SymCircle candidates[2];
  if (std::fabs(TangentCirclesCross(nb.normal, na.normal)) < 1e-8) {
    // Between parallel lines: the same circle moved along them by a diameter either way.
    const SymVector u = la.Normal().UnitPerpendicular();
    for (const int sigma : {1, -1}) {
      const SymScalar step = SymScalar(2 * sigma) * r;
      candidates[sigma > 0 ? 0 : 1] =
          SymCircle(SymPoint(q.GetX() + u.GetX() * step, q.GetY() + u.GetY() * step), r);
    }
    return TangentCirclesNearest(candidates, 2, near, status);
  }
  int parallel = 0;
  const SymPoint v = IntersectLines(la, lb, parallel);
  const SymScalar d = NameSecond(Distance(q, v));
  // The circles touching both lines beside the known one are its images under the dilations
  // about the corner that move it one circle nearer or farther.
  const SymScalar factors[2] = {(d - r) / (d + r), (d + r) / (d - r)};
  for (int i = 0; i < 2; ++i) {
    const SymScalar& k = factors[i];
    const SymPoint centre(v.GetX() + k * (q.GetX() - v.GetX()),
                          v.GetY() + k * (q.GetY() - v.GetY()));
    candidates[i] = SymCircle(centre, k * r);
  }
  return TangentCirclesNearest(candidates, 2, near, status);
}
