// The symbolic bisector of two lines.
#pragma once

#include "geometry/solver/construct_reflection.h"
#include "geometry/symbolic/SymConstructionStep.h"

class SymConstructAngleBisectorMidLine
    : public SymConstructionStep<construct_angle_bisector_mid_line> {
 public:
  using SymConstructionStep::SymConstructionStep;

  void compute() override;
};
