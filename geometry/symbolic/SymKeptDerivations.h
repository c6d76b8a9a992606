// The exact points steps derived in the last runs, kept with the formulas and names they came
// from, so that a run over the same input formulas hands back the same formula nodes.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/CEString.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/ZQName.h"
#include "engine/simplify/ZQRealRefreshRecord.h"
#include "geometry/solver/gobject.h"

class SymVector;

// One derivation per target object. A derivation is found only for the same step kind over the
// same input nodes (by identity, not by value) and the same plain words (branch, kinds); the
// caller then draws its names again and refreshes its numbers (SymVariableContext).
class SymKeptDerivations {
 public:
  // The steps that keep their points.
  enum Step : std::int32_t { kOneConditionPoint = 1, kTwoConditionCentre = 2 };
  // The counters of the context's subscripted generators, in its generator order.
  using Counters = std::array<std::int32_t, 9>;
  // A generator index and the name drawn from it.
  using DrawnName = std::pair<std::int32_t, ZQName>;

  // What a derivation read, compared by node identity. While a step compares them its own
  // handles hold the nodes, and kept inputs hold theirs (Hold), so an address is never reused
  // while it is compared. Gathered in place: a step gathers them on every run, kept or not.
  struct Inputs {
    static constexpr std::size_t kCapacity = 8;
    std::array<const RValue*, kCapacity> nodes{};
    std::array<std::int32_t, kCapacity> words{};
    std::uint8_t nodeCount = 0;
    std::uint8_t wordCount = 0;
    // More than the capacity was added: such inputs never match.
    bool overflow = false;
    // The nodes' references, taken when the inputs are kept.
    std::vector<SymScalar> held;
    void Add(const SymScalar& formula) {
      if (nodeCount == kCapacity) {
        overflow = true;
        return;
      }
      nodes[nodeCount++] = formula.Node();
    }
    // The stored scalars and the representation's kind.
    void Add(const SymVector& vector);
    void Add(std::int32_t word) {
      if (wordCount == kCapacity) {
        overflow = true;
        return;
      }
      words[wordCount++] = word;
    }
    bool SameAs(const Inputs& other) const;
    void Hold();
  };

  struct Derivation {
    gobject_ptr target;
    std::int32_t step = 0;
    Inputs inputs;
    Counters before{};
    Counters after{};
    std::vector<DrawnName> names;
    // Bit i: generator i handed out each of its draws as the candidate at its counter, none
    // skipped, so taking them again only asks the space whether each is still free.
    std::uint32_t plainDraws = 0;
    // The names' texts, in their order, for the spaces' look-ups, each with the spaces' stamp
    // at which it was last found absent (0: not yet); side by side, read in one pass.
    struct Spelled {
      CEString text;
      std::uint64_t absent = 0;
    };
    mutable std::vector<Spelled> texts;
    // The Cartesian components of the point derived.
    SymScalar x;
    SymScalar y;
    // The intermediate variables it named, which its refresh enters.
    std::vector<SymScalar> named;
    // The first refresh's steps, replayed by the later ones (into x, y and the nodes they hold).
    mutable ZQRealRefreshRecord refresh;
    // The derivation taken next after this one, while no derivation was dropped since
    // (nextEpoch): the runs take them in the same order, so its memory is fetched ahead.
    mutable const Derivation* next = nullptr;
    mutable std::uint64_t nextEpoch = 0;
  };

  // The derivation kept for the target by that step over those inputs; null when none is. The
  // one taken after the last taken in the last run is asked first, without hashing.
  const Derivation* Find(const gobject* target, std::int32_t step, const Inputs& inputs) const;
  void Keep(Derivation derivation);
  // The derivation kept for the target whatever its inputs; null when none is.
  Derivation* KeptFor(const gobject* target) {
    const auto found = kept_.find(target);
    return found == kept_.end() ? nullptr : &found->second;
  }
  void Forget(const gobject* target) {
    if (kept_.erase(target)) ++epoch_;
  }
  void Clear() {
    kept_.clear();
    ++epoch_;
  }
  // The derivation was taken: the ones the last run took after it start coming into the cache.
  void Taken(const Derivation& derivation);
  // Drops the derivations of removed objects (they hold their targets); looks only when an
  // object was removed since the last look.
  void DropRemoved();
  std::size_t Count() const { return kept_.size(); }

 private:
  const Derivation* Next(const Derivation& d) const;

  std::unordered_map<const gobject*, Derivation> kept_;
  // Counts the drops: a derivation's next is followed only within the epoch it was linked in.
  std::uint64_t epoch_ = 1;
  // The objects' removal count at the last look for removed targets; a target that was
  // already removed when kept makes the next look happen anyway.
  std::uint64_t lookedAt_ = ~std::uint64_t{0};
  bool keptRemoved_ = false;
  const Derivation* lastTaken_ = nullptr;
  std::uint64_t lastTakenEpoch_ = 0;
};
