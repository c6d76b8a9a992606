// The inert wrapper: value, derivative, name and maker.
#include "engine/nodes/InertRValue.h"
#include "engine/nodes/NodeKind.h"

namespace {}  // namespace

std::int32_t InertRValue::TypeCode() const {
  return CodeOf(NodeKind::Inert);
}

int InertRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Inert);
}

SymScalar InertRValue::Derivative(const SymScalar&) const {
  return SymScalar(0);
}

SymScalar InertRValue::MakeSameKind(const SymScalar& operand) const {
  return SymScalar(new InertRValue(operand, tag_));
}

ZQReal InertRValue::ApplyNumeric(const ZQReal& x) const {
  return x;
}
