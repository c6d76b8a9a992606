// The symbolic point or circle centre placed by two distance, incidence or tangency relations.
#pragma once

#include "geometry/solver/construct_c_d_d.h"
#include "geometry/symbolic/SymConstructionStep.h"

class SymBasicGeomObj;
class SymLine;
class SymPoint;

// The numeric step places the target on its branch; the exact centre then comes from the
// formula for the classes of the two known objects (point-like or line-like), on that branch.
class SymConstructCDD : public SymConstructionStep<construct_c_d_d> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
  // The exact part writes no number back.
  void compute_numbers() override { ComputeNumeric(); }
  // One of the steps NumbersAloneStep lists, answered without its casts.
  bool numbers_alone() const override { return true; }

 protected:
  // The exact centre; false when the formula cannot give one (parallel lines). Named is set when
  // the centre's coordinates already carry their names.
  bool ComputeCentre(const SymBasicGeomObj& targetRecord, const SymBasicGeomObj& r1,
                     const SymBasicGeomObj& r2, SymPoint& x, bool& named);
  // A tangency joins the two known objects and the target lies on both: their touching point.
  bool IsTouchingPointOfTangentCircles() const;
  // Facts later measurements reuse: directions along polar lines, known centre distances.
  void RegisterDerivedRelations();
  void RegisterPointsOnPolarLine(gobject* lineObject, const SymLine& line);
  void RegisterPointDirection(gobject* q, const SymLine& line);
  // A symbolically determined point other than the target on both the circle and the line.
  gobject* FindCommonKnownPoint(gobject* circle, gobject* line) const;
};
