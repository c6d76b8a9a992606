// The drawing order of a figure's items: the first entry is drawn first (bottom), the last on top.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "document/items/znItem.h"

class znDocDrawOrderList {
 public:
  using Entry = std::shared_ptr<znItem>;

  virtual ~znDocDrawOrderList();

  void Append(const Entry& item);
  // False, and the item appended, when the anchor is not in the order.
  bool InsertBefore(const Entry& item, const znItem* anchor);
  // Before the first entry holding any of the anchors; false, and appended, when none is held.
  bool InsertBeforeAny(const Entry& item, const std::vector<const znItem*>& anchors);
  // Every entry holding the item goes; true.
  bool Remove(const znItem* item);
  void Clear();
  bool Contains(const znItem* item) const { return where_.count(item) != 0; }
  std::size_t Size() const { return entries_.size(); }

  void MoveToFront(const znItem* item);
  void MoveToBack(const znItem* item);
  // Steps of +1 or -1 only, and only with the arrangement's sentinels in place.
  void MoveBy(const znItem* item, int steps);

  // Mode 0 brings to front, 1 forward, 2 sends to back, 3 backward; the moved items keep their
  // order among themselves. Gone items and items not in the order are ignored.
  void Arrange(const std::vector<znItemHandle>& items, int mode);
  // A stable sort by the given indexes: an item without one counts as 0.
  void Sort(const std::unordered_map<const znItem*, std::int64_t>& indexes);

  const std::list<Entry>& Entries() const { return entries_; }
  // The entries in order, made again only after a change: a walk that holds it walks the order
  // as it stood, whatever the visits change, and keeps its items alive.
  std::shared_ptr<const std::vector<Entry>> Snapshot() const;

 private:
  using Position = std::list<Entry>::iterator;
  Position Insert(Position before, const Entry& item);
  void Forget(Position position);
  // Keys rise along the list, so the first of several entries is found without a walk.
  std::uint64_t KeyOf(Position position) const { return keys_.at(&*position); }
  void Renumber();

  std::list<Entry> entries_;
  // Each entry's key, by the entry's node; spaced, so an insert mostly fits between two.
  std::unordered_map<const Entry*, std::uint64_t> keys_;
  // Where each held item stands; an item is normally held once.
  std::unordered_map<const znItem*, std::vector<Position>> where_;
  // Empty until asked for after a change.
  mutable std::shared_ptr<const std::vector<Entry>> snapshot_;
};
