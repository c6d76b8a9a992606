// The symbolic point on a curve at a fresh parameter symbol, and the point on a curve at an
// animation parameter.
#pragma once

#include "geometry/solver/construct_p_on_curve.h"
#include "geometry/symbolic/SymConstructionStep.h"

// The curve's point at the parameter: curves and conics through their curve part, lines, circles
// and segments through their exact record, an arc through its curve; an object with none of
// these gives no point.
bool ExactPointOnCurve(gobject* curve, const SymScalar& t, SymPoint& out);

// The fresh symbol carries the point's current parameter on the curve and becomes the fourth
// parameter of its record.
class SymConstructPOnCurve : public SymConstructionStep<construct_p_on_curve> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
};

// The point follows its parameter: its numbers move onto the exact point.
class SymConstructPAnimation : public SymConstructionStep<construct_p_animation> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
};
