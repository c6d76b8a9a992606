// The attached items filed under their parents' objects, the loci under their traced objects and
// the circles under their centres.
#include "document/model/znDocParentObjectIndex.h"

#include <algorithm>

#include "document/items/znAttachedItem.h"
#include "document/items/znCircle.h"
#include "document/items/znItemCast.h"
#include "document/items/znLocus.h"
#include "document/model/znItemPriorityMap.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gobject_cast.h"

// Files attached items under their parents' objects, loci under the traced point and circles under
// their centre, so that On can list what hangs on one object. filed_ remembers the objects each
// item was filed under, and byObject_ leads from an object to its items. A changed parent serial
// makes On rebuild byObject_ before reading it. File only adds to byObject_, so callers must have
// taken the item's old entries out first.
void znDocParentObjectIndex::File(const znItem* key, Filing& filing) {
  filing.objects.clear();
  const auto file = [&](const gobject* object) {
    if (!object ||
        std::find(filing.objects.begin(), filing.objects.end(), object) != filing.objects.end())
      return;
    filing.objects.push_back(object);
    byObject_.emplace(object, key);
  };
  const std::shared_ptr<znItem> held = filing.item.lock();
  if (const auto locus = AsPtr<znLocus>(held)) {
    file(locus->GetTracedPoint());
    return;
  }
  if (const auto circle = AsPtr<znCircle>(held)) {
    if (const auto* object = As<gcircle>(circle->GetGeometry().Get())) file(object->centre.Get());
    return;
  }
  const auto item = AsPtr<znAttachedItem>(held);
  if (!item) return;
  for (int i = 0; i < item->GetParentCount(); ++i) {
    const auto parent = item->GetParent(i).lock();
    file(parent ? parent->GetGeometry().Get() : nullptr);
  }
}

void znDocParentObjectIndex::Entered(const std::shared_ptr<znItem>& item) {
  // Uses the same three classes File distinguishes; anything else, null included, is left out.
  if (!AsPtr<znAttachedItem>(item) && !AsPtr<znLocus>(item) && !AsPtr<znCircle>(item)) return;
  // Clears the entries of an earlier filing, which File would lose track of when it empties the
  // objects list.
  Removed(item.get());
  Filing& filing = filed_[item.get()];
  filing.item = item;
  File(item.get(), filing);
}

void znDocParentObjectIndex::Removed(const znItem* item) {
  const auto it = filed_.find(item);
  if (it == filed_.end()) return;
  // The stored list is used rather than the current parents, which may have changed since. It
  // holds no object twice, so one erase per object is enough.
  for (const gobject* object : it->second.objects) {
    const auto [from, to] = byObject_.equal_range(object);
    for (auto at = from; at != to; ++at)
      if (at->second == item) {
        byObject_.erase(at);
        break;
      }
  }
  filed_.erase(it);
}

void znDocParentObjectIndex::Clear() {
  filed_.clear();
  byObject_.clear();
}

void znDocParentObjectIndex::RefileIfStale() {
  const std::uint64_t now = znParentSerial::Current();
  if (now == filedAt_) return;
  filedAt_ = now;
  byObject_.clear();
  for (auto it = filed_.begin(); it != filed_.end();) {
    // Expired items are dropped only here, so until the serial moves they still count in Size,
    // while On skips them.
    if (it->second.item.expired()) {
      it = filed_.erase(it);
      continue;
    }
    File(it->first, it->second);
    ++it;
  }
}

std::vector<std::shared_ptr<znItem>> znDocParentObjectIndex::On(const gobject* object,
                                                                const znItemPriorityMap& order) {
  std::vector<std::shared_ptr<znItem>> found;
  if (!object) return found;
  RefileIfStale();
  const auto [from, to] = byObject_.equal_range(object);
  for (auto it = from; it != to; ++it) {
    const auto filed = filed_.find(it->second);
    if (filed == filed_.end()) continue;
    auto item = filed->second.item.lock();
    // The index may still hold items that have died, left the priority order or become orphans;
    // none of them may reach the caller.
    if (!item || !order.Contains(item.get()) || item->IsOrphaned()) continue;
    found.push_back(std::move(item));
  }
  // Equal keys come out of the multimap in no useful order, so priority order is restored here.
  // Precedes is asked only about items the order contains, as the loop has dropped the rest.
  std::sort(found.begin(), found.end(),
            [&](const auto& a, const auto& b) { return order.Precedes(a.get(), b.get()); });
  return found;
}
