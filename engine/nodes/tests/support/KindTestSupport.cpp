// Test helpers for the operator kinds: the stream factory, the round trip, the test variables.
#include "engine/nodes/tests/support/KindTestSupport.h"

#include "engine/core/ZQReadFile.h"
#include "engine/core/tests/support/StreamTestObjects.h"
#include "engine/nodes/UnaryRValue.h"

std::unique_ptr<RValue> KindTestFactory::MakeNode(std::int32_t code) {
  if (code == 8) return std::make_unique<TestVariable>();
  return RValueFactory::MakeNode(code);
}

SymScalar StreamRoundTrip(const SymScalar& handle) {
  const Bytes bytes = WriteHandles({handle});
  KindTestFactory factory;
  ZQMemReadFile reader(bytes.data(), static_cast<std::int32_t>(bytes.size()), &factory);
  SymScalar copy(nullptr);
  copy.Read(reader);
  if (reader.Failed()) return SymScalar(nullptr);
  return copy;
}

bool IsDegreeMode(const RValue& node) {
  const auto* circular = dynamic_cast<const CircularRValue*>(&node);
  return IsDegreeModeInverse(node) || (circular && circular->Degrees());
}

SymScalar DifferentiableVariable::Derivative(const SymScalar& variable) const {
  return SymScalar(variable.Node() == this ? 1 : 0);
}

SymScalar DifferentiableVariable::Substitute(const SymScalar& variable,
                                             const SymScalar& replacement, bool) const {
  return variable.Node() == this ? replacement : Self();
}

ZQReal DifferentiableVariable::Evaluate(const SymScalar& variable, const ZQReal& given) const {
  return variable.Node() == this ? given : value;
}

void DifferentiableVariable::UpdateConstantFlag(const SymScalar& variable) const {
  SetConstantFlag(variable.Node() == this ? kDependsOnVariable : kConstant);
}

SymScalar DVar(const CEString& name, double value) {
  return SymScalar(new DifferentiableVariable(name, ZQReal(value)));
}

CompareResult NamedIntermediate::CompareSameKind(const RValue& other,
                                                 const SymScalarComparison& comparison) const {
  return name.Compare(static_cast<const TestIntermediate&>(other).name, comparison);
}

SymScalar NamedIV(const CEString& name, const SymScalar& definition) {
  return SymScalar(new NamedIntermediate(Var(name), definition));
}
