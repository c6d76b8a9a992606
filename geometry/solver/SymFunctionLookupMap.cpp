// The map of the user's functions by name.
#include "geometry/solver/SymFunctionLookupMap.h"

bool SymFunctionLookupMap::Add(const SymFunction& function) {
  if (function.IsEmpty()) return false;
  return entries_.emplace(function->NameText(), function).second;
}

bool SymFunctionLookupMap::Find(const CEString& name, SymFunction& found) const {
  const auto it = entries_.find(name);
  if (it == entries_.end()) return false;
  found = it->second;
  return true;
}
