// The steps that place an ellipse of which only the centre, or only a vertex, is given.
#pragma once

#include "geometry/solver/construct_ellipse.h"
#include "geometry/symbolic/SymConstructionStep.h"

class SymEllipse;

// The numeric step moves the ellipse, keeping its shape; the exact ellipse keeps the shape free
// on fresh symbols valued as the moved ellipse: its other defining point and its second
// semi-axis. The steps leave the target's determined bit as it was.
class SymConstructEllipseC : public SymConstructionStep<construct_ellipse_c> {
 public:
  SymConstructEllipseC(SymFormula* formulas, gellipse* target, edge* centre)
      : SymConstructionStep(formulas, target, centre) {}
  void compute() override;
  // The ellipse about the given point; nonzero when the point or the context is missing.
  int ComputeSymbolic(SymEllipse& out);
};

// The given point is an end of an axis: of the first axis, or of the second one when the
// numeric step moved that end onto it.
class SymConstructEllipseAx : public SymConstructionStep<construct_ellipse_ax> {
 public:
  SymConstructEllipseAx(SymFormula* formulas, gellipse* target, edge* vertex)
      : SymConstructionStep(formulas, target, vertex) {}
  void compute() override;
  int ComputeSymbolic(SymEllipse& out);
};
