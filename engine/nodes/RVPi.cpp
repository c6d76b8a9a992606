// The constant pi: its value; its spelling in each target is the printers'.
#include "engine/nodes/RVPi.h"

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/NodePrinting.h"

std::int32_t RVPi::TypeCode() const {
  return CodeOf(NodeKind::Pi);
}

int RVPi::Precedence() const {
  return PrecedenceOf(NodeKind::Pi);
}

ZQReal RVPi::ComputeValue() const {
  return ZQReal(3.141592653589793);
}

CEString RVPi::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintPi(*this);
}

bool RVPi::AsRationalMultipleOfPi(std::int16_t& numerator, std::int16_t& denominator) const {
  numerator = 1;
  denominator = 1;
  return true;
}

bool RVPi::IsConstantExpression() const {
  return true;
}

int RVPi::SignAssumption() const {
  return kSignNonNegative;
}
