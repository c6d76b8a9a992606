// The view's store of the shapes each item drew at the last paint.
#include "view/znItemExtentStore.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "document/items/znDisplayProperties.h"
#include "document/items/znItem.h"
#include "engine/core/QuirelleAssert.h"
#include "toolkit/wxRectEx.h"

namespace znItemExtentStore_cpp {

// Edges that meet count, and a rectangle of no size is its corner point: the shapes' own tests
// decide, so this only has to keep every entry that might hit.
bool MayMeet(const wxRect& a, const wxRect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
         b.y <= a.y + a.height;
}

// Bounds covering more cells than this are kept out of the cells and tested by every query.
constexpr long long kMostCells = 256;

// The cells from the one holding the left (top) edge to the one holding the right (bottom) edge,
// both included, so two ranges share a cell whenever MayMeet holds.
struct CellRange {
  CellRange(const wxRect& r, int size)
      : x0(Floor(r.x, size)),
        y0(Floor(r.y, size)),
        x1(Floor(r.x + r.width, size)),
        y1(Floor(r.y + r.height, size)) {}
  static int Floor(int v, int size) { return v >= 0 ? v / size : -((-v + size - 1) / size); }
  long long Count() const {
    if (x1 < x0 || y1 < y0) return -1;
    return (static_cast<long long>(x1) - x0 + 1) * (static_cast<long long>(y1) - y0 + 1);
  }
  bool Beyond(long long most) const {
    const long long count = Count();
    return count < 0 || count > most;
  }
  static std::uint64_t Key(int x, int y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
           static_cast<std::uint32_t>(y);
  }
  int x0, y0, x1, y1;
};

// Filing order, the last filed first when asked; each entry once.
void SortUnique(std::vector<const znItemExtentStore::Entry*>& found, bool lastFiledFirst) {
  std::sort(found.begin(), found.end(),
            [lastFiledFirst](const znItemExtentStore::Entry* a, const znItemExtentStore::Entry* b) {
              if (a->order != b->order)
                return lastFiledFirst ? a->order > b->order : a->order < b->order;
              return a < b;
            });
  found.erase(std::unique(found.begin(), found.end()), found.end());
}

// The same for entries found with a mark: an entry found in several cells is marked when any
// of its finds is.
void SortUnique(std::vector<znItemExtentStore::NearEntry>& found, bool lastFiledFirst) {
  using Near = znItemExtentStore::NearEntry;
  std::sort(found.begin(), found.end(), [lastFiledFirst](const Near& a, const Near& b) {
    if (a.entry->order != b.entry->order)
      return lastFiledFirst ? a.entry->order > b.entry->order : a.entry->order < b.entry->order;
    return a.entry < b.entry;
  });
  std::size_t kept = 0;
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (kept > 0 && found[kept - 1].entry == found[i].entry) {
      found[kept - 1].hitsBox = found[kept - 1].hitsBox || found[i].hitsBox;
      continue;
    }
    found[kept++] = found[i];
  }
  found.resize(kept);
}

// One hit box of a shape, with the shape and the box's place among the shape's boxes.
struct HitBox {
  wxRect box;
  const tqShapeSet::Shape* shape;
  std::size_t index;
};

// The hit boxes of every shape the entry filed.
std::vector<HitBox> HitBoxesOf(const znItemExtentStore::Entry& entry) {
  std::vector<HitBox> found;
  std::vector<wxRect> boxes;
  for (const auto& [key, set] : entry.shapes.GetFiled())
    for (std::size_t i = 0; i < set.GetCount(); ++i) {
      boxes.clear();
      set[i].AddHitBoxes(boxes);
      for (std::size_t b = 0; b < boxes.size(); ++b) found.push_back({boxes[b], &set[i], b});
    }
  return found;
}

// Whether the outline test of some key reads every shape whole: HitKeyOutline of key -1 is
// HitAny.
bool ReadsWhole(const tqExtentRecorder& shapes) {
  return shapes.GetFiled().count(-1) != 0;
}

// Whether some shape of the recording hits the box, only by their outlines when asked and the
// recording has no key -1.
bool ShapesHit(const tqExtentRecorder& shapes, const wxRect& box, bool outlines) {
  const bool outlineOnly = outlines && !ReadsWhole(shapes);
  for (const auto& [key, set] : shapes.GetFiled())
    if (set.Hit(box, outlineOnly)) return true;
  return false;
}

}  // namespace znItemExtentStore_cpp

void znItemExtentStore::Grid::Invalidate() {
  cells.clear();
  wide.clear();
  pieces.clear();
  widePieces.clear();
  valid = false;
}

