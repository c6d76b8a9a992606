// The bits and kind of every handle's value reached from a root: refreshes compared to the bit.
#pragma once

#include <bit>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarFunctional.h"

// Each node entered once, intermediate variables through their definitions and names.
class HandleBits : public SymScalarFunctional {
 public:
  void Visit(SymScalar& handle) override {
    bits.push_back(std::bit_cast<std::uint64_t>(handle.Value().value));
    // A non-finite kind fixes the value field, so the kind is compared too.
    bits.push_back(static_cast<std::uint64_t>(handle.Value().kind));
    RValue* node = handle.Node();
    if (!node || !seen_.insert(node).second) return;
    if (node->TypeCode() == CodeOf(NodeKind::IntermediateVariable)) {
      if (SymScalar* definition = node->IntermediateDefinitionHandle()) Visit(*definition);
      if (SymScalar* name = node->IntermediateNameHandle()) Visit(*name);
      return;
    }
    WalkOperands(handle);
  }
  void Apply(SymScalar&) override {}
  bool EntersIntermediateVariables() override { return false; }
  std::vector<std::uint64_t> bits;

 private:
  std::unordered_set<const RValue*> seen_;
};
