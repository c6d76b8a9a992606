// The symbolic line at an angle to a known line.
#pragma once

#include "geometry/solver/construct_l_a.h"
#include "geometry/symbolic/SymConstructionStep.h"

// The offset stays free: the constant is a fresh symbol, unless the frame pins a point of the
// known line for the target to pass through.
class SymConstructLA : public SymConstructionStep<construct_l_a> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;

  // The turn from the known line's normal to the target's: the relation's angle, a half turn
  // more when the relation is reversed, negated when the orientation is 0.
  static SymScalar TurnOfAngle(const edge& angle, int orientation);
};
