// The exact points kept from the last runs with what they were derived from.
#include "geometry/symbolic/SymKeptDerivations.h"

#include "engine/core/QuirelleAssert.h"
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
  const Derivation* linked = lastTaken_ && lastTakenEpoch_ == epoch_ ? Next(*lastTaken_) : nullptr;
  if (!linked || linked->target.Get() != target) {
    const auto found = kept_.find(target);
    if (found == kept_.end()) return nullptr;
    linked = &found->second;
  }
  // A link lives only while nothing was dropped, so it is the map's own entry.
  QUIRELLE_ASSERT(kept_.find(target) != kept_.end() && &kept_.find(target)->second == linked);
  const Derivation& d = *linked;
  if (d.step != step || !d.inputs.SameAs(inputs)) return nullptr;
  return &d;
}

void SymKeptDerivations::Keep(Derivation derivation) {
  const gobject* target = derivation.target.Get();
  if (target->is_removed()) keptRemoved_ = true;
  derivation.inputs.Hold();
  kept_[target] = std::move(derivation);
}

const SymKeptDerivations::Derivation* SymKeptDerivations::Next(const Derivation& d) const {
  return d.nextEpoch == epoch_ ? d.next : nullptr;
}

namespace {

void PrefetchLines(const void* begin, const void* end) {
  for (const char* line = static_cast<const char*>(begin); line < end; line += 64)
    __builtin_prefetch(line);
}

template <typename T>
void PrefetchData(const std::vector<T>& v) {
  PrefetchLines(v.data(), v.data() + v.size());
}

}  // namespace

void SymKeptDerivations::Taken(const Derivation& derivation) {
  if (lastTaken_ && lastTakenEpoch_ == epoch_) {
    lastTaken_->next = &derivation;
    lastTaken_->nextEpoch = epoch_;
  }
  lastTaken_ = &derivation;
  lastTakenEpoch_ = epoch_;
  // The objects of a large figure are far apart and out of the cache by the next event, so
  // the next three derivations come in by stages, each asked for where the last take asked
  // for what it reads: the next one's names and the handles and nodes its replay reads, the
  // arrays of the one after it, and the one after that itself. A prefetch reads nothing.
  const Derivation* next = Next(derivation);
  if (!next) return;
  PrefetchData(next->names);
  PrefetchData(next->texts);
  next->refresh.PrefetchHandles();
  const Derivation* after = Next(*next);
  if (!after) return;
  after->refresh.PrefetchSteps();
  if (const Derivation* third = Next(*after)) PrefetchLines(third, third + 1);
}

void SymKeptDerivations::DropRemoved() {
  // No object was removed since the last look, and every target kept since was in the figure.
  const std::uint64_t removals = gobject::removals();
  if (removals == lookedAt_ && !keptRemoved_) return;
  lookedAt_ = removals;
  keptRemoved_ = false;
  for (auto it = kept_.begin(); it != kept_.end();) {
    if (it->second.target->is_removed()) {
      it = kept_.erase(it);
      ++epoch_;
    } else {
      ++it;
    }
  }
}
