// The object-stream factory of expression nodes.
#include "engine/nodes/RValueFactory.h"

#include "engine/nodes/NodeMakers.h"
#include "engine/nodes/RValue.h"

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
    case 71:
      return false;
    default:
      return true;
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
