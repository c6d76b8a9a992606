// Conversion of expressions between degree-mode and radian trigonometry: the angle builders,
// the two rewriting walks and their drivers.
#pragma once

#include "engine/simplify/SymScalarFunctional.h"

// (pi * x) / 180.
SymScalar DegreesToRadians(const SymScalar& x);
// (180 * x) / pi; an expression with assumptions is converted inside and keeps them.
SymScalar RadiansToDegrees(const SymScalar& x);

// Operands first, each node replaced by its RValue::DegreeTrigToRadianTrig: the degree-mode
// circular functions become radian ones over u*pi/180 and the inverse functions' angles are
// given in degrees. Intermediate definitions are not entered.
class DegreeTrigsToRadianTrigsFunctional : public RecurseFirstSymScalarFunctional {
 public:
  bool EntersIntermediateVariables() override;
  bool UpdatesIntermediateVariables() override;
  void Apply(SymScalar& handle) override;
};

// The reverse walk, with RValue::RadianTrigToDegreeTrig.
class RadianTrigsToDegreeTrigsFunctional : public RecurseFirstSymScalarFunctional {
 public:
  bool EntersIntermediateVariables() override;
  bool UpdatesIntermediateVariables() override;
  void Apply(SymScalar& handle) override;
};

// A copy of the expression with its own tree, converted by the walk and deeply normalised; the
// input is left as it was.
SymScalar DegreeTrigsToRadianTrigs(const SymScalar& x);
SymScalar RadianTrigsToDegreeTrigs(const SymScalar& x);
