// The replay of a recorded refresh walk.
#include "engine/simplify/ZQRealRefreshRecord.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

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

static_assert(std::is_trivially_copyable_v<ZQReal> && alignof(ZQReal) <= 8);

ZQRealRefreshRecord::ZQRealRefreshRecord(const Parts& parts) {
  // The cache lines of the handles and nodes the replay reads, each once.
  std::vector<const void*> lines;
  const auto note = [&lines](const void* at) {
    lines.push_back(
        reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(at) & ~std::uintptr_t{63}));
  };
  for (const Step& step : parts.steps) {
    if (step.handle) note(step.handle);
    if (step.op == kCompute || step.toNode) note(step.node);
  }
  for (const SymScalar* name : parts.names) {
    note(name);
    note(name->Node());
  }
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  if (parts.steps.empty()) return;
  steps_ = static_cast<std::int32_t>(parts.steps.size());
  constants_ = static_cast<std::int32_t>(parts.constants.size());
  slots_ = parts.slots;
  names_ = static_cast<std::int32_t>(parts.names.size());
  lines_ = static_cast<std::int32_t>(lines.size());
  operands_ = static_cast<std::int32_t>(parts.operands.size());
  roots_ = parts.roots;
  Allocate();
  std::copy(parts.steps.begin(), parts.steps.end(), Steps());
  std::copy(parts.constants.begin(), parts.constants.end(), Constants());
  std::copy(parts.names.begin(), parts.names.end(), Names());
  std::copy(lines.begin(), lines.end(), Lines());
  std::copy(parts.operands.begin(), parts.operands.end(), Operands());
}

ZQRealRefreshRecord::ZQRealRefreshRecord(const ZQRealRefreshRecord& other)
    : steps_(other.steps_),
      constants_(other.constants_),
      slots_(other.slots_),
      names_(other.names_),
      lines_(other.lines_),
      operands_(other.operands_),
      roots_(other.roots_) {
  if (!other.block_) return;
  Allocate();
  std::memcpy(block_, other.block_, Bytes());
}

ZQRealRefreshRecord& ZQRealRefreshRecord::operator=(const ZQRealRefreshRecord& other) {
  if (this != &other) *this = ZQRealRefreshRecord(other);
  return *this;
}

ZQRealRefreshRecord::ZQRealRefreshRecord(ZQRealRefreshRecord&& other) noexcept
    : block_(std::exchange(other.block_, nullptr)),
      steps_(std::exchange(other.steps_, 0)),
      constants_(std::exchange(other.constants_, 0)),
      slots_(std::exchange(other.slots_, 0)),
      names_(std::exchange(other.names_, 0)),
      lines_(std::exchange(other.lines_, 0)),
      operands_(std::exchange(other.operands_, 0)),
      roots_(std::exchange(other.roots_, 0)) {}

ZQRealRefreshRecord& ZQRealRefreshRecord::operator=(ZQRealRefreshRecord&& other) noexcept {
  if (this != &other) {
    Release();
    block_ = std::exchange(other.block_, nullptr);
    steps_ = std::exchange(other.steps_, 0);
    constants_ = std::exchange(other.constants_, 0);
    slots_ = std::exchange(other.slots_, 0);
    names_ = std::exchange(other.names_, 0);
    lines_ = std::exchange(other.lines_, 0);
    operands_ = std::exchange(other.operands_, 0);
    roots_ = std::exchange(other.roots_, 0);
  }
  return *this;
}

ZQRealRefreshRecord::~ZQRealRefreshRecord() {
  Release();
}

namespace {

constexpr std::size_t kLine = 64;

}  // namespace

std::size_t ZQRealRefreshRecord::Bytes() const {
  const auto count = [](std::int32_t n) { return static_cast<std::size_t>(n); };
  return count(steps_) * sizeof(Step) + count(constants_) * sizeof(ZQReal) +
         count(names_) * sizeof(SymScalar*) + count(lines_) * sizeof(const void*) +
         count(operands_) * sizeof(std::int32_t);
}

