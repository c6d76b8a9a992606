// The steps that place a point on a conic: alone at a free parameter, and where the conic
// crosses a line.
#pragma once

#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"
#include "geometry/symbolic/SymConstruction.h"

class s_ellipse;
class s_line;
class s_point;
class SymBasicGeomObj;
class SymPoint;

// No numeric step: both store the exact point and then its numbers. A reset clears the known
// bit; neither marks the target symbolically determined.
class SymConicPointStep : public construction, public SymConstruction {
 public:
  SymConicPointStep(SymFormula* formulas, gobject* target)
      : SymConstruction(formulas), target_(target) {}
  gobject_ptr target() const override { return target_; }
  void skip() override;
  void after_compute() override { RegisterKnownRelations(target_); }

 protected:
  // The record's point (a circle keeps its radius) and the numeric position; false when the
  // target has no record.
  bool StorePoint(const SymPoint& p);

  gobject_ptr target_;
};

// A point of the conic at a fresh parameter along its first axis, on the half where the point
// stands. A point beyond the ends of an ellipse's axis (or between a hyperbola's vertices) takes
// the nearest end, so the parameter always names a point of the conic.
class SymConstructCTouchesEllipse : public SymConicPointStep {
 public:
  SymConstructCTouchesEllipse(SymFormula* formulas, gobject* target, edge* tangency)
      : SymConicPointStep(formulas, target), relation_(tangency) {}
  void prepare() override;
  bool inputs_ready() const override;
  void compute() override;

 private:
  edge_ptr relation_;
  gobject_ptr conic_;
};

// A crossing of the conic and the line: the one on the side of the conic's gradient the point
// stood at before the run, so that it keeps to its crossing while the figure moves.
class SymConstructCTouchesEllipseOnLine : public SymConicPointStep {
 public:
  SymConstructCTouchesEllipseOnLine(SymFormula* formulas, gobject* target, edge* on_conic,
                                    edge* on_line)
      : SymConicPointStep(formulas, target), conicRelation_(on_conic), lineRelation_(on_line) {}
  void prepare() override;
  bool inputs_ready() const override;
  void compute() override;

  // +1 when the cross product of the conic's half gradient at x with the line's normal is
  // positive, else -1.
  static int SideOf(const s_point& x, const s_line& line, const s_ellipse& conic);
  int branch() const { return branch_; }

 private:
  int SideOfPoint(const SymPoint& p) const;
  // A determined point on the line, other than the target, that lies on the conic too.
  gobject* FindCommonPoint() const;

  edge_ptr conicRelation_;
  edge_ptr lineRelation_;
  gobject_ptr conic_;
  gobject_ptr line_;
  int branch_ = 1;
};
