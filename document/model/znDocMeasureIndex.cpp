// The mechanics measures filed under what they are attached to.
#include "document/model/znDocMeasureIndex.h"

#include "document/items/znItemVisitor.h"
#include "document/items/znPinReactionMeasure.h"
#include "document/items/znReactionForceMeasure.h"
#include "document/items/znVelocityAccelerationMeasure.h"
#include "document/model/znItemPriorityMap.h"
#include "engine/core/QuirelleAssert.h"

namespace {

// Files pin reactions, reaction forces and velocity or acceleration measures under the addresses
// of what they hang on, so a search reads one bucket. An entering item is dispatched through a
// visitor that yields its kind and up to two keys; filed_ keeps that filing by item and byKey_
// leads from a key back to the item. Parents can change after filing, so a search first compares
// the parent serial and refiles everything when it has moved. What the bucket gives are
// candidates, tested again on the live item before the earliest in priority order is returned.
const void* MeasureIndexParentObject(const znAttachedItem& measure, int index) {
  const auto parent = measure.GetParent(index).lock();
  return parent ? parent->GetGeometry().Get() : nullptr;
}

// The walks' own dispatch decides an item's kind; with it come the keys the item is filed under.
class MeasureIndexKindVisitor final : public znItemVisitor {
 public:
  void VisitPinReactionMeasure(znPinReactionMeasure& item, const znItemHandle&) override {
    kind = znDocMeasureIndex::Kind::pinReaction;
    pin = &item;
    first = MeasureIndexParentObject(item, 0);
    second = MeasureIndexParentObject(item, 1);
  }
  void VisitReactionForceMeasure(znReactionForceMeasure& item, const znItemHandle&) override {
    kind = znDocMeasureIndex::Kind::reactionForce;
    force = &item;
    first = MeasureIndexParentObject(item, 0);
  }
  void VisitVelocityAccelerationMeasure(znVelocityAccelerationMeasure& item,
                                        const znItemHandle&) override {
    kind = znDocMeasureIndex::Kind::velocityAcceleration;
    motion = &item;
    // The key here is the parent item's own address, not its object's, so rebinding the parent to
    // another object leaves this key valid.
    first = item.GetParent(0).lock().get();
  }

  // Stays none when no override above is reached, which is how Entered tells items it does not
  // index.
  znDocMeasureIndex::Kind kind = znDocMeasureIndex::Kind::none;
  znPinReactionMeasure* pin = nullptr;
  znReactionForceMeasure* force = nullptr;
  znVelocityAccelerationMeasure* motion = nullptr;
  const void* first = nullptr;
  const void* second = nullptr;
};

MeasureIndexKindVisitor MeasureIndexKindOf(znItem& item, const znItemHandle& self) {
  MeasureIndexKindVisitor kind;
  item.Accept(kind, self);
  return kind;
}

}  // namespace

void znDocMeasureIndex::File(const znItem* key, Filing& filing) {
  const auto item = filing.item.lock();
  // An expired item gets a blank visitor, so both keys become null and nothing is filed.
  const MeasureIndexKindVisitor kind =
      item ? MeasureIndexKindOf(*item, filing.item) : MeasureIndexKindVisitor();
  filing.first = kind.first;
  filing.second = kind.second;
  if (filing.first) byKey_.emplace(filing.first, key);
  // Two parents sharing one object give a single entry, so a search meets the measure once.
  if (filing.second && filing.second != filing.first) byKey_.emplace(filing.second, key);
}

// Works from the keys stored at filing time, since the item may be gone or have other parents by
// now.
void znDocMeasureIndex::Unfile(const znItem* key, const Filing& filing) {
  for (const void* object : {filing.first, filing.second}) {
    if (!object) continue;
    const auto [from, to] = byKey_.equal_range(object);
    for (auto it = from; it != to; ++it)
      if (it->second == key) {
        // Erasing invalidates the iterator, and an item has at most one entry per key, so the loop
        // ends here.
        byKey_.erase(it);
        break;
      }
  }
}

void znDocMeasureIndex::Entered(const std::shared_ptr<znItem>& item) {
  if (!item) return;
  const Kind kind = MeasureIndexKindOf(*item, item).kind;
  if (kind == Kind::none) return;
  // A second entry would otherwise leave the old keys in byKey_ beside the new ones.
  Removed(item.get());
  Filing& filing = filed_[item.get()];
  filing.item = item;
  filing.kind = kind;
  File(item.get(), filing);
}

void znDocMeasureIndex::Removed(const znItem* item) {
  const auto it = filed_.find(item);
  if (it == filed_.end()) return;
  Unfile(item, it->second);
  filed_.erase(it);
}

void znDocMeasureIndex::Clear() {
  filed_.clear();
  byKey_.clear();
}

void znDocMeasureIndex::RefileIfStale() {
  const std::uint64_t now = znParentSerial::Current();
  if (now == filedAt_) return;
  filedAt_ = now;
  // File only adds entries, so the old ones must all go first.
  byKey_.clear();
  for (auto it = filed_.begin(); it != filed_.end();) {
    if (it->second.item.expired()) {
      it = filed_.erase(it);
      continue;
    }
    File(it->first, it->second);
    ++it;
  }
}

template <class Attached>
znItemHandle znDocMeasureIndex::Find(Kind kind, const void* key, const znItemPriorityMap& order,
                                     const Attached& attached) {
  if (!key) return {};
  RefileIfStale();
  std::shared_ptr<znItem> best;
  const auto [from, to] = byKey_.equal_range(key);
  for (auto it = from; it != to; ++it) {
    const auto filed = filed_.find(it->second);
    // Holds because Removed takes an item out of both maps and a refile empties byKey_ before it
    // drops expired filings.
    QUIRELLE_ASSERT(filed != filed_.end());
    // Objects and items share one key space, and one object can carry measures of several kinds.
    if (filed->second.kind != kind) continue;
    const auto item = filed->second.item.lock();
    if (!item || !order.Contains(item.get()) || item->IsOrphaned()) continue;
    if (!attached(MeasureIndexKindOf(*item, item))) continue;
    // A bucket has no useful order: if it yields the measures standing fifth, second and ninth in
    // priority, best goes from fifth to second and stays there.
    if (!best || order.Precedes(item.get(), best.get())) best = item;
  }
  return best;
}

znItemHandle znDocMeasureIndex::FindPinReaction(const gobject_ptr& a, const gobject_ptr& b,
                                                const znItemPriorityMap& order) {
  if (!a || !b) return {};
  // Looking up a alone is enough, as the measure is filed under both parents' objects; the test
  // then settles b.
  return Find(Kind::pinReaction, a.Get(), order, [&](const MeasureIndexKindVisitor& found) {
    return found.pin && found.pin->IsAttachedTo(a, b);
  });
}

znItemHandle znDocMeasureIndex::FindReactionForce(const gobject_ptr& relation,
                                                  const znItemPriorityMap& order) {
  if (!relation) return {};
  return Find(Kind::reactionForce, relation.Get(), order,
              [&](const MeasureIndexKindVisitor& found) {
                return found.force && found.force->IsAttachedTo(relation);
              });
}

znItemHandle znDocMeasureIndex::FindVelocityAcceleration(const std::shared_ptr<znItem>& item,
                                                         const znItemPriorityMap& order) {
  if (!item) return {};
  return Find(Kind::velocityAcceleration, item.get(), order,
              [&](const MeasureIndexKindVisitor& found) {
                return found.motion && found.motion->IsAttachedTo(item);
              });
}
