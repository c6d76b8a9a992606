// One run of + and - (a sum) or of * and / (a product) in the linear syntax, gathered as it is
// read and made into one n-ary node at its end.
#pragma once

#include <vector>

#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"
#include "engine/simplify/SymExpression.h"

namespace linear_syntax {

// Building a long run one binary operator at a time would either copy the operands gathered so
// far at every operator (quadratic in the run) or nest one node per operator (a chain as deep as
// the run is long, which the recursive walks cannot follow). The chain keeps the operands in
// order and makes one node of them when the run ends; the node means what the binary operators
// of SymScalarArithmetic.h would have built, with nested runs of the same kind flattened.
class OperatorChain {
 public:
  enum class Kind { Sum, Product };

  OperatorChain() = default;
  OperatorChain(Kind kind, SymExpression first);

  // a + b, a - b, a * b, a / b with the chain so far as a; each throws AlgebraException
  // (kTooLarge) once the run holds more than 20000 operands, which no pass would take.
  void Add(const SymExpression& operand);
  void Subtract(const SymExpression& operand);
  void Multiply(const SymExpression& operand);
  void Divide(const SymExpression& operand);

  // The value of the whole run.
  SymExpression Finish();

 private:
  // Appends the operand, or its operands when it is a node of the chain's own kind.
  void Append(const SymScalar& operand);
  // False when the chain holds something other than a scalar (a vector, which the operators
  // leave as it is) or the operand does; the operand is then dropped, as the operators drop it.
  bool Usable(const SymExpression& operand) const;

  Kind kind_ = Kind::Sum;
  // The first operand as given, while it is the only one or not a scalar.
  SymExpression first_;
  bool scalar_ = false;
  std::vector<SymScalar> operands_;
  ZQReal value_;
};

}  // namespace linear_syntax
