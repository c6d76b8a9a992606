// The object-stream factory of expression nodes.
#include "engine/nodes/RValueFactory.h"

#include "engine/nodes/ArithmeticRValue.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/InertRValue.h"
#include "engine/nodes/ListRValue.h"
#include "engine/nodes/NodeMakers.h"
#include "engine/nodes/PiecewiseRValue.h"
#include "engine/nodes/PowerRValue.h"
#include "engine/nodes/ProductRValue.h"
#include "engine/nodes/RVNumeric.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/UnaryRValue.h"

RValueFactory::~RValueFactory() = default;

bool RValueFactory::IsCreatableCode(std::int32_t code) {
  if (code < 1 || code > 72) return false;
  switch (code) {
    case 9:
    case 11:
    case 49:
    case 50:
    case 51:
    case 53:
    case 71: return false;
    default: return true;
  }
}

ZQSequenceableObject* RValueFactory::CreateByCode(std::int32_t code) {
  if (!IsCreatableCode(code)) return nullptr;
  RValue* node = MakeNode(code);
  if (node) node->readDepth_ = HandleReadDepth();
  return node;
}

RValue* RValueFactory::MakeNode(std::int32_t code) {
  return MakeEmptyNode(code);
}

std::int32_t& RValueFactory::HandleReadDepth() {
  thread_local std::int32_t depth = 0;
  return depth;
}

// The table of kinds: the numbers and variables answer for their own codes, the operator kinds
// are listed here. A code whose kind is not built yet makes no node, so its stream is refused.
RValue* MakeEmptyNode(std::int32_t code) {
  if (RValue* number = MakeEmptyNumberNode(code)) return number;
  if (RValue* variable = MakeEmptyVariableNode(code)) return variable;
  switch (code) {
    case 12: return new SumRValue();
    case 13: return new ProductRValue();
    case 14: return new ListRValue();
    case 15: return new ODEListRValue();
    case 16: return new DifferenceRValue();
    case 17: return new PowerRValue();
    case 18: return new DivideRValue();
    case 19: return new BinarySumRValue();
    case 20: return new BinaryProductRValue();
    case 22: return new InequalityRValue();
    case 26: return new UMinusRValue();
    case 27: return new LogRValue();
    case 28: return new ExpRValue();
    case 29: return new SinRValue();
    case 30: return new CosRValue();
    case 31: return new TanRValue();
    case 32: return new SinhRValue();
    case 33: return new CoshRValue();
    case 34: return new TanhRValue();
    case 35: return new ASinRValue();
    case 36: return new ACosRValue();
    case 37: return new ATanRValue();
    case 38: return new ASinhRValue();
    case 39: return new ACoshRValue();
    case 40: return new ATanhRValue();
    case 41: return new FabsRValue();
    case 42: return new SignumRValue();
    case 44: return new ATan2RValue();
    case 45: return new InertRValue();
    case 66: return new OtherwiseRValue();
    case 67: return new PiecewiseRValue();
    case 68: return new PieceRValue();
    case 69: return new FloorRValue();
    case 70: return new CeilRValue();
    default: return nullptr;
  }
}
