// The map of registered user variables by their linear text: one instance per name.
#pragma once

#include <cstdint>
#include <map>

#include "engine/core/CEString.h"
#include "engine/nodes/NameSpace.h"
#include "engine/nodes/SymScalar.h"

// Keys are the variables' linear text with 15 digits, ordered by code unit. An entry, once
// made, is never replaced: the first variable registered under a text stays the instance that
// every consolidated expression shares.
class SymScalarLookupMap {
 public:
  SymScalarLookupMap() = default;
  SymScalarLookupMap(const SymScalarLookupMap&) = delete;
  SymScalarLookupMap& operator=(const SymScalarLookupMap&) = delete;
  virtual ~SymScalarLookupMap();

  // Registers the handle under its text unless that text is taken; true when registered.
  bool Add(const SymScalar& variable);
  // The registered handle of the text and true, or the integer 0 and false.
  bool Find(const CEString& text, SymScalar& found) const;
  // Find's answer without making the 0 a miss hands back.
  bool Contains(const CEString& text) const { return entries_.count(text) != 0; }
  int Count() const { return static_cast<int>(entries_.size()); }
  // Changes with every registration, and differs between maps, so a text found absent at one
  // generation is still absent while it stays (the name spaces' stamp).
  std::uint64_t Generation() const { return generation_; }

 private:
  std::map<CEString, SymScalar> entries_;
  std::uint64_t generation_ = NameSpace::NewGeneration();
};
