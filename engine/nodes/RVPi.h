// The constant pi as a node of its own, with its spelling in every target.
#pragma once

#include <cstdint>

#include "engine/nodes/RValue.h"

// Type code 4; no body. Not a number kind: it has a value but takes no part in exact folding.
class RVPi : public RValue {
 public:
  std::int32_t TypeCode() const override;
  int Precedence() const override;
  ZQReal ComputeValue() const override;
  CEString PrintLinear(int digits) const override;
  CEString PrintMathematica(int indexed) const override;
  CEString PrintJava(int safePower) const override;
  CEString PrintC() const override;
  CEString PrintWith(CodeGenerator& generator) const override;
  CEString PrintCSharp() const override;
  CEString PrintVB(int dialect) const override;
  CEString PrintMaple(int indexed) const override;
  CEString PrintMuPAD(int indexed) const override;
  CEString PrintDerive(int indexed) const override;
  CEString PrintMaxima(int indexed) const override;
  CEString PrintNSpire(int indexed) const override;
  CEString PrintMathMLContent(const MathMLContentOptions& options) const override;
  bool AsRationalMultipleOfPi(std::int16_t& numerator, std::int16_t& denominator) const override;
  bool IsConstantExpression() const override;
  int SignAssumption() const override;
};
