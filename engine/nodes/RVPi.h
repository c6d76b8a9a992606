// The constant pi as a node of its own.
#pragma once

#include <cstdint>

#include "engine/nodes/RValue.h"

// Type code 4; no body. Not a number kind: it has a value but takes no part in exact folding.
class RVPi : public RValue {
 public:
  std::int32_t TypeCode() const override;
  int Precedence() const override;
  ZQReal ComputeValue() const override;
  // Each target's spelling is its printer's pi hook.
  CEString PrintThrough(const NodePrinter& printer) const override;
  bool AsRationalMultipleOfPi(std::int16_t& numerator, std::int16_t& denominator) const override;
  bool IsConstantExpression() const override;
  int SignAssumption() const override;
};
