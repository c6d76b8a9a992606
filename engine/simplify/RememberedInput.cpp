// A small input as a step of this thread met it, for the memories that spare the step's work.
#include "engine/simplify/RememberedInput.h"

#include <array>
#include <cstddef>

#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/simplify/ExpressionMorpher.h"
#include "engine/simplify/PackedExpansion.h"
#include "engine/simplify/PolynomialAtoms.h"

namespace {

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

}  // namespace

RememberedInput::RememberedInput(const SymScalar& input)
    : switches_(Switches()), input_(input.Node()->DeepCopy()), values_(ValuesOf(input)) {}

bool RememberedInput::Comparable(const SymScalar& input) {
  return !input.ContainsType(CodeOf(NodeKind::IntermediateVariable)) &&
         ExpressionNodeCount(input) <= kMaxInputNodes;
}

bool RememberedInput::Matches(const SymScalar& input) const {
  if (switches_ != Switches()) return false;
  if (input_.Compare(input, CanonicalComparison()) != CompareResult::Equal) return false;
  const std::vector<ZQReal> values = ValuesOf(input);
  if (values.size() != values_.size()) return false;
  for (std::size_t i = 0; i < values.size(); ++i)
    if (!(values[i] == values_[i])) return false;
  return true;
}
