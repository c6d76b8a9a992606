// The three-operand family base: its operations name the kind's own for three operands.
#include "engine/nodes/TernaryRValue.h"

SymScalar TernaryRValue::MakeFromOperands(const Operands& operands) const {
  return MakeSameKind(operands[0], operands[1], operands[2]);
}

ZQReal TernaryRValue::ApplyValues(const Values& values) const {
  return ApplyNumeric(values[0], values[1], values[2]);
}
