// The large expansions this thread lately made of small inputs.
#include "engine/simplify/ExpansionMemory.h"

#include <atomic>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/SymGenericFunction.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/simplify/RememberedInput.h"

namespace expansion_memory {
namespace {

std::atomic<bool> remembering{true};

constexpr std::size_t kKept = 4;

// The variables in walk order, and whether a function other than an undefined user function is
// applied: a definition, which no comparison of the input sees, may change what the expansion
// gives, and one given later changes every application.
class Leaves : public RecurseFirstSymScalarFunctional {
 public:
  void Apply(SymScalar& handle) override {
    const RValue& node = *handle.Node();
    if (node.TypeCode() == CodeOf(NodeKind::Variable)) variables.push_back(handle);
    if (node.TypeCode() == CodeOf(NodeKind::FunctionApplication)) {
      const auto* application = dynamic_cast<const FunctionApplication*>(&node);
      const auto* generic =
          application ? dynamic_cast<const SymGenericFunction*>(application->Function().Body())
                      : nullptr;
      if (!generic || generic->IsDefined()) defined = true;
    }
  }
  std::vector<SymScalar> variables;
  bool defined = false;
};

struct Expansion {
  RememberedInput input;
  // The input's own variable nodes, which the atoms share: a match must have the same ones.
  std::vector<SymScalar> variables;
  Packed packed;
};

struct Memory {
  std::vector<Expansion> kept;
  std::size_t next = 0;
};

Memory& Mine() {
  thread_local Memory memory;
  return memory;
}

bool Holdable(const SymScalar& input, Leaves& leaves) {
  if (!RememberedInput::Comparable(input)) return false;
  SymScalar root(input);
  leaves.Visit(root);
  return !leaves.defined;
}

bool SameVariables(const Expansion& e, const std::vector<SymScalar>& variables) {
  if (e.variables.size() != variables.size()) return false;
  for (std::size_t i = 0; i < variables.size(); ++i)
    if (e.variables[i].Node() != variables[i].Node()) return false;
  return true;
}

}  // namespace

bool Recall(const SymScalar& input, Packed& packed) {
  if (!remembering) return false;
  Memory& memory = Mine();
  Leaves leaves;
  if (memory.kept.empty() || !Holdable(input, leaves)) return false;
  for (const Expansion& e : memory.kept) {
    if (!SameVariables(e, leaves.variables) || !e.input.Matches(input)) continue;
    packed = e.packed;
    return true;
  }
  return false;
}

void Remember(const SymScalar& input, const Packed& packed) {
  if (!remembering || packed.p.Terms().size() < kMinTerms) return;
  Leaves leaves;
  if (!Holdable(input, leaves)) return;
  Expansion expansion{RememberedInput(input), std::move(leaves.variables), packed};
  // Atoms of its own (an application's variables stay shared): walks rewrite the operands of
  // the trees they are given.
  for (SymScalar& atom : expansion.packed.atoms) atom = atom.Node()->CopyTree();
  Memory& memory = Mine();
  if (memory.kept.size() < kKept) {
    memory.kept.push_back(std::move(expansion));
    return;
  }
  memory.kept[memory.next] = std::move(expansion);
  memory.next = (memory.next + 1) % kKept;
}

void SetRemembering(bool enabled) {
  remembering = enabled;
}

bool Remembering() {
  return remembering;
}

void Forget() {
  Memory& memory = Mine();
  memory.kept.clear();
  memory.next = 0;
}

}  // namespace expansion_memory
