// The replay of a recorded refresh walk.
#include "engine/simplify/ZQRealRefreshRecord.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalar.h"

namespace {

[[maybe_unused]] bool ReplayedSameBits(const ZQReal& a, const ZQReal& b) {
  return a.kind == b.kind &&
         std::bit_cast<std::uint64_t>(a.value) == std::bit_cast<std::uint64_t>(b.value);
}

// total + v and p * v as ZQReal's operators give them; two finite numbers, by far the most
// common, are added or multiplied in place (the operators make a finite ZQReal of the same sum
// or product), sparing the call and the round trip of its result through memory.
void Accumulate(ZQReal& total, const ZQReal& v) {
  if (total.kind == ZQReal::Finite && v.kind == ZQReal::Finite)
    total.value = total.value + v.value;
  else
    total = total + v;
}

void Multiply(ZQReal& product, const ZQReal& v) {
  if (product.kind == ZQReal::Finite && v.kind == ZQReal::Finite)
    product.value = product.value * v.value;
  else
    product = product * v;
}

}  // namespace

void ZQRealRefreshRecord::Clear() {
  steps_.clear();
  operands_.clear();
  constants_.clear();
  names_.clear();
  lines_.clear();
  slots_ = 0;
  roots_ = 0;
  values_.clear();
}

std::int32_t ZQRealRefreshRecord::FlatSteps() const {
  std::int32_t flat = 0;
  for (const Step& step : steps_)
    if (step.op == kSum || step.op == kProduct || step.op == kNumber) ++flat;
  return flat;
}

namespace {

template <typename T>
void PrefetchArray(const std::vector<T>& v) {
  const char* begin = reinterpret_cast<const char*>(v.data());
  const char* end = reinterpret_cast<const char*>(v.data() + v.size());
  for (const char* line = begin; line < end; line += 64) __builtin_prefetch(line);
}

}  // namespace

void ZQRealRefreshRecord::PrefetchSteps() const {
  PrefetchArray(steps_);
  PrefetchArray(operands_);
  PrefetchArray(constants_);
  PrefetchArray(values_);
  PrefetchArray(lines_);
}

void ZQRealRefreshRecord::PrefetchHandles() const {
  for (const void* line : lines_) __builtin_prefetch(line);
}

void ZQRealRefreshRecord::NoteLines() {
  lines_.clear();
  const auto note = [this](const void* at) {
    lines_.push_back(
        reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(at) & ~std::uintptr_t{63}));
  };
  for (const Step& step : steps_) {
    if (step.handle) note(step.handle);
    if (step.op == kCompute || step.toNode) note(step.node);
  }
  for (const SymScalar* name : names_) {
    note(name);
    note(name->Node());
  }
  std::sort(lines_.begin(), lines_.end());
  lines_.erase(std::unique(lines_.begin(), lines_.end()), lines_.end());
}

bool ZQRealRefreshRecord::Current(std::span<SymScalar* const> roots) const {
  if (steps_.empty() || roots.size() != static_cast<std::size_t>(roots_)) return false;
  // Parents before their operands: a handle is read only inside a node already found where it
  // was, so a tree that changed is never read past the change.
  constexpr std::ptrdiff_t kAhead = 8;
  for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
    // The handles are scattered too, and where they are is known ahead: a prefetch reads
    // nothing, so one into a tree that changed is harmless.
    if (steps_.rend() - step > kAhead) __builtin_prefetch(step[kAhead].handle);
    const SymScalar* handle =
        step->root >= 0 ? roots[static_cast<std::size_t>(step->root)] : step->handle;
    if (handle->Node() != step->node) return false;
    if (step->binding != kNotVariable) {
      const bool bound = static_cast<const RVVariable*>(step->node)->IsBound();
      if (bound != (step->binding == kBound)) return false;
    }
    // The nodes the replay asks are far apart in memory: start fetching them now.
    if (step->op == kCompute) __builtin_prefetch(step->node);
  }
  // Each name handle is inside an intermediate variable found in place above.
  for (const SymScalar* name : names_)
    if (!name->Node()) return false;
  return true;
}

bool ZQRealRefreshRecord::Replay(std::span<SymScalar* const> roots) {
  if (!Current(roots)) return false;
  values_.resize(static_cast<std::size_t>(slots_));
  for (const Step& step : steps_) {
    SymScalar& handle = step.root >= 0 ? *roots[static_cast<std::size_t>(step.root)] : *step.handle;
    QUIRELLE_ASSERT(step.slot >= 0 && step.slot < slots_);
    ZQReal& value = values_[static_cast<std::size_t>(step.slot)];
    switch (step.op) {
      case kCopy: break;
      case kCompute:
        value = step.node->ComputeValue();
        if (step.first >= 0) names_[static_cast<std::size_t>(step.first)]->SetValue(value);
        break;
      case kSum: {
        ZQReal total(0.0);
        const std::int32_t* slot = operands_.data() + step.first;
        for (const std::int32_t* end = slot + 1 + *slot; ++slot != end;)
          Accumulate(total, values_[static_cast<std::size_t>(*slot)]);
        value = total;
        QUIRELLE_ASSERT(ReplayedSameBits(value, step.node->ComputeValue()));
        break;
      }
      case kProduct: {
        ZQReal product(1.0);
        const std::int32_t* slot = operands_.data() + step.first;
        for (const std::int32_t* end = slot + 1 + *slot; ++slot != end;)
          Multiply(product, values_[static_cast<std::size_t>(*slot)]);
        value = product;
        QUIRELLE_ASSERT(ReplayedSameBits(value, step.node->ComputeValue()));
        break;
      }
      case kNumber:
        value = constants_[static_cast<std::size_t>(step.first)];
        QUIRELLE_ASSERT(ReplayedSameBits(value, step.node->ComputeValue()));
        break;
    }
    // As the walk: a bound variable computes as what it is bound to; its own value stays.
    if (step.binding == kBound || !step.toNode)
      handle.SetCachedValue(value);
    else
      handle.SetValue(value);
  }
  return true;
}
