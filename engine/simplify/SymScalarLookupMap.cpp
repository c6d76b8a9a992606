// The map of registered user variables by their linear text: one instance per name.
#include "engine/simplify/SymScalarLookupMap.h"

SymScalarLookupMap::~SymScalarLookupMap() = default;

bool SymScalarLookupMap::Add(const SymScalar& variable) {
  if (!entries_.emplace(variable.AsString(15), variable).second) return false;
  generation_ = NameSpace::NewGeneration();
  return true;
}

bool SymScalarLookupMap::Find(const CEString& text, SymScalar& found) const {
  const auto entry = entries_.find(text);
  if (entry == entries_.end()) {
    found = SymScalar(0);
    return false;
  }
  found = entry->second;
  return true;
}
