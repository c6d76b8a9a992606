// The steps that place a line touching a conic: with a free direction, at an angle to a known
// line, along a known direction, and through a known point.
#pragma once

#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"
#include "geometry/symbolic/SymConstruction.h"

class s_ellipse;
class s_line;
class s_point;
class SymLine;
class SymVector;

// No numeric step: each stores the exact line, then its numbers with a unit normal. A reset
// clears the known bit and leaves the line unmarked.
class SymConicTangentStep : public construction, public SymConstruction {
 public:
  SymConicTangentStep(SymFormula* formulas, gobject* target, edge* tangency)
      : SymConstruction(formulas), tangency_(tangency), target_(target) {}
  gobject_ptr target() const override { return target_; }
  void skip() override;
  void after_compute() override { RegisterKnownRelations(target_); }
  bool inputs_ready() const override;
  void prepare() override;

 protected:
  // False when the target has no line record.
  bool StoreLine(const SymLine& line);

  edge_ptr tangency_;
  gobject_ptr conic_;
  gobject_ptr target_;
};

// The tangents with one normal: of the two, the one on the side of the conic's centre the line
// stands on. Subclasses give the normal.
class SymConicTangentWithNormal : public SymConicTangentStep {
 public:
  using SymConicTangentStep::SymConicTangentStep;
  void compute() override;

  // +1 when the line's constant exceeds that of the parallel through the centre, both with the
  // normal n, else -1; the other way round for a hyperbola, whose two tangents come in the
  // other order.
  static int BranchOf(const s_line& line, const s_vector& n, const s_ellipse& conic);

 protected:
  // The exact normal; false when the relations give none.
  virtual bool Normal(SymVector& out) = 0;
};

// A tangent whose direction is free: a fresh angle symbol carries the normal's direction.
class SymConstructLTangentEllipse : public SymConicTangentWithNormal {
 public:
  using SymConicTangentWithNormal::SymConicTangentWithNormal;
  void report_flags(std::uint8_t& /*first*/, std::uint8_t& second) override { second = 1; }

 protected:
  bool Normal(SymVector& out) override;
};

// A tangent at the angle relation's angle to the known line at its other end.
class SymConstructLTangentEllipseAngle : public SymConicTangentWithNormal {
 public:
  SymConstructLTangentEllipseAngle(SymFormula* formulas, gobject* target, edge* tangency,
                                   edge* angle)
      : SymConicTangentWithNormal(formulas, target, tangency), angle_(angle) {}
  void prepare() override;
  bool inputs_ready() const override;

 protected:
  bool Normal(SymVector& out) override;

 private:
  edge_ptr angle_;
  gobject_ptr reference_;
  int orientation_ = 1;
};

// A tangent along the direction relation's direction, its normal turned to the side the line's
// normal points to.
class SymConstructLTangentEllipseDirection : public SymConicTangentWithNormal {
 public:
  SymConstructLTangentEllipseDirection(SymFormula* formulas, gobject* target, edge* tangency,
                                       edge* direction)
      : SymConicTangentWithNormal(formulas, target, tangency), direction_(direction) {}
  void prepare() override;

 protected:
  bool Normal(SymVector& out) override;

 private:
  edge_ptr direction_;
  int sign_ = 1;
};

// A tangent through a known point: the polar of a point on the conic, else the line to the
// touching point that makes the same turn from the point's reference line as the line did.
class SymConstructLTangentEllipseTP : public SymConicTangentStep {
 public:
  SymConstructLTangentEllipseTP(SymFormula* formulas, gobject* target, edge* tangency,
                                edge* incidence)
      : SymConicTangentStep(formulas, target, tangency), incidence_(incidence) {}
  void prepare() override;
  bool inputs_ready() const override;
  void compute() override;

  // s1 the sign of the cross product and s2 of the scalar product of the normals of the conic's
  // reference line through p and of the line.
  static void ReferenceSigns(const s_ellipse& conic, const s_point& p, const s_line& line, int& s1,
                             int& s2);

 private:
  bool PointOnConic() const;

  edge_ptr incidence_;
  gobject_ptr point_;
  int s1_ = 1;
  int s2_ = 1;
};
