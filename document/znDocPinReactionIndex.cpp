// The pin reaction measures filed under their parents' objects.
#include "document/znDocPinReactionIndex.h"

#include "document/znItemPriorityMap.h"
#include "document/znItemVisitor.h"
#include "document/znPinReactionMeasure.h"
#include "engine/core/QuirelleAssert.h"

namespace {

// The walk's own dispatch decides what counts as a pin reaction measure.
class PinReactionIndexKindVisitor final : public znItemVisitor {
 public:
  void VisitPinReactionMeasure(znPinReactionMeasure& item, const znItemHandle&) override {
    found = &item;
  }
  znPinReactionMeasure* found = nullptr;
};

// Returns null when the item's Accept does not end in VisitPinReactionMeasure; Entered, File and
// Find all rely on this one test.
znPinReactionMeasure* PinReactionIndexKindOf(znItem& item, const znItemHandle& self) {
  PinReactionIndexKindVisitor kind;
  item.Accept(kind, self);
  return kind.found;
}

// The weak parent handle is locked just for the lookup; a parent that is gone yields a null
// object, which File leaves unfiled.
gobject_ptr PinReactionIndexParentObject(const znPinReactionMeasure& measure, int index) {
  const auto parent = measure.GetParent(index).lock();
  return parent ? parent->GetGeometry() : gobject_ptr();
}

}  // namespace

// Reads the parents as they are now and records the objects used in the filing, so Unfile can find
// the same entries after the parents have changed.
void znDocPinReactionIndex::File(const znItem* key, Filing& filing) {
  const auto item = filing.item.lock();
  const auto measure = item ? PinReactionIndexKindOf(*item, filing.item) : nullptr;
  const gobject_ptr p = measure ? PinReactionIndexParentObject(*measure, 0) : gobject_ptr();
  const gobject_ptr q = measure ? PinReactionIndexParentObject(*measure, 1) : gobject_ptr();
  filing.first = p.Get();
  filing.second = q.Get();
  if (filing.first) byObject_.emplace(filing.first, key);
  // A measure with both parents on one object gets one entry, so Find meets it once.
  if (filing.second && filing.second != filing.first) byObject_.emplace(filing.second, key);
}

void znDocPinReactionIndex::Unfile(const znItem* key, const Filing& filing) {
  for (const gobject* object : {filing.first, filing.second}) {
    if (!object) continue;
    const auto [from, to] = byObject_.equal_range(object);
    for (auto it = from; it != to; ++it)
      if (it->second == key) {
        // The erase invalidates the iterator, so the loop must end here; File adds at most one
        // entry per object and key.
        byObject_.erase(it);
        break;
      }
  }
}

void znDocPinReactionIndex::Entered(const std::shared_ptr<znItem>& item) {
  if (!item || !PinReactionIndexKindOf(*item, item)) return;
  // Entering an item twice, or a new item at a reused address, first drops the old entries;
  // otherwise byObject_ would hold duplicates.
  Removed(item.get());
  Filing& filing = filed_[item.get()];
  filing.item = item;
  File(item.get(), filing);
}

void znDocPinReactionIndex::Removed(const znItem* item) {
  const auto it = filed_.find(item);
  if (it == filed_.end()) return;
  Unfile(item, it->second);
  filed_.erase(it);
}

void znDocPinReactionIndex::Clear() {
  filed_.clear();
  byObject_.clear();
}

void znDocPinReactionIndex::RefileIfStale() {
  const std::uint64_t now = znParentSerial::Current();
  if (now == filedAt_) return;
  filedAt_ = now;
  byObject_.clear();
  // Parents may have changed since the last filing, so byObject_ is rebuilt from filed_, and
  // filings whose item has died are dropped on the way.
  for (auto it = filed_.begin(); it != filed_.end();) {
    if (it->second.item.expired()) {
      it = filed_.erase(it);
      continue;
    }
    File(it->first, it->second);
    ++it;
  }
}

znItemHandle znDocPinReactionIndex::Find(const gobject_ptr& a, const gobject_ptr& b,
                                         const znItemPriorityMap& order) {
  if (!a || !b) return {};
  RefileIfStale();
  std::shared_ptr<znItem> best;
  // Looking under a alone is enough: a measure on a and b is filed under both, and IsAttachedTo
  // checks the pair.
  const auto [from, to] = byObject_.equal_range(a.Get());
  for (auto it = from; it != to; ++it) {
    const auto filed = filed_.find(it->second);
    QUIRELLE_ASSERT(filed != filed_.end());
    const auto item = filed->second.item.lock();
    if (!item || !order.Contains(item.get()) || item->IsOrphaned()) continue;
    const auto measure = PinReactionIndexKindOf(*item, item);
    if (!measure || !measure->IsAttachedTo(a, b)) continue;
    // The bucket has no useful order, so every match is compared and the one earliest in priority
    // is kept.
    if (!best || order.Precedes(item.get(), best.get())) best = item;
  }
  return best;
}