znItemExtentStore::Grid& znItemExtentStore::Grid::operator=(const Grid&) {
  Invalidate();
  return *this;
}

// The moved entries keep their addresses but not their store: both grids are built again.
znItemExtentStore::Grid& znItemExtentStore::Grid::operator=(Grid&& other) noexcept {
  Invalidate();
  other.Invalidate();
  return *this;
}

void znItemExtentStore::File(const Entry& entry) const {
  const znItemExtentStore_cpp::CellRange range(entry.bounds, kCellSize);
  const long long count = range.Count();
  // A negative size meets by the edge test alone, so it cannot be placed in cells.
  if (count < 0 || count > znItemExtentStore_cpp::kMostCells) {
    grid_.wide.push_back(&entry);
  } else {
    for (int x = range.x0; x <= range.x1; ++x)
      for (int y = range.y0; y <= range.y1; ++y)
        grid_.cells[znItemExtentStore_cpp::CellRange::Key(x, y)].push_back(&entry);
  }
  const bool readWhole = znItemExtentStore_cpp::ReadsWhole(entry.shapes);
  for (const auto& [box, shape, index] : znItemExtentStore_cpp::HitBoxesOf(entry)) {
    Piece piece{box, &entry, shape, {}, false, readWhole, static_cast<std::uint32_t>(index)};
    piece.hasPlain = shape->GetPlainHit(piece.plain);
    const znItemExtentStore_cpp::CellRange cells(box, kPieceCellSize);
    if (cells.Beyond(znItemExtentStore_cpp::kMostCells)) {
      grid_.widePieces.push_back(piece);
      continue;
    }
    for (int x = cells.x0; x <= cells.x1; ++x)
      for (int y = cells.y0; y <= cells.y1; ++y)
        grid_.pieces[znItemExtentStore_cpp::CellRange::Key(x, y)].push_back(piece);
  }
}

void znItemExtentStore::Unfile(const Entry& entry) {
  if (!grid_.valid) return;
  const auto drop = [&entry](std::vector<const Entry*>& filed) {
    filed.erase(std::remove(filed.begin(), filed.end(), &entry), filed.end());
  };
  const auto dropPieces = [&entry](std::vector<Piece>& filed) {
    filed.erase(std::remove_if(filed.begin(), filed.end(),
                               [&entry](const Piece& piece) { return piece.entry == &entry; }),
                filed.end());
  };
  const znItemExtentStore_cpp::CellRange range(entry.bounds, kCellSize);
  if (range.Beyond(znItemExtentStore_cpp::kMostCells)) {
    drop(grid_.wide);
  } else {
    for (int x = range.x0; x <= range.x1; ++x)
      for (int y = range.y0; y <= range.y1; ++y) {
        const auto cell = grid_.cells.find(znItemExtentStore_cpp::CellRange::Key(x, y));
        if (cell != grid_.cells.end()) drop(cell->second);
      }
  }
  // The shapes are those filed, so their boxes fall in the same cells again.
  for (const auto& [box, shape, index] : znItemExtentStore_cpp::HitBoxesOf(entry)) {
    const znItemExtentStore_cpp::CellRange cells(box, kPieceCellSize);
    if (cells.Beyond(znItemExtentStore_cpp::kMostCells)) {
      dropPieces(grid_.widePieces);
      continue;
    }
    for (int x = cells.x0; x <= cells.x1; ++x)
      for (int y = cells.y0; y <= cells.y1; ++y) {
        const auto cell = grid_.pieces.find(znItemExtentStore_cpp::CellRange::Key(x, y));
        if (cell != grid_.pieces.end()) dropPieces(cell->second);
      }
  }
}

const znItemExtentStore::Grid& znItemExtentStore::CurrentGrid() const {
  if (!grid_.valid) {
    grid_.Invalidate();
    for (const auto& [address, entry] : entries_)
      if (Live(entry)) File(entry);
    grid_.valid = true;
  }
  return grid_;
}

