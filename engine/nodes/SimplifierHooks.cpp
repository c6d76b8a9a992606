// The installed simplifier hooks.
#include "engine/nodes/SimplifierHooks.h"

#include "engine/core/AlgebraException.h"

namespace {

// Written once, while the simplifier library's static objects are made.
const SimplifierHooks* installed = nullptr;

}  // namespace

const SimplifierHooks& Simplifier() {
  if (!installed) throw AlgebraException(AlgebraException::kNoSimplifier);
  return *installed;
}

bool HasSimplifier() {
  return installed != nullptr;
}

void InstallSimplifierHooks(const SimplifierHooks* hooks) {
  installed = hooks;
}
