// The four-operand family base: its operations name the kind's own for four operands.
#include "engine/nodes/QuaternaryRValue.h"

SymScalar QuaternaryRValue::MakeFromOperands(const Operands& operands) const {
  return MakeSameKind(operands[0], operands[1], operands[2], operands[3]);
}

ZQReal QuaternaryRValue::ApplyValues(const Values& values) const {
  return ApplyNumeric(values[0], values[1], values[2], values[3]);
}
