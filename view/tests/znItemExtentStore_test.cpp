// The view's store of recorded shapes: insert-only entries, clearing, gone items and the two
// rectangle queries against a brute-force walk over every key.
#include "view/znItemExtentStore.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "document/items/znPoint.h"

namespace {

std::shared_ptr<znItem> MakeItem() {
  return std::make_shared<znPoint>(gobject_ptr());
}

// Key 0 a horizontal segment, key 1 a filled square, both at the offset.
tqExtentRecorder TwoKeys(int dx, int dy) {
  tqExtentRecorder recorder;
  recorder.Start(0);
  recorder.AddSegment(dx, dy, dx + 40, dy, 1);
  recorder.SetCurrentKey(1);
  recorder.AddRect(wxRect(dx + 50, dy - 5, 10, 10));
  recorder.Stop();
  return recorder;
}

// The entries of the items that keep says to keep, found one by one and sorted by filing
// order: what the store's indexed queries must give.
template <class Items, class Keep>
std::vector<const znItemExtentStore::Entry*> WalkInFilingOrder(const znItemExtentStore& s,
                                                               const Items& items, bool lastFirst,
                                                               Keep keep) {
  std::vector<const znItemExtentStore::Entry*> walk;
  for (const auto& item : items)
    if (const znItemExtentStore::Entry* entry = s.Find(item))
      if (keep(*entry)) walk.push_back(entry);
  std::sort(walk.begin(), walk.end(), [lastFirst](const auto* a, const auto* b) {
    return lastFirst ? a->order > b->order : a->order < b->order;
  });
  return walk;
}

// Files generated recordings and checks the store at each stage of one run of edits: filed,
// after removals and moved orders, a copy and its original after further removals, and after a
// clear. The check is given the store, every item made so far and the stage's name.
template <class MakeRecording, class Check>
void CheckThroughEdits(MakeRecording makeRecording, Check check) {
  std::vector<std::shared_ptr<znItem>> items;
  znItemExtentStore store;
  const auto add = [&](int count) {
    for (int i = 0; i < count; ++i) {
      items.push_back(MakeItem());
      store.Add(items.back(), makeRecording());
    }
  };
  add(400);
  check(store, items, "filed");
  for (std::size_t i = 0; i < items.size(); i += 3) store.Remove(items[i]);
  for (std::size_t i = 1; i < items.size(); i += 7) store.SetOrder(items[i], 10000 + i);
  add(100);
  check(store, items, "after removals");
  const znItemExtentStore copy = store;
  for (std::size_t i = 2; i < items.size(); i += 5) store.Remove(items[i]);
  check(copy, items, "copy");
  check(store, items, "original after the copy");
  store.Clear();
  add(50);
  check(store, items, "after the clear");
}

std::set<std::pair<const znItem*, int>> Keys(const std::list<znPickedItem>& picked) {
  std::set<std::pair<const znItem*, int>> keys;
  for (const auto& p : picked) keys.insert({p.item.lock().get(), p.key});
  return keys;
}

TEST(ItemExtentStore, KeepsTheFirstRecordingUntilRemovedOrCleared) {
  znItemExtentStore store;
  const auto item = MakeItem();
  store.Add(item, TwoKeys(0, 0));
  store.Add(item, TwoKeys(500, 500));
  tqExtentRecorder got;
  ASSERT_TRUE(store.Get(item, got));
  EXPECT_EQ(got.GetBounds(), TwoKeys(0, 0).GetBounds());
  EXPECT_EQ(store.GetCount(), 1u);

  EXPECT_EQ(store.Remove(item), 1);
  EXPECT_EQ(store.Remove(item), 0);
  store.Add(item, TwoKeys(500, 500));
  ASSERT_TRUE(store.Get(item, got));
  EXPECT_EQ(got.GetBounds(), TwoKeys(500, 500).GetBounds());

  store.Clear();
  EXPECT_EQ(store.GetCount(), 0u);
  EXPECT_EQ(store.GetTotal(), wxRect());
  EXPECT_FALSE(store.Get(item, got));
  store.Add(item, tqExtentRecorder());
  EXPECT_EQ(store.GetTotal(), wxRect());
  EXPECT_TRUE(store.Get(item, got));
}

// Records `keys` keys (0 to keys - 1), `shapes` shapes each, about (x, y), as a drawing context
// records one item.
void RecordInto(tqExtentRecorder& recorder, int keys, int shapes, int x, int y) {
  recorder.Start(0);
  for (int key = 0; key < keys; ++key) {
    recorder.SetCurrentKey(key);
    for (int i = 0; i < shapes; ++i)
      if ((key + i) % 2)
        recorder.AddSegment(x + 9 * i, y + key, x + 9 * i + 30, y + 20 * key, 1 + i % 3);
      else
        recorder.AddSolidCircle(x + 7 * i, y + 11 * key, 3 + i, 1);
  }
  recorder.Stop();
}

tqExtentRecorder Recording(int keys, int shapes, int x, int y) {
  tqExtentRecorder recorder;
  RecordInto(recorder, keys, shapes, x, y);
  return recorder;
}

// What a store says of an entry, its shapes key by key included (with their addresses when
// asked).
std::string Described(const znItemExtentStore::Entry& entry, bool addresses = true) {
  std::ostringstream out;
  const wxRect& b = entry.bounds;
  out << b.x << "," << b.y << "," << b.width << "," << b.height << " order " << entry.order
      << " floor " << entry.rankFloor << " class " << entry.itemClass << " asked "
      << entry.highlightAskedAt << " " << entry.highlightless << " held " << entry.heldAt << " on "
      << entry.shapes.IsOn() << " key " << entry.shapes.GetCurrentKey() << " current "
      << entry.shapes.GetCurrent().GetCount();
  for (const auto& [key, set] : entry.shapes.GetFiled()) {
    const wxRect k = entry.shapes.GetKeyBounds(key);
    out << " | " << key << ": " << set.GetCount() << " in " << k.x << "," << k.y << "," << k.width
        << "," << k.height;
    if (addresses)
      for (std::size_t i = 0; i < set.GetCount(); ++i) out << " " << &set[i];
  }
  return out.str();
}

// A paint files again after a clear into what the last one filed: recordings of other keys,
// other shape counts and none at all, over entries the pickers had marked, must be filed as a
// new store files them.
TEST(ItemExtentStore, AStoreFilledAgainAfterAClearIsAFreshOne) {
  std::vector<std::shared_ptr<znItem>> items;
  for (int i = 0; i < 60; ++i) items.push_back(MakeItem());
  znItemExtentStore store;
  for (std::size_t i = 0; i < items.size(); ++i) {
    store.Add(items[i], Recording(1 + i % 4, 1 + i % 3, 10 * i, 5 * i), static_cast<int>(i % 5));
    const znItemExtentStore::Entry* entry = store.Find(items[i]);
    ASSERT_NE(entry, nullptr);
    entry->highlightAskedAt = i;
    entry->highlightless = true;
    entry->heldAt = 3 * i;
  }
  // More entries than before, then fewer, each paint's recordings unlike the last's.
  for (const int round : {1, 2, 3}) {
    const std::size_t count = round == 2 ? items.size() : items.size() / 2;
    const auto recordingOf = [&](std::size_t i) {
      if ((i + round) % 7 == 0) return tqExtentRecorder();
      return Recording(1 + (i + round) % 3, 1 + (i * round) % 4, 10 * i + round, 5 * i);
    };
    store.Clear();
    znItemExtentStore fresh;
    for (std::size_t i = 0; i < count; ++i) {
      const tqExtentRecorder recording = recordingOf(i);
      store.Add(items[i], recording, round);
      fresh.Add(items[i], recording, round);
    }
    EXPECT_EQ(store.GetCount(), fresh.GetCount());
    EXPECT_EQ(store.GetTotal(), fresh.GetTotal());
    for (std::size_t i = 0; i < items.size(); ++i) {
      const znItemExtentStore::Entry* got = store.Find(items[i]);
      const znItemExtentStore::Entry* want = fresh.Find(items[i]);
      ASSERT_EQ(got != nullptr, want != nullptr) << round << " " << i;
      if (!got) continue;
      // The shapes are shared with the recording copied: the same objects in both stores.
      EXPECT_EQ(Described(*got), Described(*want)) << round << " " << i;
      EXPECT_EQ(got->item.lock(), items[i]);
    }
    const wxRect everything(-100, -100, 2000, 2000);
    EXPECT_EQ(Keys(store.ItemsTouching(everything)), Keys(fresh.ItemsTouching(everything)));
    EXPECT_EQ(store.EntriesMeeting(wxRect(0, 0, 90, 90), false).size(),
              fresh.EntriesMeeting(wxRect(0, 0, 90, 90), false).size());
  }
}

// A paint's context records every item into one recorder, which the store takes instead of
// copying: through clears whose spare entries hand their storage to the recorder, each entry
// must be what a copy files, and the recorder must record the next item afresh.
TEST(ItemExtentStore, ATakenRecordingIsFiledAsACopyIs) {
  std::vector<std::shared_ptr<znItem>> items;
  for (int i = 0; i < 40; ++i) items.push_back(MakeItem());
  znItemExtentStore store;
  tqExtentRecorder paint;
  for (const int round : {1, 2, 3}) {
    const std::size_t count = round == 2 ? items.size() : items.size() / 2;
    store.Clear();
    znItemExtentStore copied;
    for (std::size_t i = 0; i < count; ++i) {
      const int keys = (i + round) % 5 == 0 ? 0 : 1 + static_cast<int>(i + round) % 3;
      const int shapes = 1 + static_cast<int>(i * round) % 4;
      const int x = static_cast<int>(10 * i) + round, y = static_cast<int>(5 * i);
      RecordInto(paint, keys, shapes, x, y);
      store.Take(items[i], paint, round);
      EXPECT_FALSE(paint.IsOn());
      copied.Add(items[i], Recording(keys, shapes, x, y), round);
      // An item filed already keeps its entry, and the recorder its recording.
      RecordInto(paint, 2, 2, 900, 900);
      store.Take(items[i], paint, round);
      EXPECT_EQ(paint.GetBounds(), Recording(2, 2, 900, 900).GetBounds());
    }
    ASSERT_EQ(store.GetCount(), copied.GetCount());
    EXPECT_EQ(store.GetTotal(), copied.GetTotal());
    for (std::size_t i = 0; i < count; ++i) {
      const znItemExtentStore::Entry* got = store.Find(items[i]);
      const znItemExtentStore::Entry* want = copied.Find(items[i]);
      ASSERT_TRUE(got && want) << round << " " << i;
      EXPECT_EQ(Described(*got, false), Described(*want, false)) << round << " " << i;
    }
    const wxRect everything(-100, -100, 2000, 2000);
    EXPECT_EQ(Keys(store.ItemsTouching(everything)), Keys(copied.ItemsTouching(everything)));
  }
}

// What the store's queries give over the whole window, each entry as Described says.
std::vector<std::string> Answers(const znItemExtentStore& s,
                                 const std::vector<std::shared_ptr<znItem>>& items) {
  std::vector<std::string> out;
  out.push_back(std::to_string(s.GetCount()));
  const wxRect t = s.GetTotal();
  out.push_back(std::to_string(t.x) + "," + std::to_string(t.y) + "," + std::to_string(t.width) +
                "," + std::to_string(t.height));
  for (const auto& item : items) {
    const znItemExtentStore::Entry* entry = s.Find(item);
    out.push_back(entry ? Described(*entry, false) : "none");
  }
  const wxRect box(40, 20, 90, 70);
  // Small rectangles go through the grid, the window through a walk over the entries.
  for (const wxRect& r : {wxRect(30, 10, 110, 90), wxRect(-100, -100, 2000, 2000)}) {
    for (const auto* entry : s.EntriesMeeting(r, true)) out.push_back(Described(*entry, false));
    for (const auto& near : s.EntriesNear(r, &box, false))
      out.push_back(Described(*near.entry, false) + (near.hitsBox ? " box" : ""));
    for (const auto& [item, key] : Keys(s.ItemsTouching(r))) {
      const auto at = std::find_if(items.begin(), items.end(),
                                   [item = item](const auto& i) { return i.get() == item; });
      out.push_back("touching " + std::to_string(at - items.begin()) + " " + std::to_string(key));
    }
    out.push_back("inside " + std::to_string(s.ItemsInside(r).size()));
  }
  return out;
}

// A clear keeps the entries in place for the next paint's filing: paint after paint, each
// filing some of the items (the rest hidden, some gone and others made where they lived),
// some rounds queried before their clear, the store must answer as a new one filed the same.
TEST(ItemExtentStore, EntriesKeptThroughClearsAreNoneUntilFiledAgain) {
  std::mt19937 random(2812);
  std::uniform_int_distribution<int> coin(0, 3), place(0, 500);
  std::vector<std::shared_ptr<znItem>> items;
  for (int i = 0; i < 80; ++i) items.push_back(MakeItem());
  znItemExtentStore store;
  tqExtentRecorder paint;
  for (int round = 0; round < 12; ++round) {
    // Some rounds file a few items only, so that the entries kept outnumber the filed.
    const int shown = round % 4 == 3 ? 0 : 2;
    if (round % 3 == 1) store.EntriesNear(wxRect(0, 0, 60, 60), nullptr, false);
    store.Clear();
    for (int i = 0; i < 6; ++i) items[static_cast<std::size_t>(coin(random) * 20 + i)] = MakeItem();
    znItemExtentStore fresh;
    std::vector<std::shared_ptr<znItem>> hidden;
    for (std::size_t i = 0; i < items.size(); ++i) {
      // A query in the middle of the filing builds the grid, which the rest are filed into.
      if (i == items.size() / 2 && round % 2 == 0)
        store.EntriesMeeting(wxRect(0, 0, 60, 60), false);
      if (coin(random) >= shown + 1) {
        hidden.push_back(items[i]);
        continue;
      }
      const int keys = 1 + coin(random) % 3, shapes = 1 + coin(random);
      const int x = place(random), y = place(random);
      RecordInto(paint, keys, shapes, x, y);
      store.Take(items[i], paint, round);
      fresh.Add(items[i], Recording(keys, shapes, x, y), round);
    }
    // An item not filed this round has no entry to remove or to move.
    for (const auto& item : hidden) {
      EXPECT_EQ(store.Remove(item), 0) << round;
      store.SetOrder(item, 5);
    }
    if (!hidden.empty() && round % 2) {
      store.Remove(items[0]);
      fresh.Remove(items[0]);
    }
    ASSERT_EQ(Answers(store, items), Answers(fresh, items)) << "round " << round;
  }
}

TEST(ItemExtentStore, TotalCoversEveryEntry) {
  znItemExtentStore store;
  const auto a = MakeItem(), b = MakeItem();
  store.Add(a, TwoKeys(0, 0));
  store.Add(b, TwoKeys(300, 200));
  const wxRect total = store.GetTotal();
  for (const auto& recorder : {TwoKeys(0, 0), TwoKeys(300, 200)}) {
    const wxRect bounds = recorder.GetBounds();
    EXPECT_TRUE(total.Contains(bounds)) << bounds.x << "," << bounds.y;
  }
  EXPECT_EQ(total.GetLeft(), TwoKeys(0, 0).GetBounds().GetLeft());
  EXPECT_EQ(total.GetBottom(), TwoKeys(300, 200).GetBounds().GetBottom());
}

TEST(ItemExtentStore, GoneItemsAreNeitherFiledNorFound) {
  znItemExtentStore store;
  auto item = MakeItem();
  store.Add(item, TwoKeys(0, 0));
  const znItemHandle handle = item;
  item.reset();
  tqExtentRecorder got;
  EXPECT_FALSE(store.Get(handle, got));
  EXPECT_TRUE(store.ItemsTouching(wxRect(-100, -100, 400, 400)).empty());
  EXPECT_TRUE(store.ItemsInside(wxRect(-100, -100, 400, 400)).empty());
  store.Add(handle, TwoKeys(0, 0));
  EXPECT_EQ(store.GetCount(), 1u);

  // A new item may live where the gone one did: it gets its own recording, not the stale one.
  for (int i = 0; i < 8; ++i) {
    const auto fresh = MakeItem();
    EXPECT_FALSE(store.Get(fresh, got));
    EXPECT_EQ(store.Remove(fresh), 0);
    store.Add(fresh, TwoKeys(700, 700));
    ASSERT_TRUE(store.Get(fresh, got));
    EXPECT_EQ(got.GetBounds(), TwoKeys(700, 700).GetBounds());
  }
}

TEST(ItemExtentStore, InsideNeedsTheWholeKeyTouchingAnyPart) {
  znItemExtentStore store;
  const auto item = MakeItem();
  store.Add(item, TwoKeys(100, 100));
  const std::pair<const znItem*, int> segment{item.get(), 0}, square{item.get(), 1};
  const struct {
    wxRect r;
    std::set<std::pair<const znItem*, int>> touching, inside;
  } cases[] = {
      {wxRect(90, 90, 20, 20), {segment}, {}},         // the segment's left end
      {wxRect(90, 90, 60, 20), {segment}, {segment}},  // the whole segment
      {wxRect(155, 98, 2, 2), {square}, {}},           // inside the square
      {wxRect(90, 80, 100, 40), {segment, square}, {segment, square}},
      {wxRect(0, 0, 50, 50), {}, {}},
  };
  // A key that drew nothing has no place to be inside of.
  const auto blank = MakeItem();
  tqExtentRecorder nothing;
  nothing.Start(0);
  nothing.AddRect(wxRect(0, 0, 0, 0));
  nothing.Stop();
  store.Add(blank, nothing);
  for (const auto& c : cases) {
    EXPECT_EQ(Keys(store.ItemsTouching(c.r)), c.touching) << c.r.x << "," << c.r.width;
    EXPECT_EQ(Keys(store.ItemsInside(c.r)), c.inside) << c.r.x << "," << c.r.width;
    EXPECT_EQ(Keys(store.FindItems(c.r, 1)), c.inside);
    EXPECT_EQ(Keys(store.FindItems(c.r, 0)), c.touching);
  }
}

// The entry bounds that let queries skip items must never hide a hit the shapes report.
TEST(ItemExtentStore, QueriesAgreeWithEveryKeysOwnShapes) {
  std::mt19937 random(72);
  std::uniform_int_distribution<int> coordinate(-50, 650), size(0, 60), width(0, 4);
  std::vector<std::shared_ptr<znItem>> items;
  std::vector<tqExtentRecorder> recordings;
  znItemExtentStore store;
  for (int i = 0; i < 60; ++i) {
    tqExtentRecorder recorder;
    recorder.Start(0);
    for (int key = 0; key < 3; ++key) {
      recorder.SetCurrentKey(key);
      const int x = coordinate(random), y = coordinate(random);
      switch ((i + key) % 4) {
        case 0:
          recorder.AddSegment(x, y, x + size(random) - 30, y + size(random) - 30, width(random));
          break;
        case 1: recorder.AddCircle(x, y, size(random), width(random)); break;
        case 2: recorder.AddRect(wxRect(x, y, size(random), size(random))); break;
        default: recorder.AddSolidCircle(x, y, size(random), width(random));
      }
    }
    recorder.Stop();
    items.push_back(MakeItem());
    recordings.push_back(recorder);
    store.Add(items.back(), recorder);
  }
  for (int q = 0; q < 300; ++q) {
    const wxRect r(coordinate(random), coordinate(random), size(random) * 3, size(random) * 3);
    std::set<std::pair<const znItem*, int>> touching, inside;
    for (std::size_t i = 0; i < items.size(); ++i)
      for (const int key : recordings[i].GetKeys()) {
        if (recordings[i].HitKey(r, key)) touching.insert({items[i].get(), key});
        const wxRect b = recordings[i].GetKeyBounds(key);
        if (!b.IsEmpty() && r.Contains(b.GetTopLeft()) && r.Contains(b.GetBottomRight()))
          inside.insert({items[i].get(), key});
      }
    EXPECT_EQ(Keys(store.ItemsTouching(r)), touching) << q;
    EXPECT_EQ(Keys(store.ItemsInside(r)), inside) << q;
  }
}

// The grid under the store must give what a walk over every entry gives, in filing order,
// through additions, removals, moved orders and copies; sizes run from nothing to far wider
// than the window, and places far off to either side of zero.
TEST(ItemExtentStore, EntriesMeetingAgreesWithAWalkInFilingOrder) {
  std::mt19937 random(7210);
  std::uniform_int_distribution<int> coordinate(-900, 1500), size(0, 150), pick(0, 9);
  const auto makeRecording = [&] {
    tqExtentRecorder recorder;
    recorder.Start(0);
    const int x = coordinate(random), y = coordinate(random);
    switch (pick(random)) {
      case 0: recorder.AddRect(wxRect(x * 10, y, 20000, 30)); break;  // a far-reaching line
      case 1: recorder.AddRect(wxRect(x, y, 0, 0)); break;
      default: recorder.AddCircle(x, y, size(random), 1);
    }
    recorder.Stop();
    return recorder;
  };
  const auto check = [&](const znItemExtentStore& s, const auto& items, const char* stage) {
    for (int q = 0; q < 200; ++q) {
      const int side = q % 10 == 0 ? 3000 : size(random) / 5;
      const wxRect r(coordinate(random), coordinate(random), side, side);
      for (const bool lastFirst : {false, true}) {
        const auto walk = WalkInFilingOrder(s, items, lastFirst, [&](const auto& entry) {
          return znItemExtentStore::MayMeet(entry, r);
        });
        ASSERT_EQ(s.EntriesMeeting(r, lastFirst), walk) << stage << " query " << q;
      }
    }
  };
  CheckThroughEdits(makeRecording, check);
}

// The shape pieces under the store must give what a walk over every entry's bounds and shapes
// gives, in filing order: strokes from points to 20 000-pixel lines, curves of hundreds of
// points, filled areas and several keys per entry, through removals, moved orders, copies and
// clears.
TEST(ItemExtentStore, EntriesHitAgreesWithAWalkOverEveryShape) {
  std::mt19937 random(72111);
  std::uniform_int_distribution<int> coordinate(-900, 1500), size(0, 150), pick(0, 7),
      step(-12, 12), keys(1, 3), width(0, 4);
  const auto makeRecording = [&] {
    tqExtentRecorder recorder;
    recorder.Start(0);
    for (int key = keys(random); key > 0; --key) {
      recorder.SetCurrentKey(key);
      const int x = coordinate(random), y = coordinate(random), w = width(random);
      switch (pick(random)) {
        case 0: recorder.AddSegment(x * 10, y, -x * 10, y + size(random), w); break;
        case 1:
          recorder.AddSegment(x, y, x + 4 * size(random) - 300, y + 3 * size(random) - 200, w);
          break;
        case 2:
        case 3: {
          std::vector<wxPoint> points{{x, y}};
          for (int i = 0; i < 300; ++i) points.push_back(points.back() + wxPoint(3, step(random)));
          if (key % 2)
            recorder.AddPolyLine(static_cast<int>(points.size()), points.data(), 0, 0, w);
          else
            recorder.AddSolidPolygon(8, points.data(), 0, 0, w);
          break;
        }
        case 4: recorder.AddRect(wxRect(x, y, 0, 0)); break;
        case 5: recorder.AddSolidCircle(x, y, size(random) / 4, w); break;
        default: recorder.AddCircle(x, y, size(random), w);
      }
    }
    recorder.Stop();
    return recorder;
  };
  std::size_t hits = 0;
  const auto check = [&](const znItemExtentStore& s, const auto& items, const char* stage) {
    for (int q = 0; q < 150; ++q) {
      const int side = q % 10 == 0 ? 3000 : size(random) / 5;
      const wxRect r(coordinate(random), coordinate(random), side, side);
      for (const bool lastFirst : {false, true}) {
        const auto walk = WalkInFilingOrder(s, items, lastFirst, [&](const auto& entry) {
          return znItemExtentStore::MayMeet(entry, r) && entry.shapes.HitAny(r);
        });
        hits += walk.size();
        ASSERT_EQ(s.EntriesHit(r, lastFirst), walk) << stage << " query " << q;
      }
    }
  };
  CheckThroughEdits(makeRecording, check);
  EXPECT_GT(hits, 1000u);
}

// Each entry the pieces find near a box is marked exactly when one of its shapes hits the box
// itself, or with outlines when some key's outline test does, as a walk over the keys says;
// crowded strokes, curves and areas, some under key -1, reaches from the box alone to eight
// pixels around it, through the same edits.
TEST(ItemExtentStore, EntriesNearMarkTheShapesThatHitTheBoxItself) {
  std::mt19937 random(72112);
  std::uniform_int_distribution<int> coordinate(0, 600), size(0, 60), pick(0, 5), step(-9, 9),
      keys(1, 3), width(0, 4), grow(0, 8), whole(0, 9);
  const auto makeRecording = [&] {
    tqExtentRecorder recorder;
    recorder.Start(0);
    for (int key = keys(random); key > 0; --key) {
      recorder.SetCurrentKey(key == 1 && whole(random) == 0 ? -1 : key);
      const int x = coordinate(random), y = coordinate(random), w = width(random);
      std::vector<wxPoint> points{{x, y}};
      for (int i = 0; i < 120; ++i) points.push_back(points.back() + wxPoint(2, step(random)));
      switch (pick(random)) {
        case 0: recorder.AddSegment(x, y, 600 - x, 600 - y, w); break;
        case 1: recorder.AddSegment(x, y, x + size(random), y + size(random) - 30, w); break;
        case 2:
          recorder.AddPolyLine(static_cast<int>(points.size()), points.data(), 0, 0, w);
          break;
        case 3: {
          const wxPoint area[] = {{x, y}, {x + 80, y + 10}, {x + 60, y + 70}, {x - 10, y + 50}};
          recorder.AddSolidPolygon(4, area, 0, 0, w);
          break;
        }
        case 4: recorder.AddSolidCircle(x, y, size(random), w); break;
        default: recorder.AddCircle(x, y, size(random), w);
      }
    }
    recorder.Stop();
    return recorder;
  };
  std::size_t marked[2] = {0, 0}, unmarked[2] = {0, 0}, whole_entries = 0;
  const auto check = [&](const znItemExtentStore& s, const auto& items, const char* stage) {
    for (int q = 0; q < 150; ++q) {
      const int side = size(random) / 3;
      const wxRect box(coordinate(random), coordinate(random), side, side);
      const wxRect r = tqShapeSet::Grown(box, grow(random));
      for (const bool lastFirst : {false, true})
        for (const bool outlines : {false, true}) {
          std::vector<znItemExtentStore::NearEntry> walk;
          for (const auto* entry :
               WalkInFilingOrder(s, items, lastFirst, [&](const auto& candidate) {
                 return znItemExtentStore::MayMeet(candidate, r) && candidate.shapes.HitAny(r);
               })) {
            bool hit = false;
            for (const int key : entry->shapes.GetKeys())
              hit = hit || (outlines ? entry->shapes.HitKeyOutline(box, key)
                                     : entry->shapes.HitKey(box, key));
            walk.push_back({entry, hit});
            ++(hit ? marked : unmarked)[outlines];
            whole_entries += entry->shapes.GetKeys().count(-1);
          }
          ASSERT_EQ(s.EntriesNear(r, &box, lastFirst, outlines), walk)
              << stage << " query " << q << (outlines ? " outlines" : "");
          for (auto& near : walk) near.hitsBox = false;
          ASSERT_EQ(s.EntriesNear(r, nullptr, lastFirst, outlines), walk)
              << stage << " query " << q;
        }
    }
  };
  CheckThroughEdits(makeRecording, check);
  for (const bool outlines : {false, true}) {
    EXPECT_GT(marked[outlines], 1000u);
    EXPECT_GT(unmarked[outlines], 1000u);
  }
  EXPECT_LT(marked[1], marked[0]);
  EXPECT_GT(whole_entries, 100u);
}

}  // namespace
