// The counting wrapper: an operand with the number of times code export met it.
#pragma once

#include <cstdint>

#include "engine/nodes/UnaryRValue.h"

// Valued and differentiated as its operand; negating it drops the wrapper. The count starts
// at 1 and only the counted list adds to it; it is not streamed, and the stream factory makes
// no node of this kind.
class RVScalarPlusCount : public UnaryRValue {
 public:
  RVScalarPlusCount() = default;
  RVScalarPlusCount(const SymScalar& operand, std::int32_t count)
      : UnaryRValue(operand), count_(count) {}

  std::int32_t Count() const { return count_; }
  // One more occurrence of the same operand.
  void AddOccurrence() { ++count_; }

  std::int32_t TypeCode() const override;
  int Precedence() const override;
  SymScalar Negate() const override;
  SymScalar Derivative(const SymScalar& variable) const override;
  SymScalar MakeSameKind(const SymScalar& operand) const override;
  ZQReal ApplyNumeric(const ZQReal& x) const override;

 private:
  std::int32_t count_ = 1;
};
