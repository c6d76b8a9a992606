// What the function tool asks the document for: a graph in Cartesian, polar or parametric form
// in one variable over a domain.
#pragma once

#include <cstdint>

#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"

struct znFunctionRequest {
  enum Form : std::int32_t { kCartesian = 0, kPolar = 1, kParametric = 2 };

  // X for a Cartesian graph, T otherwise.
  SymScalar variable;
  // f(X), r(T) or x(T).
  SymScalar first;
  // y(T) of a parametric curve; unused by the other forms.
  SymScalar second;
  std::int32_t form = kCartesian;
  // Equal ends give a Cartesian graph over every x.
  ZQReal start = ZQReal(0);
  ZQReal end = ZQReal(0);
};