template <class Record>
void znItemExtentStore::Enter(const znItemHandle& item, int rankFloor, Record record) {
  const std::shared_ptr<znItem> locked = item.lock();
  if (!locked) return;
  const auto fill = [&](Entry& entry) {
    entry.generation = generation_;
    ++live_;
    entry.bounds = entry.shapes.GetBounds();
    entry.order = nextOrder_++;
    entry.rankFloor = rankFloor;
    entry.itemClass = static_cast<int>(locked->GetItemClass());
    entry.item = item;
    wxRectEx total(total_);
    total.UnionWith(entry.bounds);
    total_ = total;
  };
  // A new entry's state, in the storage of the old one's shapes; fill sets the other fields.
  const auto refill = [&](Entry& entry) {
    entry.highlightAskedAt = Entry::kNotAsked;
    entry.highlightless = false;
    entry.heldAt = Entry::kNotAsked;
    record(entry.shapes);
    fill(entry);
  };
  const Entry* added = nullptr;
  const auto old = entries_.find(locked.get());
  if (old != entries_.end()) {
    Entry& entry = old->second;
    if (Live(entry)) {
      // A gone item's entry under a reused address belongs to no one.
      if (entry.item.lock() == locked) return;
      Unfile(entry);
      --live_;
    }
    // The entry an earlier paint filed, or the gone item's, is filed again where it is.
    refill(entry);
    added = &entry;
  } else if (spare_.nodes.empty()) {
    Entry entry;
    record(entry.shapes);
    fill(entry);
    added = &entries_.emplace(locked.get(), std::move(entry)).first->second;
  } else {
    Entries::node_type node = std::move(spare_.nodes.back());
    spare_.nodes.pop_back();
    node.key() = locked.get();
    refill(node.mapped());
    added = &entries_.insert(std::move(node)).position->second;
  }
  const Entry& filed = *added;
  // An invalid grid is built whole when next asked.
  if (grid_.valid) File(filed);
}

void znItemExtentStore::Add(const znItemHandle& item, const tqExtentRecorder& recorder,
                            int rankFloor) {
  // The shapes hold an old entry's storage when the store has one spare.
  Enter(item, rankFloor, [&recorder](tqExtentRecorder& shapes) { shapes.CopyFrom(recorder); });
}

void znItemExtentStore::Take(const znItemHandle& item, tqExtentRecorder& recorder, int rankFloor) {
  Enter(item, rankFloor, [&recorder](tqExtentRecorder& shapes) {
    std::swap(shapes, recorder);
    // An entry filed while its recorder was on would leave this one recording.
    if (recorder.IsOn()) recorder.Stop();
  });
}

const znItemExtentStore::Entry* znItemExtentStore::Find(const znItemHandle& item) const {
  const std::shared_ptr<znItem> locked = item.lock();
  if (!locked) return nullptr;
  const auto found = entries_.find(locked.get());
  // The entry's item is the same object when it shares the handle's owner.
  if (found == entries_.end() || !Live(found->second) || found->second.item.owner_before(item) ||
      item.owner_before(found->second.item))
    return nullptr;
  return &found->second;
}

const znItemExtentStore::Entry* znItemExtentStore::Find(const znItemHandle& item,
                                                        const Entry* handed) const {
  if (handed && Live(*handed) && !handed->item.owner_before(item) &&
      !item.owner_before(handed->item))
    return handed;
  return Find(item);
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
  if (found != entries_.end() && Live(found->second) && found->second.item.lock() == locked)
    found->second.order = order;
}

int znItemExtentStore::Remove(const znItemHandle& item) {
  const std::shared_ptr<znItem> locked = item.lock();
  const auto found = entries_.find(locked.get());
  if (found == entries_.end() || !Live(found->second) || found->second.item.lock() != locked)
    return 0;
  Unfile(found->second);
  entries_.erase(found);
  --live_;
  return 1;
}

void znItemExtentStore::DropStale() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (Live(it->second)) {
      ++it;
      continue;
    }
    const auto next = std::next(it);
    spare_.nodes.push_back(entries_.extract(it));
    spare_.nodes.back().mapped().item.reset();
    it = next;
  }
}

void znItemExtentStore::Clear() {
  QUIRELLE_ASSERT(live_ <= entries_.size());
  // Entries that no paint filed again (hidden or gone items) are dropped once they outnumber
  // the filed ones, so the kept ones stay within the store's size.
  if (entries_.size() - live_ > live_) DropStale();
  ++generation_;
  live_ = 0;
  // The next paint's entries are filed in the grid only if a query comes: a drag's frames
  // paint without picking.
  grid_.Invalidate();
  total_ = wxRect();
  nextOrder_ = 0;
}

std::vector<const znItemExtentStore::Entry*> znItemExtentStore::EntriesMeeting(
    const wxRect& r, bool lastFiledFirst) const {
  std::vector<const Entry*> found;
  const znItemExtentStore_cpp::CellRange range(r, kCellSize);
  const long long cells = range.Count();
  if (cells < 0 || cells > znItemExtentStore_cpp::kMostCells ||
      static_cast<std::size_t>(cells) > entries_.size()) {
    // A query over more cells than there are entries is cheaper as a walk.
    for (const auto& [address, entry] : entries_)
      if (Live(entry) && znItemExtentStore_cpp::MayMeet(entry.bounds, r)) found.push_back(&entry);
  } else {
    const Grid& grid = CurrentGrid();
    for (const Entry* entry : grid.wide)
      if (znItemExtentStore_cpp::MayMeet(entry->bounds, r)) found.push_back(entry);
    for (int x = range.x0; x <= range.x1; ++x)
      for (int y = range.y0; y <= range.y1; ++y) {
        const auto cell = grid.cells.find(znItemExtentStore_cpp::CellRange::Key(x, y));
        if (cell == grid.cells.end()) continue;
        for (const Entry* entry : cell->second)
          if (znItemExtentStore_cpp::MayMeet(entry->bounds, r)) found.push_back(entry);
      }
  }
  // An entry over several cells is found once per cell: equal entries sort next to each other.
  znItemExtentStore_cpp::SortUnique(found, lastFiledFirst);
  return found;
}

