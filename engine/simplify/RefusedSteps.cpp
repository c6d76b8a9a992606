// The steps this thread has lately seen blow an input up and give it back as it was.
#include "engine/simplify/RefusedSteps.h"

#include <atomic>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/simplify/RememberedInput.h"

namespace refused_steps {
namespace {

std::atomic<bool> remembering{true};

// Only results this large are worth it.
constexpr std::int32_t kMinResultMeasure = 4096;
constexpr std::size_t kKept = 16;

struct Refusal {
  std::uint32_t step;
  RememberedInput input;
};

struct Memory {
  std::vector<Refusal> kept;
  std::size_t next = 0;
};

Memory& Mine() {
  thread_local Memory memory;
  return memory;
}

}  // namespace

bool Refused(std::uint32_t step, const SymScalar& input) {
  if (!remembering) return false;
  Memory& memory = Mine();
  if (memory.kept.empty() || !RememberedInput::Comparable(input)) return false;
  for (const Refusal& r : memory.kept)
    if (r.step == step && r.input.Matches(input)) return true;
  return false;
}

void Remember(std::uint32_t step, const SymScalar& input, std::int32_t inputMeasure,
              std::int32_t resultMeasure) {
  if (!remembering || resultMeasure < kMinResultMeasure || resultMeasure <= inputMeasure ||
      !RememberedInput::Comparable(input))
    return;
  Refusal refusal{step, RememberedInput(input)};
  Memory& memory = Mine();
  if (memory.kept.size() < kKept) {
    memory.kept.push_back(std::move(refusal));
    return;
  }
  memory.kept[memory.next] = std::move(refusal);
  memory.next = (memory.next + 1) % kKept;
}

void SetRemembering(bool enabled) {
  remembering = enabled;
}

void Forget() {
  Memory& memory = Mine();
  memory.kept.clear();
  memory.next = 0;
}

}  // namespace refused_steps
