// The indeterminate number node, which every operation with it leaves indeterminate.
#pragma once

#include <cstdint>

#include "engine/nodes/RVNumeric.h"

// Type code 7; no body.
class RVIndeterminate : public RVNumeric {
 public:
  std::int32_t TypeCode() const override;
  ZQReal ComputeValue() const override;
  CEString PrintLinear(int digits) const override;
  SymScalar Negate() override;

  SymScalar MultiplyNumber(const SymScalar& other) override;
  SymScalar AddNumber(const SymScalar& other) override;
  SymScalar PowerNumber(const SymScalar& exponent) override;
};
