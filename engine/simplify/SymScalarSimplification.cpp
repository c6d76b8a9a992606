// The scalar handle's expansion and inert-wrapping entry points.
#include "engine/core/AlgebraException.h"
#include "engine/core/InertMarkCounter.h"
#include "engine/core/SymScalar.h"
#include "engine/nodes/RValue.h"
#include "engine/simplify/ExpandFunctional.h"
#include "engine/simplify/MakeInertFunctional.h"

namespace {

// Expansions with more operands than this are refused as runaway computations.
constexpr int kMaxExpandedOperands = 20000;

}  // namespace

SymScalar SymScalar::Expand() {
  ExpandFunctional expand;
  expand.Visit(*this);
  if (node_->OperandCount() > kMaxExpandedOperands) throw AlgebraException(0);
  return PolyEval();
}

SymScalar SymScalar::PolyEval() {
  PolyEvalFunctional normalise;
  normalise.Visit(*this);
  return *this;
}

std::int32_t SymScalar::MakeInert() {
  const std::int32_t mark = InertMarkCounter::Next();
  MakeInertFunctional wrap(mark);
  wrap.Visit(*this);
  return mark;
}

void SymScalar::RemoveInert(std::int32_t mark) {
  RemoveInertFunctional unwrap(mark);
  unwrap.Visit(*this);
}
