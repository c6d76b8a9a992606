// The drawing order of a figure's items.
#include "document/model/znDocDrawOrderList.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <unordered_set>

#include "engine/core/QuirelleAssert.h"

// Keeps the drawing order in a linked list, bottom first, with two indexes beside it: one from an
// item to its positions, one from each node to a key that rises along the list. Comparing keys
// tells which of two positions comes first without a walk. Insert and Forget change the list and
// both indexes together, and the moves are built from them. Snapshot hands out a cached copy that
// changes to the list discard.
znDocDrawOrderList::~znDocDrawOrderList() = default;

namespace {

// A gap this wide takes 32 insertions in a row before the same node, halving each time, before the
// keys must be renumbered.
constexpr std::uint64_t kKeySpacing = std::uint64_t(1) << 32;

}  // namespace

void znDocDrawOrderList::Renumber() {
  std::uint64_t key = 0;
  // The first key is one full spacing, not zero, which leaves room to insert at the bottom.
  for (const Entry& entry : entries_) keys_[&entry] = key += kKeySpacing;
}

znDocDrawOrderList::Position znDocDrawOrderList::Insert(Position before, const Entry& item) {
  snapshot_.reset();
  const Position position = entries_.insert(before, item);
  // A null entry gets a key but no place in the item index.
  if (item) where_[item.get()].push_back(position);
  const std::uint64_t low = position == entries_.begin() ? 0 : KeyOf(std::prev(position));
  if (before == entries_.end()) {
    keys_[&*position] = low + kKeySpacing;
  } else if (const std::uint64_t high = KeyOf(before); high - low >= 2) {
    // Keys 4 and 10 give 7. A difference of at least 2 guarantees a whole number strictly between;
    // 4 and 5 leave none, so everything is renumbered, the new node included.
    keys_[&*position] = low + (high - low) / 2;
  } else {
    Renumber();
  }
  QUIRELLE_ASSERT(keys_.size() == entries_.size());
  return position;
}

void znDocDrawOrderList::Forget(Position position) {
  // Releases only this list's reference; a reader still holding the old snapshot keeps it
  // unchanged.
  snapshot_.reset();
  if (const znItem* item = position->get()) {
    auto found = where_.find(item);
    QUIRELLE_ASSERT(found != where_.end());
    auto& positions = found->second;
    positions.erase(std::find(positions.begin(), positions.end(), position));
    if (positions.empty()) where_.erase(found);
  }
  // The key is filed under the entry's address, so it goes before the node is destroyed.
  keys_.erase(&*position);
  entries_.erase(position);
}

std::shared_ptr<const std::vector<znDocDrawOrderList::Entry>> znDocDrawOrderList::Snapshot() const {
  if (!snapshot_)
    snapshot_ = std::make_shared<const std::vector<Entry>>(entries_.begin(), entries_.end());
  QUIRELLE_ASSERT(snapshot_->size() == entries_.size());
  return snapshot_;
}

void znDocDrawOrderList::Append(const Entry& item) {
  Insert(entries_.end(), item);
}

bool znDocDrawOrderList::InsertBefore(const Entry& item, const znItem* anchor) {
  const auto found = where_.find(anchor);
  if (!anchor || found == where_.end()) {
    Append(item);
    return false;
  }
  // The first entry of the anchor in drawing order.
  Position first = found->second.front();
  // Positions are stored in the order they were added, which need not be the drawing order, so the
  // keys decide.
  for (Position p : found->second)
    if (KeyOf(p) < KeyOf(first)) first = p;
  Insert(first, item);
  return true;
}

bool znDocDrawOrderList::InsertBeforeAny(const Entry& item,
                                         const std::vector<const znItem*>& anchors) {
  // The first entry of any anchor held, by the keys.
  std::optional<Position> first;
  for (const znItem* anchor : anchors) {
    const auto found = anchor ? where_.find(anchor) : where_.end();
    if (found == where_.end()) continue;
    for (Position p : found->second)
      if (!first || KeyOf(p) < KeyOf(*first)) first = p;
  }
  if (!first) {
    Append(item);
    return false;
  }
  Insert(*first, item);
  return true;
}

