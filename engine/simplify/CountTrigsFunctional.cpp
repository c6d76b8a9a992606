// The factor-counting queries over expression trees.
#include "engine/simplify/CountTrigsFunctional.h"

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"

namespace {

bool IsSineOrCosine(const SymScalar& handle) {
  const std::int32_t code = handle.Node()->TypeCode();
  return code == CodeOf(NodeKind::Sin) || code == CodeOf(NodeKind::Cos);
}

}  // namespace

void CountTrigsFunctional::Apply(SymScalar& handle) {
  if (IsSineOrCosine(handle)) ++count;
}

void RecursiveCountTrigsFunctional::Apply(SymScalar& handle) {
  if (IsSineOrCosine(handle)) ++count;
}

void CountExpsFunctional::Apply(SymScalar& handle) {
  if (handle.Node()->TypeCode() == CodeOf(NodeKind::Exp)) ++count;
}
