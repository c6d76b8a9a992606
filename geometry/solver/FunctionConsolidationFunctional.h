// The walk that makes every function application of an expression hold the registered
// function of its name.
#pragma once

#include "engine/core/SymScalar.h"
#include "engine/simplify/SymScalarFunctional.h"

class SymFunctionRegistry;

// A function of an unregistered name becomes the instance for later applications. The map
// belongs to the caller.
class FunctionConsolidationFunctional : public OnceIntoEachIVRecurseFirstSymScalarFunctional {
 public:
  explicit FunctionConsolidationFunctional(SymFunctionRegistry& map) : map_(&map) {}
  bool EntersIntermediateVariables() override { return true; }
  bool UpdatesIntermediateVariables() override { return false; }
  void Apply(SymScalar& handle) override;

 private:
  SymFunctionRegistry* map_;
};
