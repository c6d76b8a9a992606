// The exact points kept from the last runs with what they were derived from.
#include "geometry/symbolic/SymKeptDerivations.h"

#include "geometry/symbolic/SymBaseVector.h"
#include "geometry/symbolic/SymVector.h"

void SymKeptDerivations::Inputs::Add(const SymVector& vector) {
  // Null handles: a default one would make an integer node only to be overwritten.
  SymScalar stored[2] = {SymScalar(static_cast<RValue*>(nullptr)),
                         SymScalar(static_cast<RValue*>(nullptr))};
  std::int32_t kind = 0;
  vector.Representation().GetStored(stored, &kind);
  Add(stored[0]);
  Add(stored[1]);
  Add(kind);
}

bool SymKeptDerivations::Inputs::SameAs(const Inputs& other) const {
  if (overflow || other.overflow || wordCount != other.wordCount || nodeCount != other.nodeCount)
    return false;
  for (std::size_t i = 0; i < wordCount; ++i)
    if (words[i] != other.words[i]) return false;
  for (std::size_t i = 0; i < nodeCount; ++i)
    if (nodes[i] != other.nodes[i]) return false;
  return true;
}

void SymKeptDerivations::Inputs::Hold() {
  held.clear();
  for (std::size_t i = 0; i < nodeCount; ++i)
    if (nodes[i]) held.emplace_back(const_cast<RValue*>(nodes[i]), ZQReal(0.0));
}

const SymKeptDerivations::Derivation* SymKeptDerivations::Find(const gobject* target,
                                                               std::int32_t step,
                                                               const Inputs& inputs) const {
  const auto found = kept_.find(target);
  if (found == kept_.end()) return nullptr;
  const Derivation& d = found->second;
  if (d.step != step || !d.inputs.SameAs(inputs)) return nullptr;
  return &d;
}

void SymKeptDerivations::Keep(Derivation derivation) {
  const gobject* target = derivation.target.Get();
  derivation.inputs.Hold();
  kept_[target] = std::move(derivation);
}

void SymKeptDerivations::DropRemoved() {
  for (auto it = kept_.begin(); it != kept_.end();) {
    if (it->second.target->is_removed())
      it = kept_.erase(it);
    else
      ++it;
  }
}
