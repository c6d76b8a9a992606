// The symbolic value of a parametric curve: two coordinate expressions, their parameter and a
// private generator of fresh names.
#pragma once

#include "engine/core/SymGeometry.h"
#include "engine/core/SymScalar.h"
#include "engine/nodes/SimpleNameGenerator.h"

// The generator has no name space, so two curves may hand out the same names; the names one
// curve hands out differ in their counter.
class SymParametricCurve : public SymGeometry {
 public:
  // The members share the arguments' nodes.
  SymParametricCurve(SymScalar x_, SymScalar y_, SymScalar parameter_);
  SymParametricCurve(const SymParametricCurve&) = delete;
  SymParametricCurve& operator=(const SymParametricCurve&) = delete;
  ~SymParametricCurve() override;

  SymScalar x;
  SymScalar y;
  SymScalar parameter;
  SimpleNameGenerator names;
};
