// The replay of a recorded refresh walk.
#include "engine/simplify/ZQRealRefreshRecord.h"

#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalar.h"

void ZQRealRefreshRecord::Clear() {
  steps_.clear();
  slots_ = 0;
  roots_ = 0;
  values_.clear();
}

bool ZQRealRefreshRecord::Current(std::span<SymScalar* const> roots) const {
  if (steps_.empty() || roots.size() != static_cast<std::size_t>(roots_)) return false;
  // Parents before their operands: a handle is read only inside a node already found where it
  // was, so a tree that changed is never read past the change.
  for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
    const SymScalar* handle =
        step->root >= 0 ? roots[static_cast<std::size_t>(step->root)] : step->handle;
    if (handle->Node() != step->node) return false;
    if (step->binding != kNotVariable) {
      const bool bound = static_cast<const RVVariable*>(step->node)->IsBound();
      if (bound != (step->binding == kBound)) return false;
    }
    if (step->name && !step->name->Node()) return false;
  }
  return true;
}

bool ZQRealRefreshRecord::Replay(std::span<SymScalar* const> roots) {
  if (!Current(roots)) return false;
  values_.resize(static_cast<std::size_t>(slots_));
  for (const Step& step : steps_) {
    SymScalar& handle = step.root >= 0 ? *roots[static_cast<std::size_t>(step.root)] : *step.handle;
    QUIRELLE_ASSERT(step.slot >= 0 && step.slot < slots_);
    ZQReal& value = values_[static_cast<std::size_t>(step.slot)];
    if (step.computes) {
      value = step.node->ComputeValue();
      if (step.name) step.name->SetValue(value);
    }
    // As the walk: a bound variable computes as what it is bound to; its own value stays.
    if (step.binding == kBound)
      handle.SetCachedValue(value);
    else
      handle.SetValue(value);
  }
  return true;
}