bool znDocDrawOrderList::Remove(const znItem* item) {
  const auto found = where_.find(item);
  if (!item || found == where_.end()) return true;
  // A copy, because Forget shrinks the indexed vector and drops it with the last position.
  const std::vector<Position> positions = found->second;
  for (Position p : positions) Forget(p);
  return true;
}

void znDocDrawOrderList::Clear() {
  snapshot_.reset();
  where_.clear();
  keys_.clear();
  entries_.clear();
}

void znDocDrawOrderList::MoveToFront(const znItem* item) {
  const auto found = where_.find(item);
  if (found == where_.end()) return;
  // Copied before Remove destroys the node. An item held several times ends up with one entry.
  const Entry held = *found->second.front();
  Remove(item);
  Append(held);
}

void znDocDrawOrderList::MoveToBack(const znItem* item) {
  const auto found = where_.find(item);
  if (found == where_.end()) return;
  const Entry held = *found->second.front();
  Remove(item);
  Insert(entries_.begin(), held);
}

void znDocDrawOrderList::MoveBy(const znItem* item, int steps) {
  const auto found = where_.find(item);
  if (found == where_.end()) return;
  const std::vector<Position> positions = found->second;
  for (Position p : positions) {
    const Entry held = *p;
    // Inserting before the next node would restore the old place, so steps count from there. In A
    // B C, moving A by 1 walks from B to C and gives B A C.
    Position walk = std::next(p);
    Forget(p);
    for (int i = 0; i < steps; ++i) {
      QUIRELLE_ASSERT(walk != entries_.end());
      ++walk;
    }
    for (int i = 0; i > steps; --i) {
      QUIRELLE_ASSERT(walk != entries_.begin());
      --walk;
    }
    Insert(walk, held);
  }
}

void znDocDrawOrderList::Arrange(const std::vector<znItemHandle>& items, int mode) {
  if (mode < 0 || mode > 3) return;
  snapshot_.reset();
  std::unordered_set<const znItem*> given;
  // Gone items, items not in the list and repeats drop out here.
  for (const znItemHandle& handle : items)
    if (const auto item = handle.lock(); item && Contains(item.get())) given.insert(item.get());
  // The given items in drawing order, bottom first; one item needs no walk of the order, so an
  // add that brings its new points forward costs the same in any figure.
  std::vector<const znItem*> moved;
  if (given.size() == 1)
    moved.push_back(*given.begin());
  else
    for (const Entry& entry : entries_)
      if (entry && given.erase(entry.get())) moved.push_back(entry.get());
  // Order matters when neighbours move. Raising A and B in A B C by one takes B first, giving C A
  // B; taking A first would end at A B C again.
  if (mode == 1 || mode == 2) std::reverse(moved.begin(), moved.end());
  // Sentinels hold no item, so a one-step walk never leaves the list.
  const Position back = Insert(entries_.end(), nullptr);
  const Position front = Insert(entries_.begin(), nullptr);
  for (const znItem* item : moved) {
    switch (mode) {
      case 0: MoveToFront(item); break;
      case 1: MoveBy(item, 1); break;
      case 2: MoveToBack(item); break;
      default: MoveBy(item, -1); break;
    }
  }
  // Moved items may have passed the sentinels, so these are removed by position, not as the ends
  // of the list.
  Forget(back);
  Forget(front);
}

void znDocDrawOrderList::Sort(const std::unordered_map<const znItem*, std::int64_t>& indexes) {
  snapshot_.reset();
  std::vector<std::pair<std::int64_t, Position>> keyed;
  keyed.reserve(entries_.size());
  for (Position p = entries_.begin(); p != entries_.end(); ++p) {
    const auto found = indexes.find(p->get());
    // An entry without an index sorts as 0: indexes 5, none, 3 come out as none, 3, 5. The stable
    // sort keeps equal ones in their present order.
    keyed.emplace_back(found == indexes.end() ? 0 : found->second, p);
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // Moving the nodes keeps every position the index holds.
  for (const auto& [index, position] : keyed) entries_.splice(entries_.end(), entries_, position);
  // Splicing changes the order but not the keys, which must rise along the list again.
  Renumber();
}
