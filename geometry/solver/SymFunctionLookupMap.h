// The map of the user's functions by name: one instance per name.
#pragma once

#include <map>

#include "engine/core/CEString.h"
#include "engine/simplify/SymFunction.h"

// Function consolidation looks names up here, so every application of a name ends up holding
// the one registered function.
class SymFunctionLookupMap : public SymFunctionRegistry {
 public:
  // Enters the function under its name text unless that text is taken; true when entered. An
  // empty function is refused.
  bool Add(const SymFunction& function);
  bool Find(const CEString& name, SymFunction& found) const;
  void Clear() { entries_.clear(); }
  int Count() const { return static_cast<int>(entries_.size()); }
  const std::map<CEString, SymFunction>& entries() const { return entries_; }

  bool FindFunction(const CEString& name, SymFunction& found) const override {
    return Find(name, found);
  }
  void AddFunction(const SymFunction& function) override { Add(function); }

 private:
  std::map<CEString, SymFunction> entries_;
};
