// The inert wrapper: value, derivative, name and maker.
#include "engine/nodes/InertRValue.h"

namespace {

constexpr std::int32_t kInertCode = 45;

}  // namespace

std::int32_t InertRValue::TypeCode() const {
  return kInertCode;
}

int InertRValue::Precedence() const {
  return 10;
}

SymScalar InertRValue::Derivative(const SymScalar&) {
  return SymScalar(0);
}

RValue* InertRValue::MakeSameKind(const SymScalar& operand) const {
  return new InertRValue(operand, tag_);
}

ZQReal InertRValue::ApplyNumeric(const ZQReal& x) const {
  return x;
}

CEString InertRValue::Name() const {
  return L"inert";
}

CEString InertRValue::MathMLName() const {
  return L"inert";
}
