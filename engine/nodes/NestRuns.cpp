// Runs of one-operand nodes down a nest (levels of one kind and mode) and what keeps them true.
#include "engine/nodes/NestRuns.h"

#include <atomic>

namespace nest_runs {
namespace {

std::atomic<bool> skipping{true};
// Process-wide: a tree handed to another thread and back carries runs kept there.
std::atomic<std::uint64_t> epoch{1};

}  // namespace

std::uint64_t Epoch() {
  return epoch.load(std::memory_order_acquire);
}

void NoteRewrite() {
  epoch.fetch_add(1, std::memory_order_acq_rel);
}

void SetSkipping(bool enabled) {
  skipping = enabled;
}

bool Skipping() {
  return skipping;
}

}  // namespace nest_runs
