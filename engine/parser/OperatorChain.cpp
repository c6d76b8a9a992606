// One run of + and - or of * and / in the linear syntax, gathered and made into one node.
#include "engine/parser/OperatorChain.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/AlgebraException.h"
#include "engine/nodes/NaryRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/ProductRValue.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/SymExpressionObject.h"

namespace linear_syntax {

namespace {

// The engine refuses any sum or product of more operands than its expansions may make; a longer
// typed run is refused as it is read, before it is normalised or taken through a pass.
constexpr std::size_t kMaxChainOperands = 20000;

}  // namespace

OperatorChain::OperatorChain(Kind kind, SymExpression first)
    : kind_(kind), first_(std::move(first)), scalar_(first_.HoldsScalar()) {
  if (!scalar_) return;
  const SymScalar scalar = first_.Object()->AsScalar();
  value_ = scalar.Value();
  Append(scalar);
}

bool OperatorChain::Usable(const SymExpression& operand) const {
  return scalar_ && operand.HoldsScalar();
}

void OperatorChain::Append(const SymScalar& operand) {
  const NodeKind own = kind_ == Kind::Sum ? NodeKind::Sum : NodeKind::Product;
  if (operand.Node()->TypeCode() != CodeOf(own)) {
    operands_.push_back(operand);
  } else {
    const auto* nested = static_cast<const NaryRValue*>(operand.Node());
    SymScalarListIterator walk(nested->Operands());
    for (SymScalar* item = walk.First(); item; item = walk.Next()) operands_.push_back(*item);
  }
  if (operands_.size() > kMaxChainOperands) throw AlgebraException(AlgebraException::kTooLarge);
}

void OperatorChain::Add(const SymExpression& operand) {
  if (!Usable(operand)) return;
  const SymScalar b = operand.Object()->AsScalar();
  if (b.IsZero()) return;
  // A zero left side gives the right side itself, as 0 + b does.
  if (operands_.size() == 1 && operands_.front().IsZero()) {
    operands_.clear();
    value_ = b.Value();
  } else {
    value_ = value_ + b.Value();
  }
  Append(b);
  first_.Clear();
}

void OperatorChain::Subtract(const SymExpression& operand) {
  if (!Usable(operand)) return;
  const SymScalar b = operand.Object()->AsScalar();
  if (b.IsZero()) return;
  const SymScalar negated = -b;
  if (operands_.size() == 1 && operands_.front().IsZero()) {
    operands_.clear();
    value_ = negated.Value();
  } else {
    value_ = value_ - b.Value();
  }
  Append(negated);
  first_.Clear();
}

void OperatorChain::Multiply(const SymExpression& operand) {
  if (!Usable(operand)) return;
  const SymScalar b = operand.Object()->AsScalar();
  const bool alone = operands_.size() == 1;
  if (b.IsZero() || (alone && operands_.front().IsZero())) {
    operands_.assign(1, SymScalar(0));
    value_ = operands_.front().Value();
  } else if (alone && operands_.front().IsOne()) {
    operands_.clear();
    value_ = b.Value();
    Append(b);
  } else if (!b.IsOne()) {
    value_ = value_ * b.Value();
    Append(b);
  }
  first_.Clear();
}

void OperatorChain::Divide(const SymExpression& operand) {
  if (!Usable(operand)) return;
  const SymScalar b = operand.Object()->AsScalar();
  if (b.IsOne()) return;
  value_ = value_ * b.Value().Reciprocal();
  operands_.push_back(pow(b, SymScalar(-1)));
  if (operands_.size() > kMaxChainOperands) throw AlgebraException(AlgebraException::kTooLarge);
  first_.Clear();
}

SymExpression OperatorChain::Finish() {
  // No operator changed the first operand (or it is no scalar): it stands as it was given.
  if (!first_.IsEmpty() || !scalar_) return std::move(first_);
  if (operands_.empty()) return SymExpression(SymScalar(0));
  if (operands_.size() == 1) return SymExpression(operands_.front());
  SymScalarList list;
  std::uint32_t polls = 0;
  for (const SymScalar& operand : operands_) {
    if ((polls++ & 1023u) == 0) AlgebraCancel::CheckCancel();
    list.Append(operand);
  }
  operands_.clear();
  RValue* node = kind_ == Kind::Sum ? static_cast<RValue*>(new SumRValue(list))
                                    : static_cast<RValue*>(new ProductRValue(list));
  SymExpression made(SymScalar(node, value_));
  AlgebraCancel::CheckCancel();
  return made;
}

}  // namespace linear_syntax
