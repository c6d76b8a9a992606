// Test helpers for the operator kinds: a stream factory and round trip, and test variables.
#pragma once

#include <cstdint>

#include "engine/nodes/RValueFactory.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/tests/support/TestNodes.h"

// The engine's table of kinds, with the test variable in place of the real one (code 8).
class KindTestFactory : public RValueFactory {
 protected:
  std::unique_ptr<RValue> MakeNode(std::int32_t code) override;
};

// The handle written to an object stream and read back with KindTestFactory; a null handle
// when the reading failed.
SymScalar StreamRoundTrip(const SymScalar& handle);

// Whether the node is a circular function, an inverse of one or atan2 in degree mode.
bool IsDegreeMode(const RValue& node);

// A test variable whose derivative is 1 by itself and 0 by anything else, which depends on
// itself only, evaluates to the value given for itself and is replaced by substituting for it.
class DifferentiableVariable : public TestVariable {
 public:
  using TestVariable::TestVariable;
  SymScalar Derivative(const SymScalar& variable) const override;
  SymScalar Substitute(const SymScalar& variable, const SymScalar& replacement,
                       bool flag) const override;
  ZQReal Evaluate(const SymScalar& variable, const ZQReal& value) const override;
  void UpdateConstantFlag(const SymScalar& variable) const override;
};

SymScalar DVar(const CEString& name, double value = 0.0);

// A test intermediate variable ordered by its name, so that two of them differ.
class NamedIntermediate : public TestIntermediate {
 public:
  using TestIntermediate::TestIntermediate;
  CompareResult CompareSameKind(const RValue& other,
                                const SymScalarComparison& comparison) const override;
};

SymScalar NamedIV(const CEString& name, const SymScalar& definition);
