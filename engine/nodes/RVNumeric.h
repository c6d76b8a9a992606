// The family base of the number kinds, whose exact arithmetic folds numbers in expressions.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/nodes/RValue.h"

class ZQBigRational;

// RVInteger, RVRational, RVReal, RVInfiniteNumber and RVIndeterminate. Adds no field; reports
// type code 0 itself. The three extension operations take a handle on another number node
// (RValue::IsNumber) and return a new handle; a kind that does not handle the other's kind
// itself hands the operation to the other node with itself as the argument (addition and
// multiplication commute), so every pair of number kinds meets a kind that knows the rule.
class RVNumeric : public RValue {
 public:
  int Precedence() const override;
  bool IsNumber() const override;

  virtual SymScalar MultiplyNumber(const SymScalar& other) const = 0;
  virtual SymScalar AddNumber(const SymScalar& other) const = 0;
  virtual SymScalar PowerNumber(const SymScalar& exponent) const = 0;

  // A rational result whose denominator is 1 becomes an integer; any other stays a rational.
  static SymScalar FromBigRational(const ZQBigRational& value);
  // The unevaluated power of this number and the exponent.
  SymScalar PowerNode(const SymScalar& exponent) const;
  // A new indeterminate node.
  static SymScalar Indeterminate();
  // The product of the factors (none of them a number) and the coefficient, in the canonical
  // order of products: the factors in reverse canonical order, the coefficient last and left
  // out when it is 1. No factor gives the coefficient alone, a coefficient 0 the integer 0.
  static SymScalar CoefficientTimes(const ZQBigRational& coefficient,
                                    const std::vector<SymScalar>& factors);

 protected:
  // A finite base to an infinite exponent by the limit: 0 and 1 stay (0 to minus infinity is
  // plus infinity), a negative base gives the indeterminate value, a base above 1 grows to plus
  // infinity or falls to 0 with the exponent's sign, and a base between 0 and 1 the other way
  // round. With realResults the finite results are reals, else integers.
  SymScalar RaiseToInfinity(const SymScalar& exponent, bool realResults) const;
};

// The number node behind a handle, or null when the node is of no number kind.
const RVNumeric* AsNumeric(const SymScalar& handle);

// The empty node that the stream factory makes, before its body is read, for the type codes of
// the number nodes: 1 to 7 (6 being the negative infinity) and 46 the error marker. A null
// handle for every other code.
SymScalar MakeEmptyNumberNode(std::int32_t code);
