// Test support: every intermediate variable a tree reaches, by name, with its definition's text;
// two derivations agree when their texts and these maps agree.
#pragma once

#include <map>
#include <string>

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalarFunctional.h"

namespace symbolic_test {

class IntermediateDefinitions : public SymScalarFunctional {
 public:
  void Visit(SymScalar& handle) override {
    if (const auto* iv = dynamic_cast<const RVIntermediateVariable*>(handle.Node())) {
      const std::wstring name = iv->NameVariable().Node()->PrintLinear(15);
      if (!definitions.emplace(name, iv->Definition().Node()->PrintLinear(15)).second) return;
      SymScalar definition = iv->Definition();
      Visit(definition);
      return;
    }
    if (handle.Node()) WalkOperands(handle);
  }
  void Apply(SymScalar&) override {}
  std::map<std::wstring, std::wstring> definitions;
};

}  // namespace symbolic_test
