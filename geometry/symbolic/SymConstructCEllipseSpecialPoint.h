// The symbolic twin of the step that puts a point at the centre or an axis end of a conic.
#pragma once

#include "geometry/solver/construct_conic_point.h"
#include "geometry/symbolic/SymConstructionStep.h"

// After the numeric step, whatever its outcome, the point's exact record takes the exact centre,
// second point or end of the second axis of the conic's exact record, reflected through the
// centre for the other end. The target is not marked symbolically determined.
class SymConstructCEllipseSpecialPoint
    : public SymConstructionStep<construct_c_ellipse_special_point> {
 public:
  SymConstructCEllipseSpecialPoint(SymFormula* formulas, gobject* target, edge* relation,
                                   bool is_centre)
      : SymConstructionStep(formulas, target, relation, is_centre), relation_(relation) {}
  void compute() override;

 private:
  edge_ptr relation_;
};
