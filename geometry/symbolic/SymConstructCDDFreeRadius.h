// The symbolic circle of free radius placed by two conditions.
#pragma once

#include "geometry/solver/construct_c_d_d.h"
#include "geometry/symbolic/SymConstructionStep.h"

class SymPoint;

// The circle gets a radius of its own (a fresh symbol, or twice or half a known radius), and
// the centre conditions are solved for it; a radius the conditions cannot meet is corrected as
// the numeric step corrects it.
class SymConstructCDDFreeRadius : public SymConstructionStep<construct_c_d_d_free_radius> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;

  // With s the signed distance of the point-like object's centre from the line, a the centre
  // distance to the point-like object and b the offset from the line: when the numbers violate
  // the triangle inequality, one correction of the radius R meets both, a and b changing by
  // m2 and m1 times it.
  static void CorrectRadius(const SymScalar& s, SymScalar& a, SymScalar& b, SymScalar& r, int m2,
                            int m1);

 private:
  // False when the formula cannot give a centre (parallel lines).
  bool ComputeCentre(SymPoint& x, SymScalar& r);
};