std::vector<znItemExtentStore::NearEntry> znItemExtentStore::EntriesNear(const wxRect& r,
                                                                         const wxRect* box,
                                                                         bool lastFiledFirst,
                                                                         bool outlines) const {
  std::vector<NearEntry> found;
  const znItemExtentStore_cpp::CellRange range(r, kPieceCellSize);
  const long long cells = range.Count();
  if (range.Beyond(znItemExtentStore_cpp::kMostCells) ||
      static_cast<std::size_t>(cells) > entries_.size()) {
    for (const auto& [address, entry] : entries_)
      if (Live(entry) && znItemExtentStore_cpp::MayMeet(entry.bounds, r) && entry.shapes.HitAny(r))
        found.push_back(
            {&entry, box && znItemExtentStore_cpp::ShapesHit(entry.shapes, *box, outlines)});
    znItemExtentStore_cpp::SortUnique(found, lastFiledFirst);
    return found;
  }
  // A shape the rectangle hits has a hit box meeting it, so testing the shapes of the boxes met
  // answers HitAny without reaching the other shapes. The bounds decide as for a walk.
  const auto hitsBox = [box, outlines](const Piece& piece) {
    return box && znItemExtentStore_cpp::MayMeet(piece.box, *box) &&
           piece.Hit(*box, outlines && !piece.readWhole);
  };
  const auto take = [&r, &found, &hitsBox](const Piece& piece) {
    // An entry's pieces lie next to each other in a cell: one found needs no second look but
    // for the box, which only a shape that r hits can meet.
    if (!found.empty() && found.back().entry == piece.entry) {
      if (!found.back().hitsBox && hitsBox(piece)) found.back().hitsBox = true;
      return;
    }
    if (znItemExtentStore_cpp::MayMeet(piece.box, r) && piece.Hit(r, false) &&
        znItemExtentStore_cpp::MayMeet(piece.entry->bounds, r))
      found.push_back({piece.entry, hitsBox(piece)});
  };
  const Grid& grid = CurrentGrid();
  for (const Piece& piece : grid.widePieces) take(piece);
  for (int x = range.x0; x <= range.x1; ++x)
    for (int y = range.y0; y <= range.y1; ++y) {
      const auto cell = grid.pieces.find(znItemExtentStore_cpp::CellRange::Key(x, y));
      if (cell == grid.pieces.end()) continue;
      for (const Piece& piece : cell->second) take(piece);
    }
  znItemExtentStore_cpp::SortUnique(found, lastFiledFirst);
  return found;
}

std::vector<const znItemExtentStore::Entry*> znItemExtentStore::EntriesHit(
    const wxRect& r, bool lastFiledFirst) const {
  std::vector<const Entry*> found;
  for (const NearEntry& near : EntriesNear(r, nullptr, lastFiledFirst)) found.push_back(near.entry);
  return found;
}

std::list<znPickedItem> znItemExtentStore::ItemsTouching(const wxRect& r) const {
  std::list<znPickedItem> found;
  // A key hit is a hit of the entry's shapes.
  for (const Entry* entry : EntriesHit(r, false)) {
    if (entry->item.expired()) continue;
    for (const int key : entry->shapes.GetKeys())
      if (entry->shapes.HitKey(r, key)) found.push_back({entry->item, key});
  }
  return found;
}

std::list<znPickedItem> znItemExtentStore::ItemsInside(const wxRect& r) const {
  std::list<znPickedItem> found;
  for (const Entry* entry : EntriesMeeting(r, false)) {
    if (entry->item.expired()) continue;
    for (const int key : entry->shapes.GetKeys()) {
      const wxRect bounds = entry->shapes.GetKeyBounds(key);
      // A key that drew nothing visible has no place, so it lies inside no rectangle.
      if (!bounds.IsEmpty() && r.Contains(bounds.GetTopLeft()) &&
          r.Contains(bounds.GetBottomRight()))
        found.push_back({entry->item, key});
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
