// The symbolic line at an angle to a known line and at a distance from a known point or circle.
#pragma once

#include "geometry/solver/construct_l_a.h"
#include "geometry/symbolic/SymConstructionStep.h"

class SymConstructLAD : public SymConstructionStep<construct_l_a_d> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;

 private:
  // A line through an end of a known segment at angle a to it: the distance of the other end
  // from the new line becomes a known relation, with the sign the figure shows.
  void RecordEndpointDistance(const SymScalar& a, gobject* line, gobject* point);
};
