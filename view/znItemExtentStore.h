// The shapes each item drew at the view's last paint, per clickable part, which picking and
// rectangle queries read instead of recomputing any geometry.
#pragma once

#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

#include <wx/gdicmn.h>

#include "document/items/znItemVisitor.h"
#include "engine/core/SpareNodes.h"
#include "render/drawing/tqExtentRecorder.h"
#include "view/znPickedItem.h"

class znItem;

class znItemExtentStore {
 public:
  // What a pick reads of every entry near it comes first, so that it shares a cache line.
  // Filing an entry again in its place sets every field (Enter's fill and refill).
  struct Entry {
    wxRect bounds;  // of every shape, so queries skip the entry without looking at its shapes
    std::uint64_t order = 0;  // of filing since the clear: the paint files bottom first
    // No pick ranks the item lower (the renderer's PickRankFloor at filing; 0 when not known).
    int rankFloor = 0;
    // The item's class code at filing, which the closest picker's order reads.
    int itemClass = 0;
    // The selection serial at which the pickers last asked whether any key of the item draws a
    // highlight, and the answer: while the serial stays there no item can have gained one, so
    // a box the shapes miss cannot hit the item (kNotAsked: never asked).
    mutable std::uint64_t highlightAskedAt = kNotAsked;
    mutable bool highlightless = false;
    // The document's GetChanges when the pickers last found the item held there.
    mutable std::uint64_t heldAt = kNotAsked;
    // The store's clear count when filed: an entry of an earlier one is kept in place for the
    // item's next filing and is no entry to any query.
    std::uint64_t generation = 0;
    znItemHandle item;
    tqExtentRecorder shapes;
    static constexpr std::uint64_t kNotAsked = ~std::uint64_t{0};
  };
  // An entry EntriesNear found, and whether some shape of it hits the inner box.
  struct NearEntry {
    const Entry* entry;
    bool hitsBox;
    bool operator==(const NearEntry& other) const {
      return entry == other.entry && hitsBox == other.hitsBox;
    }
  };

  // Files the item's recording with the lowest rank a pick can give it; an item that already has
  // an entry keeps it, and a gone item files nothing.
  void Add(const znItemHandle& item, const tqExtentRecorder& recorder, int rankFloor = 0);
  // Add without a copy: the entry takes the recording's shapes and leaves the recorder off,
  // holding storage of an earlier entry that its next Start empties (a paint's drawing context).
  // An item that already has an entry leaves the recorder as it was.
  void Take(const znItemHandle& item, tqExtentRecorder& recorder, int rankFloor = 0);
  // Copies the item's recording into the recorder; false when the item is gone or has none.
  bool Get(const znItemHandle& item, tqExtentRecorder& recorder) const;
  // The item's entry, or null; valid until the store next changes.
  const Entry* Find(const znItemHandle& item) const;
  // The entry handed over when it is the item's (a walk over entries has it), else Find's.
  const Entry* Find(const znItemHandle& item, const Entry* handed) const;
  // The entry takes the place in the filing order; nothing without an entry.
  void SetOrder(const znItemHandle& item, std::uint64_t order);
  // How many entries went (0 or 1).
  int Remove(const znItemHandle& item);
  // Empties the store for queries; each entry's node and storage wait in place for its item's
  // next filing (a paint files about the same items as the one before).
  void Clear();

  // Every key whose shapes touch the rectangle, filled areas included.
  std::list<znPickedItem> ItemsTouching(const wxRect& r) const;
  // Every key whose shapes lie wholly inside the rectangle.
  std::list<znPickedItem> ItemsInside(const wxRect& r) const;
  // The entries whose bounds meet the rectangle, in their filing order or the reverse.
  std::vector<const Entry*> EntriesMeeting(const wxRect& r, bool lastFiledFirst) const;
  // Of those, the entries some shape of which the rectangle hits (HitAny), in the same order.
  std::vector<const Entry*> EntriesHit(const wxRect& r, bool lastFiledFirst) const;
  // EntriesHit(r), each entry marked with whether some shape of it hits the box (HitAny), which
  // lies inside r; none is marked without a box. With outlines a filled shape marks only by its
  // outline, as HitKeyOutline tests each key, unless the entry files key -1.
  std::vector<NearEntry> EntriesNear(const wxRect& r, const wxRect* box, bool lastFiledFirst,
                                     bool outlines = false) const;
  // Mode 1 asks for the items inside, any other mode for those touching.
  std::list<znPickedItem> FindItems(const wxRect& r, int mode) const;

