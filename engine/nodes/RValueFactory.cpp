// The object-stream factory of expression nodes.
#include "engine/nodes/RValueFactory.h"

#include <type_traits>

// Every kind's definition: a kind whose header is missing here is not made.
#include "engine/nodes/ArithmeticRValue.h"
#include "engine/nodes/DerivativeRValue.h"
#include "engine/nodes/EitherOrRValue.h"
#include "engine/nodes/EvaluateAtRValue.h"
#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/FunctionDefinition.h"
#include "engine/nodes/IfZeroRValue.h"
#include "engine/nodes/ImplicitizeRValue.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/InertRValue.h"
#include "engine/nodes/IntegralRValue.h"
#include "engine/nodes/InterpolationFunction.h"
#include "engine/nodes/ListRValue.h"
#include "engine/nodes/LogicalRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodeMakers.h"
#include "engine/nodes/PiecewiseRValue.h"
#include "engine/nodes/PowerRValue.h"
#include "engine/nodes/ProductRValue.h"
#include "engine/nodes/RVAssumption.h"
#include "engine/nodes/RVError.h"
#include "engine/nodes/RVExpressionWithAssumptions.h"
#include "engine/nodes/RVIndeterminate.h"
#include "engine/nodes/RVInfiniteNumber.h"
#include "engine/nodes/RVInteger.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVPi.h"
#include "engine/nodes/RVRational.h"
#include "engine/nodes/RVReal.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/RequestRValue.h"
#include "engine/nodes/SolveRValue.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/UnaryRValue.h"
#include "engine/nodes/UnevaluatedSumRValue.h"

// Every class of the list, declared; only those whose definition is included above are built.
#define QUIRELLE_DECLARE_KIND(kind, code, cls, made, precedence) class cls;
QUIRELLE_NODE_KINDS(QUIRELLE_DECLARE_KIND)
#undef QUIRELLE_DECLARE_KIND

namespace {

template <class Kind>
concept Built = requires {
  sizeof(Kind);
};

// The empty node of a kind as it stands before its body is read, or null while the kind is
// not built, so that its streams are refused.
template <class Kind>
std::unique_ptr<RValue> MakeEmpty(NodeKind kind) {
  if constexpr (!Built<Kind>) {
    return nullptr;
  } else if constexpr (std::is_same_v<Kind, RVInfiniteNumber>) {
    return std::make_unique<RVInfiniteNumber>(kind == NodeKind::NegativeInfinite ? -1 : 1);
  } else {
    return std::make_unique<Kind>();
  }
}

// The empty degree-mode node of a degree form's stream code.
std::unique_ptr<RValue> MakeEmptyDegreeNode(NodeKind kind) {
  const SymScalar zero(0);
  switch (kind) {
    case NodeKind::Sin: return std::make_unique<SinRValue>(zero, true);
    case NodeKind::Cos: return std::make_unique<CosRValue>(zero, true);
    case NodeKind::Tan: return std::make_unique<TanRValue>(zero, true);
    case NodeKind::ASin: return std::make_unique<ASinRValue>(zero, true);
    case NodeKind::ACos: return std::make_unique<ACosRValue>(zero, true);
    case NodeKind::ATan: return std::make_unique<ATanRValue>(zero, true);
    case NodeKind::ATan2: return std::make_unique<ATan2RValue>(zero, zero, true);
    default: return nullptr;
  }
}

}  // namespace

RValueFactory::~RValueFactory() = default;

bool RValueFactory::IsCreatableCode(std::int32_t code) {
  return IsFactoryCode(code) || KindOfDegreeFormCode(code) != NodeKind::None;
}

ZQSequenceableObject* RValueFactory::CreateByCode(std::int32_t code) {
  if (!IsCreatableCode(code)) return nullptr;
  std::unique_ptr<RValue> node = MakeNode(code);
  if (!node) return nullptr;
  node->readDepth_ = HandleReadDepth();
  // The stream reader hands objects out with reference count 0 for the handle that reads the
  // reference to take.
  return node.release();
}

std::unique_ptr<RValue> RValueFactory::MakeNode(std::int32_t code) {
  return MakeEmptyNode(code);
}

std::int32_t& RValueFactory::HandleReadDepth() {
  thread_local std::int32_t depth = 0;
  return depth;
}

std::unique_ptr<RValue> MakeEmptyNode(std::int32_t code) {
  if (const NodeKind degreeForm = KindOfDegreeFormCode(code); degreeForm != NodeKind::None)
    return MakeEmptyDegreeNode(degreeForm);
  if (!IsFactoryCode(code)) return nullptr;
  switch (static_cast<NodeKind>(code)) {
#define QUIRELLE_FACTORY_ENTRY(kind, c, cls, made, precedence) \
  case NodeKind::kind: return MakeEmpty<cls>(NodeKind::kind);
    QUIRELLE_NODE_KINDS(QUIRELLE_FACTORY_ENTRY)
#undef QUIRELLE_FACTORY_ENTRY
    case NodeKind::None: break;
  }
  return nullptr;
}
