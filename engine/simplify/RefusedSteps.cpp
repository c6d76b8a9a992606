// The steps this thread has lately seen blow an input up and give it back as it was.
#include "engine/simplify/RefusedSteps.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <vector>

#include "engine/core/ZQReal.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/simplify/ExpressionMorpher.h"
#include "engine/simplify/PackedExpansion.h"
#include "engine/simplify/PolynomialAtoms.h"

namespace refused_steps {
namespace {

std::atomic<bool> remembering{true};

// Only inputs this small are held and compared; only results this large are worth it.
constexpr std::int32_t kMaxInputNodes = 256;
constexpr std::int32_t kMinResultMeasure = 4096;
constexpr std::size_t kKept = 16;

// Every node's value, in walk order: bound variables and cached values are part of the input.
class Values : public RecurseFirstSymScalarFunctional {
 public:
  void Apply(SymScalar& handle) override { values.push_back(handle.Value()); }
  std::vector<ZQReal> values;
};

std::vector<ZQReal> ValuesOf(const SymScalar& e) {
  SymScalar root(e);
  Values walk;
  walk.Visit(root);
  return walk.values;
}

// The engine's switches that change how a step gets to its result.
std::uint32_t Switches() {
  const std::array<bool, 6> on = {PackedExpansionEnabled(),
                                  PackedNormalPolynomialsAsTheyAre(),
                                  PackedPerTermCheck(),
                                  NormalPolynomialsOverApplications(),
                                  PolynomialAtoms::PowerByPartsEnabled(),
                                  SumRValue::IntegerMonomialsAsTheyAre()};
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < on.size(); ++i)
    if (on[i]) bits |= 1u << i;
  return bits;
}

struct Refusal {
  std::uint32_t step;
  std::uint32_t switches;
  SymScalar input;
  std::vector<ZQReal> values;
};

struct Memory {
  std::vector<Refusal> kept;
  std::size_t next = 0;
};

Memory& Mine() {
  thread_local Memory memory;
  return memory;
}

// Intermediate variables compare by name, not by the definition they stand for.
bool Comparable(const SymScalar& e) {
  return !e.ContainsType(CodeOf(NodeKind::IntermediateVariable)) &&
         ExpressionNodeCount(e) <= kMaxInputNodes;
}

bool Same(const Refusal& r, std::uint32_t step, std::uint32_t switches, const SymScalar& input) {
  if (r.step != step || r.switches != switches) return false;
  if (r.input.Compare(input, CanonicalComparison()) != CompareResult::Equal) return false;
  const std::vector<ZQReal> values = ValuesOf(input);
  if (values.size() != r.values.size()) return false;
  for (std::size_t i = 0; i < values.size(); ++i)
    if (!(values[i] == r.values[i])) return false;
  return true;
}

}  // namespace

bool Refused(std::uint32_t step, const SymScalar& input) {
  if (!remembering) return false;
  Memory& memory = Mine();
  if (memory.kept.empty() || !Comparable(input)) return false;
  const std::uint32_t switches = Switches();
  for (const Refusal& r : memory.kept)
    if (Same(r, step, switches, input)) return true;
  return false;
}

void Remember(std::uint32_t step, const SymScalar& input, std::int32_t inputMeasure,
              std::int32_t resultMeasure) {
  if (!remembering || resultMeasure < kMinResultMeasure || resultMeasure <= inputMeasure ||
      !Comparable(input))
    return;
  // A copy of its own: walks rewrite the operands of the trees they are given.
  Refusal refusal{step, Switches(), input.Node()->DeepCopy(), ValuesOf(input)};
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