  // The union of every entry's bounds since the last clear; all zero when none.
  const wxRect& GetTotal() const { return total_; }
  // The widest highlight of any display category: how far outside its recorded shapes an item
  // can still be picked.
  static int WidestHighlight();
  // Whether the entry's shapes may meet the rectangle (edges that only touch count).
  static bool MayMeet(const Entry& entry, const wxRect& r);
  std::size_t GetCount() const { return live_; }

  // The side of the grid's square cells, in device pixels.
  static constexpr int kCellSize = 64;
  // The side of the cells that file the shapes' hit boxes.
  static constexpr int kPieceCellSize = 32;

 private:
  // The entries filed under every grid cell their bounds cover, so that a query looks only at
  // the cells it meets. A copy's entries live elsewhere, so a copied grid is built again when
  // first asked, as it is after a removal.
  // One hit box of one of an entry's shapes (tqShapeSet::Shape::AddHitBoxes).
  struct Piece {
    wxRect box;
    const Entry* entry;
    const tqShapeSet::Shape* shape;
    // The shape's own test as numbers, when it has one, so that a query reads only the cell.
    tqShapeSet::PlainHit plain;
    bool hasPlain;
    // The entry files key -1, whose outline test reads every shape of the entry whole.
    bool readWhole;
    // The box's place among its shape's (Shape::HitPiece): a curve's piece tests its own run.
    std::uint32_t index;
    bool Hit(const wxRect& r, bool outlineOnly) const {
      return hasPlain ? plain.Hit(r, outlineOnly) : shape->HitPiece(r, outlineOnly, index);
    }
  };
  struct Grid {
    Grid() = default;
    Grid(const Grid&) : valid(false) {}
    Grid(Grid&& other) noexcept : valid(false) { other.Invalidate(); }
    Grid& operator=(const Grid&);
    Grid& operator=(Grid&& other) noexcept;
    ~Grid() = default;
    void Invalidate();
    std::unordered_map<std::uint64_t, std::vector<const Entry*>> cells;
    // Bounds over more cells than a query would look at: every query tests these.
    std::vector<const Entry*> wide;
    // The entries' hit boxes under every piece cell each covers; long strokes and curves meet
    // far fewer cells this way than their bounds do, so a query looks at nearly only the
    // strokes near it.
    std::unordered_map<std::uint64_t, std::vector<Piece>> pieces;
    std::vector<Piece> widePieces;
    bool valid = true;
  };
  // Add's and Take's filing; record puts the recording into the entry's shapes.
  template <class Record>
  void Enter(const znItemHandle& item, int rankFloor, Record record);
  void File(const Entry& entry) const;
  void Unfile(const Entry& entry);
  const Grid& CurrentGrid() const;
  bool Live(const Entry& entry) const { return entry.generation == generation_; }
  // Drops the entries no filing took since the clear before last, into the spare nodes.
  void DropStale();

  using Entries = std::unordered_map<const znItem*, Entry>;
  // Dropped entries, whose storage the next new items filed take; a copy of the store starts
  // without.
  using Spare = SpareNodes<Entries::node_type>;

  wxRect total_;
  // Keyed by the item object's address while it lives; a gone item's entry waits for a clear.
  Entries entries_;
  Spare spare_;
  // The clears so far, from 1; and the entries filed since the last (the rest are kept).
  std::uint64_t generation_ = 1;
  std::size_t live_ = 0;
  std::uint64_t nextOrder_ = 0;
  mutable Grid grid_;
};
