// The size measure of a symbolic value, which decides whether a result is too big for the figure.
#pragma once

#include <cstdint>
#include <unordered_set>

#include "engine/nodes/SymScalarFunctional.h"

class RValue;
class SymExpression;
class SymScalar;

// Each node weighs by its kind; an intermediate variable adds 5 and its definition the first
// time that node is met, 1 on every later occurrence.
class SizeNumberFunctional : public SymScalarFunctional {
 public:
  bool EntersIntermediateVariables() override { return true; }
  bool UpdatesIntermediateVariables() override { return true; }
  void Apply(SymScalar& handle) override;
  virtual std::int32_t Weight(std::int32_t typeCode) const;

  std::int32_t size = 0;

 private:
  std::unordered_set<const RValue*> metIntermediates_;
};

// A scalar's size; a vector's or point's is the sum of its two components'; 0 for anything else.
std::int32_t SizeOfExpression(const SymExpression& expression);
