// The inert wrapper: value, derivative, name and maker.
#include "engine/nodes/InertRValue.h"

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinter.h"

std::int32_t InertRValue::TypeCode() const {
  return CodeOf(NodeKind::Inert);
}

int InertRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Inert);
}

CEString InertRValue::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintInert(*this);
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
