// Plus and minus infinity nodes and their rules in sums, products and powers.
#pragma once

#include <cstdint>

#include "engine/nodes/RVNumeric.h"

// Type code 5 (a stream's code 6 reads as the negative one). The sign is +1 or -1.
class RVInfiniteNumber : public RVNumeric {
 public:
  explicit RVInfiniteNumber(std::int32_t sign = 1) : sign_(sign > 0 ? 1 : -1) {}

  std::int32_t Sign() const { return sign_; }

  void Write(ZQWriteFile& out) const override;
  void Read(ZQReadFile& in) override;
  std::int32_t TypeCode() const override;
  ZQReal ComputeValue() const override;
  // Each target's spelling is its printer's hook of this kind.
  CEString PrintThrough(const NodePrinter& printer) const override;
  SymScalar Negate() const override;
  int SignAssumption() const override;
  bool SplitNegation(SymScalar& positivePart) const override;
  bool IsInfinite() const override;

  SymScalar MultiplyNumber(const SymScalar& other) const override;
  SymScalar AddNumber(const SymScalar& other) const override;
  SymScalar PowerNumber(const SymScalar& exponent) const override;

 private:
  std::int32_t sign_;
};
