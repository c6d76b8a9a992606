// The step that places an ellipse from an end of its first axis and a line it touches or a point
// it passes through.
#pragma once

#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"
#include "geometry/symbolic/SymConstruction.h"

class SymEllipse;

// No numeric step: the centre keeps its last place on two fresh symbols and the second
// semi-axis follows from the second condition in closed form; the numeric conic then takes the
// exact conic's numbers. A condition no ellipse of that vertex and centre meets (a divisor that
// vanishes, or no positive size) resets the conic.
class SymConstructEllipseAxT : public construction, public SymConstruction {
 public:
  SymConstructEllipseAxT(SymFormula* formulas, gobject* target, edge* vertex, edge* condition)
      : SymConstruction(formulas),
        vertexRelation_(vertex),
        conditionRelation_(condition),
        target_(target) {}

  void prepare() override;
  bool inputs_ready() const override;
  void compute() override;
  void skip() override;
  void after_compute() override { RegisterKnownRelations(target_); }
  gobject_ptr target() const override { return target_; }

  // The ellipse with the vertex object's point as second point; false when the condition gives
  // none.
  bool ComputeSymbolic(SymEllipse& out);

 private:
  edge_ptr vertexRelation_;
  edge_ptr conditionRelation_;
  gobject_ptr vertex_;
  gobject_ptr condition_;
  gobject_ptr target_;
};
