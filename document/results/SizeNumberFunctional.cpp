// The size measure of symbolic values.
#include "document/results/SizeNumberFunctional.h"

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalar.h"
#include "engine/simplify/SymExpression.h"

// Kinds not listed weigh 0, but Apply still walks their operands, so such a node counts only
// through what it holds. A Sin node over one Variable gives 3 + 1 = 4.
std::int32_t SizeNumberFunctional::Weight(std::int32_t typeCode) const {
  switch (static_cast<NodeKind>(typeCode)) {
    case NodeKind::Integer:
    case NodeKind::Rational:
    case NodeKind::Infinite:
    case NodeKind::NegativeInfinite:
    case NodeKind::Variable:
    case NodeKind::IntermediateVariable:
    case NodeKind::Equal:
    case NodeKind::UMinus:
    case NodeKind::Fabs:
    case NodeKind::StringDimensionVariable:
    case NodeKind::ScalarPlusCount: return 1;
    case NodeKind::Real:
    case NodeKind::Divide:
    case NodeKind::EvaluateAt:
    case NodeKind::Assumption: return 5;
    case NodeKind::Derivative:
    case NodeKind::Log:
    case NodeKind::Exp:
    case NodeKind::Sin:
    case NodeKind::Cos:
    case NodeKind::Tan:
    case NodeKind::Sinh:
    case NodeKind::Cosh:
    case NodeKind::Tanh:
    case NodeKind::ASin:
    case NodeKind::ACos:
    case NodeKind::ATan:
    case NodeKind::ASinh:
    case NodeKind::ACosh:
    case NodeKind::ATanh:
    case NodeKind::Signum:
    case NodeKind::Sqrt:
    case NodeKind::ATan2: return 3;
    default: return 0;
  }
}

void SizeNumberFunctional::Apply(SymScalar& handle) {
  const RValue* node = handle.Node();
  const std::int32_t code = node->TypeCode();
  size += Weight(code);
  if (code == CodeOf(NodeKind::IntermediateVariable)) {
    // The weight of 1 is already added here, so a first meeting costs 1 + 5 = 6 plus the walk
    // below, and a repeat costs 1. Nodes are matched by address, so equal but separate nodes are
    // each charged in full.
    if (!metIntermediates_.insert(node).second) return;
    size += 5;
  }
  WalkOperands(handle);
}

namespace {

std::int32_t SizeNumberOfScalar(const SymScalar& scalar) {
  if (!scalar.Node()) return 0;
  SizeNumberFunctional functional;
  // Apply takes a non-const handle, so the walk starts from a local one.
  SymScalar walked = scalar;
  functional.Visit(walked);
  return functional.size;
}

}  // namespace

std::int32_t SizeOfExpression(const SymExpression& expression) {
  const SymExpressionObject* held = expression.Object();
  if (!held) return 0;
  if (expression.HoldsScalar()) return SizeNumberOfScalar(held->AsScalar());
  SymScalar x, y;
  if (!held->Components(x, y)) return 0;
  // Each component is measured with its own functional, so an intermediate variable node found in
  // both is charged in full twice, 6 plus its definition each time.
  return SizeNumberOfScalar(x) + SizeNumberOfScalar(y);
}
