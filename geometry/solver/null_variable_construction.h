// The step for a variable that nothing determines: it keeps its value.
#pragma once

#include "geometry/solver/construction.h"
#include "geometry/solver/gvariable.h"

class null_variable_construction : public null_construction {
 public:
  explicit null_variable_construction(gvariable* target) : null_construction(target) {}
};
