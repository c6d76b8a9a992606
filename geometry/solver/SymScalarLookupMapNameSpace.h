// The name space of the user's variables: a name is taken while a variable bears it.
#pragma once

#include "engine/nodes/NameSpace.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/ZQName.h"
#include "geometry/solver/VariableEngine.h"

// Asks the variable engine's map each time, so it follows the map through the engine's clear.
// Names are taken and released by making and deleting variables, not through the space.
class SymScalarLookupMapNameSpace : public NameSpace {
 public:
  explicit SymScalarLookupMapNameSpace(const VariableEngine* engine) : engine_(engine) {}

  bool contains(const ZQName& name) const override {
    return engine_ && engine_->variables().Contains(name.ToString());
  }
  bool contains_text(const ZQName&, const CEString& text) const override {
    return engine_ && engine_->variables().Contains(text);
  }
  // The map's own, which follows it through the engine's clear (a new map, a new stamp).
  std::uint64_t generation() const override {
    return engine_ ? engine_->variables().Generation() : 0;
  }

 private:
  const VariableEngine* engine_;
};
