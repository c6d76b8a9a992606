// The symbolic line from two distance conditions to two known points or circles.
#pragma once

#include <optional>

#include "geometry/solver/construct_l_d.h"
#include "geometry/symbolic/SymConstructionStep.h"
#include "geometry/symbolic/SymLine.h"

// Through two points, tangent to a circle at a known point of it, or at given distances from two
// centres (a common tangent). A known object that is not a point or a circle resets the step.
class SymConstructLDD : public SymConstructionStep<construct_l_d_d> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
  // The numeric line alone, unless the exact part would reset the step (inputs it does not
  // handle, centres that coincide): then the whole step runs, so that a pass of numbers leaves
  // the target as a whole pass does.
  void compute_numbers() override;
  // One of the steps NumbersAloneStep lists, answered without its casts: every drag asks each
  // step of the plan.
  bool numbers_alone() const override { return true; }

  // The tangent to circle b at its point a: applies only when the target touches b and a lies
  // on b; otherwise false and out is left alone. The normal points away from b's centre on the
  // side the target's numeric normal points to.
  bool TangentAtPointOfCircle(gobject* a, gobject* b, SymLine& out);

 private:
  bool ComputeLine(std::optional<SymLine>& out);
  // The formulas' line through two points; in a pass that keeps derivations, over the same
  // input nodes as the last run, its normal and offset formulas are the last run's, refreshed.
  SymLine LineThroughTwoPoints(const SymPoint& p1, const SymPoint& p2, const SymScalar& s,
                               bool sKnown, const SymScalar& v, bool useDirection);
  // Whether the exact part may reset the step whatever the known values hold.
  bool ExactPartMayReset();
};
