// The walk that deep-normalises the definition of every intermediate variable of a tree once.
#pragma once

#include "engine/nodes/HeldNodeSet.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarFunctional.h"

// Once per node, entering intermediate variables: the first time an intermediate variable is
// met its definition becomes the definition's deep normalisation, in place, so every expression
// sharing the variable sees the normal form. Inner variables are normalised before the
// definitions that use them. Its construction starts a pass.
class EvaluateIVFunctional : public ConservativeRecurseFirstSymScalarFunctional {
 public:
  bool EntersIntermediateVariables() override;
  bool UpdatesIntermediateVariables() override;
  void Apply(SymScalar& handle) override;

 private:
  // The intermediate variables already normalised, by node identity; a chain of derivations
  // holds thousands, so a sorted list made the walk quadratic.
  HeldNodeSet seen_;
};
