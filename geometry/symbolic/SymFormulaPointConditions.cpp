// The formula library's points from two conditions: on lines, at distances from lines and
// points, on circles.
#include <cmath>
#include <memory>
#include <utility>

#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/RVRational.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/s_vector.h"
#include "geometry/symbolic/SymBaseVector.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

// Below this in absolute value a cached value counts as zero.
constexpr double kNegligible = 1e-8;
// The engine's numbers take the reciprocal of anything smaller as infinite, so a cross product
// of the normals below this makes no point.
constexpr double kParallel = 1e-12;

SymPoint AsPoint(const SymVector& v) {
  return SymPoint(v.GetX(), v.GetY());
}

}  // namespace

SymPoint SymFormula::IntersectLines(SymLine l1, SymLine l2, int& status) const {
  status = 0;
  const SymVector n1 = l1.Normal();
  const SymVector n2 = l2.Normal();
  const SymScalar cross = CrossProduct(n1, n2);
  // Tested before naming, so that a failed intersection draws no name.
  if (abs(cross.Value()) < ZQReal(kParallel)) {
    status = 1;
    return SymPoint();
  }
  const SymScalar d = NameFirst(cross);
  const SymScalar c1 = l1.C();
  const SymScalar c2 = l2.C();
  const SymScalar x = ((-n2.GetY()) * c1 + n1.GetY() * c2) / d;
  const SymScalar y = (n2.GetX() * c1 - n1.GetX() * c2) / d;
  return SymPoint(x, y);
}

SymPoint SymFormula::OffsetAlongNormal(SymPoint p, SymLine line, SymScalar d) const {
  const SymVector n = line.Normal();
  return AsPoint(p - (d / n.Length()) * n);
}

SymPoint SymFormula::PointAtDistanceBesideLine(SymPoint p, SymScalar r, SymLine line, SymScalar h,
                                               int branch, int& status) const {
  status = 0;
  const SymVector n = line.Normal();
  SymPoint base;
  SymScalar t;
  // Only the exact constant 0 skips the root: an expression that merely evaluates to 0 still
  // takes the general form, which holds for every value of its symbols.
  if (h.IsZero()) {
    base = p;
    t = r / n.Length();
  } else {
    base = OffsetAlongNormal(p, line, h);
    t = NameSecond(sqrt(r * r - h * h) / n.Length());
  }
  if (branch < 0) t = -t;
  return AsPoint(base + t * n.Perpendicular());
}

SymPoint SymFormula::PointAtDistancesFromLines(SymLine l1, SymScalar d1, SymLine l2, SymScalar d2,
                                               int& status) const {
  return IntersectLines(ParallelLine(std::move(l1), std::move(d1)),
                        ParallelLine(std::move(l2), std::move(d2)), status);
}

SymPoint SymFormula::PointAtDistancesFromPointAndLine(SymPoint p, SymScalar r, SymLine line,
                                                      SymScalar d, SymScalar s, int branch,
                                                      int& status) const {
  const SymLine offset = ParallelLine(std::move(line), d);
  return PointAtDistanceBesideLine(std::move(p), std::move(r), offset, s - d, branch, status);
}

SymPoint SymFormula::IntersectCircles(SymPoint p1, SymScalar d1, SymPoint p2, SymScalar d2,
                                      SymScalar s, int branch, int& status, s_point target) const {
  status = 0;
  if (CirclesCoincide(d1, d2, s)) {
    SymScalar angle;
    return PointOnCircleAtFreeAngle(std::move(p1), std::move(d1), std::move(target), angle);
  }
  const SymVector u = p2 - p1;
  const SymScalar two(2);
  if (d1.Compare(d2, CanonicalComparison()) == CompareResult::Equal) {
    const SymScalar half(new RVRational(1, 2));
    const SymVector middle = half * (p1 + p2);
    SymScalar t;
    // A root radius or distance squares back to its radicand; any other is factored so that
    // the root does not hold a difference of squares.
    if (s.IsEvenRoot() || d1.IsEvenRoot())
      t = NameSecond(sqrt(SymScalar(4) * pow(d1, two) - pow(s, two))) / (two * s);
    else
      t = NameSecond(sqrt(two * d1 + s) * sqrt(two * d1 - s)) / (two * s);
    if (branch < 0) t = -t;
    return AsPoint(middle + t * u.Perpendicular());
  }
  const SymScalar a = NameSecond((pow(s, two) + pow(d1, two)) - pow(d2, two)) / (pow(s, two) * two);
  SymScalar h = NameSecond(((sqrt((s + d1) + d2) * sqrt((s + d1) - d2)) * sqrt((s - d1) + d2)) *
                           sqrt((d1 + d2) - s)) /
                (pow(s, two) * two);
  if (branch < 0) h = -h;
  return AsPoint((p1 + a * u) + h * u.Perpendicular());
}

bool SymFormula::CirclesCoincide(const SymScalar& d1, const SymScalar& d2, const SymScalar& s) {
  return abs(s.Value()) < ZQReal(kNegligible) && abs(d1.Value() - d2.Value()) < ZQReal(kNegligible);
}

SymPoint SymFormula::PointOnCircleAtFreeAngle(SymPoint centre, SymScalar r, s_point target,
                                              SymScalar& angle) const {
  angle = FreeAngleTowards(centre, target);
  return PointOnCircleAtAngle(std::move(centre), std::move(r), angle);
}

SymScalar SymFormula::FreeAngleTowards(const SymPoint& centre, const s_point& target) const {
  const s_vector towards = target - centre.ToNumeric();
  const ZQReal start = towards.angle();
  // Without a context there are no names to draw: the angle stays the number it is.
  return context_ ? context_->NewAngleSymbol(start) : SymScalar(start);
}

SymPoint SymFormula::PointOnCircleAtAngle(SymPoint centre, SymScalar r,
                                          const SymScalar& angle) const {
  const SymVector v(std::make_unique<SymPolarVector>(std::move(r), angle));
  return AsPoint(centre + v);
}

SymPoint SymFormula::TouchingPointOfCircles(SymCircle c1, SymCircle c2) const {
  if (c1.Radius().Value() < c2.Radius().Value()) std::swap(c1, c2);
  SymVector u = c2.CenterPoint() - c1.CenterPoint();
  u.Representation().Normalize();
  return AsPoint(c1.CenterPoint() + c1.Radius() * u);
}
