// The area and perimeter contributions of a straight boundary piece.
#include "geometry/symbolic/SegmentFunction.h"

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/symbolic/SymPoint.h"

SymScalar SegmentAreaContribution::Value(const SymVector& p, const SymVector& q) const {
  return ((q.GetX() - p.GetX()) * (q.GetY() + p.GetY())) / SymScalar(2);
}

SymScalar SegmentPerimeterContribution::Value(const SymVector& p, const SymVector& q) const {
  return Distance(SymPoint(p.GetX(), p.GetY()), SymPoint(q.GetX(), q.GetY()));
}
