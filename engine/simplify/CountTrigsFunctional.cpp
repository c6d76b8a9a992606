// The factor-counting queries over expression trees.
#include "engine/simplify/CountTrigsFunctional.h"

#include "engine/nodes/RValue.h"

namespace {

constexpr std::int32_t kExpCode = 28;
constexpr std::int32_t kSinCode = 29;
constexpr std::int32_t kCosCode = 30;

bool IsSineOrCosine(const SymScalar& handle) {
  const std::int32_t code = handle.Node()->TypeCode();
  return code == kSinCode || code == kCosCode;
}

}  // namespace

void CountTrigsFunctional::Apply(SymScalar& handle) {
  if (IsSineOrCosine(handle)) ++count;
}

void RecursiveCountTrigsFunctional::Apply(SymScalar& handle) {
  if (IsSineOrCosine(handle)) ++count;
}

void CountExpsFunctional::Apply(SymScalar& handle) {
  if (handle.Node()->TypeCode() == kExpCode) ++count;
}
