// The indeterminate number node: its text, its value, and folding that keeps it indeterminate.
#include "engine/nodes/RVIndeterminate.h"

#include "engine/nodes/NodeKind.h"

std::int32_t RVIndeterminate::TypeCode() const {
  return CodeOf(NodeKind::Indeterminate);
}

ZQReal RVIndeterminate::ComputeValue() const {
  return ZQReal(ZQReal::Indeterminate);
}

CEString RVIndeterminate::PrintLinear(int) const {
  return L"indeterminate";
}

SymScalar RVIndeterminate::Negate() const {
  return Self();
}

SymScalar RVIndeterminate::MultiplyNumber(const SymScalar&) const {
  return Self();
}

SymScalar RVIndeterminate::AddNumber(const SymScalar&) const {
  return Self();
}

SymScalar RVIndeterminate::PowerNumber(const SymScalar&) const {
  return Self();
}