void ZQRealRefreshRecord::Allocate() {
  QUIRELLE_ASSERT(!block_);
  const std::size_t bytes = (Bytes() + kLine - 1) / kLine * kLine;
  block_ = static_cast<char*>(::operator new (bytes, std::align_val_t{kLine}));
}

void ZQRealRefreshRecord::Release() noexcept {
  if (block_) ::operator delete (block_, std::align_val_t{kLine});
  block_ = nullptr;
}

void ZQRealRefreshRecord::Clear() {
  *this = ZQRealRefreshRecord();
}

std::int32_t ZQRealRefreshRecord::FlatSteps() const {
  std::int32_t flat = 0;
  for (const Step& step : std::span(Steps(), static_cast<std::size_t>(steps_)))
    if (step.op == kSum || step.op == kProduct || step.op == kNumber) ++flat;
  return flat;
}

void ZQRealRefreshRecord::PrefetchSteps() const {
  if (!block_) return;
  for (const char *line = block_, *end = block_ + Bytes(); line < end; line += kLine)
    __builtin_prefetch(line);
}

void ZQRealRefreshRecord::PrefetchHandles() const {
  for (const void* line : std::span(Lines(), static_cast<std::size_t>(lines_)))
    __builtin_prefetch(line);
}

bool ZQRealRefreshRecord::Current(std::span<SymScalar* const> roots) const {
  if (!block_ || roots.size() != static_cast<std::size_t>(roots_)) return false;
  // Parents before their operands: a handle is read only inside a node already found where it
  // was, so a tree that changed is never read past the change.
  constexpr std::ptrdiff_t kAhead = 8;
  const std::span<const Step> steps(Steps(), static_cast<std::size_t>(steps_));
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    // The handles are scattered too, and where they are is known ahead: a prefetch reads
    // nothing, so one into a tree that changed is harmless.
    if (steps.rend() - step > kAhead) __builtin_prefetch(step[kAhead].handle);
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
  for (const SymScalar* name : std::span(Names(), static_cast<std::size_t>(names_)))
    if (!name->Node()) return false;
  return true;
}

bool ZQRealRefreshRecord::Replay(std::span<SymScalar* const> roots) {
  if (!Current(roots)) return false;
  // Each slot is written before it is read.
  thread_local std::vector<ZQReal> scratch;
  if (scratch.size() < static_cast<std::size_t>(slots_))
    scratch.resize(static_cast<std::size_t>(slots_));
  ZQReal* const values = scratch.data();
  const std::int32_t* const operands = Operands();
  SymScalar* const* const names = Names();
  for (const Step& step : std::span(Steps(), static_cast<std::size_t>(steps_))) {
    SymScalar& handle = step.root >= 0 ? *roots[static_cast<std::size_t>(step.root)] : *step.handle;
    QUIRELLE_ASSERT(step.slot >= 0 && step.slot < slots_);
    ZQReal& value = values[step.slot];
    switch (step.op) {
      case kCopy: break;
      case kCompute:
        value = step.node->ComputeValue();
        if (step.first >= 0) names[step.first]->SetValue(value);
        break;
      case kSum: {
        ZQReal total(0.0);
        const std::int32_t* slot = operands + step.first;
        for (const std::int32_t* end = slot + 1 + *slot; ++slot != end;)
          Accumulate(total, values[*slot]);
        value = total;
        QUIRELLE_ASSERT(ReplayedSameBits(value, step.node->ComputeValue()));
        break;
      }
      case kProduct: {
        ZQReal product(1.0);
        const std::int32_t* slot = operands + step.first;
        for (const std::int32_t* end = slot + 1 + *slot; ++slot != end;)
          Multiply(product, values[*slot]);
        value = product;
        QUIRELLE_ASSERT(ReplayedSameBits(value, step.node->ComputeValue()));
        break;
      }
      case kNumber:
        value = Constants()[step.first];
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
