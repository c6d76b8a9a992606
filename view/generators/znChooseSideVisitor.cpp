// The count of segments on either side of the line between two measured points.
#include "view/generators/znChooseSideVisitor.h"

#include <cmath>
#include <numbers>

#include "document/items/znLine.h"

namespace znChooseSideVisitorLocal {

// Returns false, with out left as it was, when the item is gone, has no geometry or has no numeric
// position. The visitor's positions then stay at their default origin.
bool PositionOf(const znItemHandle& handle, s_point& out) {
  const std::shared_ptr<znItem> item = handle.lock();
  s_vector position(0, 0);
  if (!item || !item->GetGeometry() || !item->GetNumericPosition(position)) return false;
  out = s_point(position.x, position.y);
  return true;
}

// The unit vector along v, or (1, 0) when v has no usable direction. The test is written as a
// negated greater-than so that a NaN length also takes the fallback instead of reaching the
// division.
s_vector UnitOr(const s_vector& v) {
  const double length = std::hypot(v.x.value, v.y.value);
  if (!(length > 1e-12) || !std::isfinite(length)) return s_vector(1, 0);
  return s_vector(v.x.value / length, v.y.value / length);
}

}  // namespace znChooseSideVisitorLocal

znDrawView::DistanceGenerator::ChooseSideVisitor::ChooseSideVisitor(const znItemHandle& first,
                                                                    const znItemHandle& second) {
  using namespace znChooseSideVisitorLocal;
  const bool a = PositionOf(first, firstPosition);
  const bool b = PositionOf(second, secondPosition);
  // Both positions are needed for a side to mean anything; with one missing, VisitLineSegment
  // counts nothing and Result gives 0.
  bothPoints = a && b;
  direction = UnitOr(secondPosition - firstPosition);
}

void znDrawView::DistanceGenerator::ChooseSideVisitor::VisitLineSegment(znLineSegment& item,
                                                                        const znItemHandle&) {
  using namespace znChooseSideVisitorLocal;
  if (!bothPoints) return;
  s_point p, q;
  if (!item.GetFirstPoint(p) || !item.GetSecondPoint(q)) return;
  // Ends are matched by coordinates and not by item, so a segment drawn from another point at the
  // same place still counts.
  const auto same = [](const s_point& u, const s_point& v) { return u.x == v.x && u.y == v.y; };
  int matches = 0;
  s_point other = p;
  s_point from = firstPosition;
  // When the two measured points coincide, a segment ending there matches twice and is dropped by
  // the test below, as there is no line to have sides.
  for (const s_point& measured : {firstPosition, secondPosition}) {
    if (same(measured, p)) {
      ++matches;
      other = q;
      from = measured;
    }
    if (same(measured, q)) {
      ++matches;
      other = p;
      from = measured;
    }
  }
  // A segment joining both measured points, or neither, says nothing.
  if (matches != 1) return;
  const s_vector d = UnitOr(other - from);
  // The angle from the measured direction to the segment, from cross and dot product. With
  // direction (1, 0), a segment leaving along (0, 1) gives pi/2 and counts left; one along (0, -1)
  // gives -pi/2, shifted to 3pi/2, and counts right.
  double alpha = std::atan2(direction.x.value * d.y.value - direction.y.value * d.x.value,
                            direction.x.value * d.x.value + direction.y.value * d.y.value);
  if (alpha < 0) alpha += 2 * std::numbers::pi;
  // Exactly 0 or pi means the segment runs along the measured line, and it counts for neither
  // side.
  if (alpha > 0 && alpha < std::numbers::pi) ++leftCount;
  if (alpha > std::numbers::pi) ++rightCount;
}

// The less crowded side wins: 2 segments on the left and 1 on the right give -1, and equal counts
// give 0.
int znDrawView::DistanceGenerator::ChooseSideVisitor::Result() const {
  if (!bothPoints) return 0;
  if (rightCount < leftCount) return -1;
  if (leftCount < rightCount) return 1;
  return 0;
}
