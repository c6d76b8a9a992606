// The symbolic circle (or point) from three conditions on known points, circles and lines.
#pragma once

#include "geometry/solver/construct_c_d_d_d.h"
#include "geometry/symbolic/SymConstructionStep.h"

class SymCircle;

// The configuration of the three known objects picks the closed form: circles through known
// points, a circle touching a line at a known point, the circle on three lines, circles touching
// three objects that touch each other, and two linear conditions with one circular condition
// otherwise; of two solutions the one the numeric step
// placed is taken. A configuration without an admissible circle resets the step.
class SymConstructCDDD : public SymConstructionStep<construct_c_d_d_d> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
  // 0 with the circle in out; 1 when no circle is found.
  int ComputeSymbolic(SymCircle& out);

 private:
  // The target touches each known object, and the known objects touch each other (all three, or
  // the p-th the other two).
  bool TargetTouchesAll() const;
  bool AllMutuallyTangent() const;
  bool TangentToOtherTwo(int p, int q, int r) const;
  bool IsTangencyAtKnownPoint(const edge& r1, const edge& r2) const;
  bool HasTangencyAtKnownPoint() const;
  bool TryTangentAtKnownPoint(int p, int q, int r, SymCircle& out, int& status);
  SymCircle ThroughThreePoints(int& status);
};
