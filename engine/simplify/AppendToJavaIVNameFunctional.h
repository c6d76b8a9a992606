// The renaming of intermediate variables for code export: a suffix after each printed name.
#pragma once

#include "engine/core/CEString.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/SymScalarList.h"

// Once per node: each intermediate variable's name variable becomes a new plain variable (value
// 0) named by its Java text followed by the suffix. A second arrival renames nothing.
class AppendToJavaIVNameFunctional : public ConservativeRecurseFirstSymScalarFunctional {
 public:
  explicit AppendToJavaIVNameFunctional(const CEString& suffix) : suffix_(suffix) {}
  bool EntersIntermediateVariables() override;
  bool UpdatesIntermediateVariables() override;
  void Apply(SymScalar& handle) override;

 private:
  OrderedSymScalarSet seen_;
  CEString suffix_;
};

// The same with the variable's Mathematica text, every "_" of the new name left out (a pattern
// in Mathematica).
class AppendToMathematicaIVNameFunctional : public ConservativeRecurseFirstSymScalarFunctional {
 public:
  explicit AppendToMathematicaIVNameFunctional(const CEString& suffix) : suffix_(suffix) {}
  bool EntersIntermediateVariables() override;
  bool UpdatesIntermediateVariables() override;
  void Apply(SymScalar& handle) override;

 private:
  OrderedSymScalarSet seen_;
  CEString suffix_;
};
