// The exact points kept from the last runs with what they were derived from.
#include "geometry/symbolic/SymKeptDerivations.h"

#include "geometry/symbolic/SymBaseVector.h"
#include "geometry/symbolic/SymVector.h"

void SymKeptDerivations::Inputs::Add(const SymVector& vector) {
  SymScalar stored[2];
  std::int32_t kind = 0;
  vector.Representation().GetStored(stored, &kind);
  formulas.push_back(stored[0]);
  formulas.push_back(stored[1]);
  words.push_back(kind);
}

bool SymKeptDerivations::Inputs::SameAs(const Inputs& other) const {
  if (words != other.words || formulas.size() != other.formulas.size()) return false;
  for (std::size_t i = 0; i < formulas.size(); ++i)
    if (formulas[i].Node() != other.formulas[i].Node()) return false;
  return true;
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
