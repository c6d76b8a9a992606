// The symbolic curve approximation: a segment count that may be a symbol, exact control points
// at equal steps of the curve parameter, and the range of control points that exist as objects.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/nodes/SymScalar.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymGTwin.h"

class SegmentFunction;
class SymFigureEngine;
class SymFormula;

// Control point i lies at the curve's point for start + i·step (or for i itself when the
// approximation follows the curve exactly). An open approximation's end point has index -1.
class SymGCurveApproximation : public SymGTwin<gcurve_approximation>, public SymGeomObj {
 public:
  SymGCurveApproximation(SymFormula* formula, gobject* traced, const SymScalar& count,
                         const ZQReal& value, bool is_closed, bool pairs_freely);
  ~SymGCurveApproximation() override;

  // The control points it made and its sides go with it unless something else keeps them.
  bool mark_parts_for_removal() override;

  const SymScalar& CountScalar() const { return count_; }
  void SetCountScalar(const SymScalar& count) { count_ = count; }
  // floor(value), at least 3, as the numeric count and the cached value of the count.
  void SetSegmentCount(const ZQReal& value);
  bool HasConstantCount() const;

  // i for i >= 0; from the end otherwise: S + i closed, S + i + 1 open (-1 names the end point).
  SymScalar IndexToParameter(std::int32_t i) const;
  SymPoint SymbolicPointAtParameter(const SymScalar& t) const;
  // The curve's own point at its parameter p, which the control points sample.
  SymPoint CurvePointAt(const SymScalar& p) const;
  // The exact parameter range where a symbolic step has given one; the numeric one otherwise.
  SymScalar StartParameter() const;
  SymScalar StepParameter() const;
  void SetSymbolicRange(const SymScalar& start, const SymScalar& step);
  bool HasExactRange() const { return exact_range_; }
  // The exact step of its open relations.
  bool choose_construction(std::unique_ptr<construction>& chosen, bool create) override;

  // Follows its curve exactly between its points (an arc).
  bool IsExact() const { return free_pairing != 0; }
  // With a symbolic count, the pair that closes the chain: {last, 0} closed, {last, -1} open.
  bool IsClosingPair(std::int32_t a, std::int32_t b) const;
  // The sum of f over the segments from index a to index b, as an unevaluated sum in a fresh
  // index symbol; a run that starts at the end point or wraps round is the whole cycle less
  // the parts outside it.
  SymScalar SumOverSegments(const SegmentFunction& f, std::int32_t a, std::int32_t b) const;
  // The area and perimeter runs from index i to j: along the curve when exact, else sums.
  SymScalar AreaRun(std::int32_t i, std::int32_t j) const;
  SymScalar PerimeterRun(std::int32_t i, std::int32_t j) const;
  // The curve parameter of index i.
  SymScalar CurveParameter(std::int32_t i) const;

  std::int32_t HighestIndex() const { return highest_; }
  void SetHighestIndex(std::int32_t i) { highest_ = i; }
  std::int32_t HighestAllocatedIndex() const { return allocated_; }
  void SetHighestAllocatedIndex(std::int32_t i) { allocated_ = i; }
  // The index the chain starts at: 0, or -1 (the end point) when open.
  std::int32_t FirstIndex() const { return closed ? 0 : -1; }
  // A control index the chain has: from its first index up to the end index.
  bool IsValidIndex(std::int32_t i) const { return FirstIndex() <= i && i <= highest_; }

  gobject* ControlPoint(std::int32_t i) const;
  // Control points 0 up to the highest index, then the end point of an open one.
  std::vector<gobject*> CollectPoints() const;
  std::vector<gobject*> CollectSides() const;
  // The segment from the highest-index point back to the first one.
  gobject* ClosingSegment() const;

 private:
  SymScalar count_;
  SymScalar start_;
  SymScalar step_;
  bool exact_range_ = false;
  std::int32_t highest_ = 0;
  std::int32_t allocated_ = 0;
};
