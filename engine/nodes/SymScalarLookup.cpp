// The exact-value tables of the inverse circular functions.
#include "engine/nodes/SymScalarLookup.h"

#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"

namespace {

SymScalar LookupRoot(int n) {
  return sqrt(SymScalar(n));
}

SymScalar PiOver(int n) {
  return Pi() / SymScalar(n);
}

}  // namespace

SymScalarLookup::SymScalarLookup(int count)
    : keys_(static_cast<std::size_t>(count > 0 ? count : 0), SymScalar(0)),
      values_(keys_.size(), SymScalar(0)) {}

SymScalarLookup::~SymScalarLookup() = default;

void SymScalarLookup::Set(int i, const SymScalar& key, const SymScalar& value) {
  if (i < 0 || i >= Count()) return;
  SymScalar negated = -key;
  negated.Expand();
  keys_[static_cast<std::size_t>(i)] = negated;
  values_[static_cast<std::size_t>(i)] = value;
}

bool SymScalarLookup::Find(const SymScalar& argument, SymScalar& value) const {
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    const SymScalar difference = argument + keys_[i];
    if (difference.Node()->Normalize().Node()->IsZero()) {
      value = values_[i];
      return true;
    }
  }
  return false;
}

ASinSymScalarLookup::ASinSymScalarLookup() : SymScalarLookup(2) {
  Set(0, SymScalar(1) / LookupRoot(2), PiOver(4));
  Set(1, LookupRoot(3) / SymScalar(2), PiOver(3));
}

ACosSymScalarLookup::ACosSymScalarLookup() : SymScalarLookup(2) {
  Set(0, SymScalar(1) / LookupRoot(2), PiOver(4));
  Set(1, LookupRoot(3) / SymScalar(2), PiOver(6));
}

ATanSymScalarLookup::ATanSymScalarLookup() : SymScalarLookup(4) {
  Set(0, SymScalar(1) / LookupRoot(3), PiOver(6));
  Set(1, LookupRoot(3), PiOver(3));
  Set(2, SymScalar(2) - LookupRoot(3), PiOver(12));
  Set(3, SymScalar(2) + LookupRoot(3), (SymScalar(5) * Pi()) / SymScalar(12));
}
