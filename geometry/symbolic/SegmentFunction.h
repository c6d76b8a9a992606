// The contribution one boundary piece from P to Q makes to an area or a perimeter sum.
#pragma once

#include "engine/nodes/SymScalar.h"
#include "geometry/symbolic/SymVector.h"

// Summed over the consecutive points of a boundary: the trapezoid terms add up to minus the
// signed area enclosed (counter-clockwise negative), the lengths to the perimeter.
class SegmentFunction {
 public:
  virtual ~SegmentFunction() = default;
  virtual SymScalar Value(const SymVector& p, const SymVector& q) const = 0;
  // A run taken backwards is the negated run.
  virtual bool IsAntisymmetric() const = 0;
};

// ((xQ - xP) * (yQ + yP)) / 2.
class SegmentAreaContribution : public SegmentFunction {
 public:
  SymScalar Value(const SymVector& p, const SymVector& q) const override;
  bool IsAntisymmetric() const override { return true; }
};

class SegmentPerimeterContribution : public SegmentFunction {
 public:
  SymScalar Value(const SymVector& p, const SymVector& q) const override;
  bool IsAntisymmetric() const override { return false; }
};
