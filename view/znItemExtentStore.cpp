// The view's store of the shapes each item drew at the last paint.
#include "view/znItemExtentStore.h"

#include <algorithm>

#include "document/znDisplayProperties.h"
#include "document/znItem.h"
#include "toolkit/wxRectEx.h"

namespace znItemExtentStore_cpp {

// Edges that meet count, and a rectangle of no size is its corner point: the shapes' own tests
// decide, so this only has to keep every entry that might hit.
bool MayMeet(const wxRect& a, const wxRect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
         b.y <= a.y + a.height;
}

}  // namespace znItemExtentStore_cpp

void znItemExtentStore::Add(const znItemHandle& item, const tqExtentRecorder& recorder) {
  const std::shared_ptr<znItem> locked = item.lock();
  if (!locked) return;
  const auto old = entries_.find(locked.get());
  if (old != entries_.end()) {
    // A gone item's entry under a reused address belongs to no one.
    if (old->second.item.lock() == locked) return;
    entries_.erase(old);
  }
  Entry entry{item, recorder, recorder.GetBounds(), nextOrder_++};
  wxRectEx total(total_);
  total.UnionWith(entry.bounds);
  total_ = total;
  entries_.emplace(locked.get(), std::move(entry));
}

const znItemExtentStore::Entry* znItemExtentStore::Find(const znItemHandle& item) const {
  const std::shared_ptr<znItem> locked = item.lock();
  if (!locked) return nullptr;
  const auto found = entries_.find(locked.get());
  if (found == entries_.end() || found->second.item.lock() != locked) return nullptr;
  return &found->second;
}

bool znItemExtentStore::Get(const znItemHandle& item, tqExtentRecorder& recorder) const {
  const Entry* entry = Find(item);
  if (entry == nullptr) return false;
  recorder = entry->shapes;
  return true;
}

void znItemExtentStore::SetOrder(const znItemHandle& item, std::uint64_t order) {
  const std::shared_ptr<znItem> locked = item.lock();
  const auto found = entries_.find(locked.get());
  if (found != entries_.end() && found->second.item.lock() == locked) found->second.order = order;
}

int znItemExtentStore::Remove(const znItemHandle& item) {
  const std::shared_ptr<znItem> locked = item.lock();
  const auto found = entries_.find(locked.get());
  if (found == entries_.end() || found->second.item.lock() != locked) return 0;
  entries_.erase(found);
  return 1;
}

void znItemExtentStore::Clear() {
  entries_.clear();
  total_ = wxRect();
  nextOrder_ = 0;
}

std::vector<const znItemExtentStore::Entry*> znItemExtentStore::EntriesMeeting(
    const wxRect& r, bool lastFiledFirst) const {
  std::vector<const Entry*> found;
  for (const auto& [address, entry] : entries_)
    if (znItemExtentStore_cpp::MayMeet(entry.bounds, r)) found.push_back(&entry);
  std::sort(found.begin(), found.end(), [lastFiledFirst](const Entry* a, const Entry* b) {
    return lastFiledFirst ? a->order > b->order : a->order < b->order;
  });
  return found;
}

std::list<znPickedItem> znItemExtentStore::ItemsTouching(const wxRect& r) const {
  std::list<znPickedItem> found;
  for (const auto& [address, entry] : entries_) {
    if (!znItemExtentStore_cpp::MayMeet(entry.bounds, r) || entry.item.expired()) continue;
    for (const int key : entry.shapes.GetKeys())
      if (entry.shapes.HitKey(r, key)) found.push_back({entry.item, key});
  }
  return found;
}

std::list<znPickedItem> znItemExtentStore::ItemsInside(const wxRect& r) const {
  std::list<znPickedItem> found;
  for (const auto& [address, entry] : entries_) {
    if (!znItemExtentStore_cpp::MayMeet(entry.bounds, r) || entry.item.expired()) continue;
    for (const int key : entry.shapes.GetKeys()) {
      const wxRect bounds = entry.shapes.GetKeyBounds(key);
      // A key that drew nothing visible has no place, so it lies inside no rectangle.
      if (!bounds.IsEmpty() && r.Contains(bounds.GetTopLeft()) &&
          r.Contains(bounds.GetBottomRight()))
        found.push_back({entry.item, key});
    }
  }
  return found;
}

std::list<znPickedItem> znItemExtentStore::FindItems(const wxRect& r, int mode) const {
  return mode == 1 ? ItemsInside(r) : ItemsTouching(r);
}

int znItemExtentStore::WidestHighlight() {
  const znDisplayProperties defaults;
  int widest = 0;
  for (int category = 0; category < znDisplayProperties::kCategories; ++category)
    widest = std::max(widest, defaults.GetLineWidth(category));
  return widest;
}

bool znItemExtentStore::MayMeet(const Entry& entry, const wxRect& r) {
  return znItemExtentStore_cpp::MayMeet(entry.bounds, r);
}
