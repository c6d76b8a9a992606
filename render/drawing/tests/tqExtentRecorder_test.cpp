// Tests of the shape recorder: keys, filing, queries and collapsing.
#include "render/drawing/tqExtentRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace tqExtentRecorder_test {

// Everything a recorder files: each key's shapes, their kinds and bounds, and its state.
std::string Described(const tqExtentRecorder& r) {
  std::ostringstream out;
  const auto box = [&](const wxRect& b) {
    out << b.x << "," << b.y << "," << b.width << "," << b.height;
  };
  out << "on " << r.IsOn() << " key " << r.GetCurrentKey() << " current "
      << r.GetCurrent().GetCount() << " bounds ";
  box(r.GetBounds());
  for (const auto& [key, set] : r.GetFiled()) {
    out << " | " << key << ":";
    for (std::size_t i = 0; i < set.GetCount(); ++i) {
      out << " " << static_cast<int>(set[i].Kind()) << "@";
      box(set[i].Bounds());
    }
  }
  return out.str();
}

// One recorder records item after item, filing each into what the one before left: every
// recording must be what a new recorder files, whatever keys and shapes came before (more keys
// than it keeps, keys again, empty ones, a collapse, none at all, a key left and taken again).
TEST(tqExtentRecorder, ARecorderStartedAgainFilesAsANewOne) {
  using Recording = std::function<void(tqExtentRecorder&)>;
  const std::vector<Recording> recordings = {
      [](tqExtentRecorder& r) {
        r.Start(1);
        r.AddSolidCircle(10, 10, 4, 2);
        r.Stop();
      },
      [](tqExtentRecorder& r) {
        r.Start(0);
        for (int key = 0; key < 11; ++key) {
          r.SetCurrentKey(key);
          for (int i = 0; i <= key % 3; ++i) r.AddSegment(key, i, key + 20, i * 3, 1 + i);
        }
        r.SetCurrentKey(4);
        r.AddRect(wxRect(40, 40, 6, 3));
        r.Stop();
      },
      [](tqExtentRecorder& r) {
        r.Start(2);
        r.SetCurrentKey(7);
        r.AddCircle(30, 20, 9, 3);
        r.SetCurrentKey(3);
        r.Stop();
      },
      [](tqExtentRecorder& r) {
        r.Start(1);
        r.Stop();
      },
      [](tqExtentRecorder& r) {
        r.Start(5);
        r.AddSegment(0, 0, 50, 50, 2);
        r.AddSolidCircle(60, 5, 3, 1);
        r.CollapseToBounds();
        r.SetCurrentKey(1);
        r.AddRect(wxRect(-5, -5, 2, 2));
        r.Stop();
      },
      [](tqExtentRecorder& r) {
        r.Start(1);
        r.AddSegment(3, 4, 5, 6, 1);
        r.SetCurrentKey(2);
        r.AddSolidCircle(8, 8, 2, 1);
      },
      // Back to a key filed before, then on to a new one.
      [](tqExtentRecorder& r) {
        r.Start(0);
        r.AddSegment(1, 2, 30, 4, 1);
        r.SetCurrentKey(1);
        r.AddCircle(20, 20, 5, 1);
        r.SetCurrentKey(0);
        r.AddRect(wxRect(50, 2, 4, 4));
        r.SetCurrentKey(3);
        r.AddSolidCircle(70, 9, 3, 1);
        r.Stop();
      },
  };
  tqExtentRecorder reused;
  for (int round = 0; round < 3; ++round)
    for (std::size_t i = 0; i < recordings.size(); ++i) {
      const std::size_t at = (i * (round + 1) + round) % recordings.size();
      tqExtentRecorder fresh;
      recordings[at](fresh);
      recordings[at](reused);
      EXPECT_EQ(Described(reused), Described(fresh)) << round << " " << at;
      // A copy files the same.
      const tqExtentRecorder copy = reused;
      EXPECT_EQ(Described(copy), Described(fresh)) << round << " " << at;
    }
}

TEST(tqExtentRecorder, KeysKeepWhatWasDrawnUnderThem) {
  tqExtentRecorder r;
  r.AddSegment(0, 0, 1, 1, 1);  // off: ignored
  r.SetCurrentKey(3);
  EXPECT_EQ(r.GetCurrentKey(), -1);
  r.Start(5);
  r.SetCurrentKey(1);
  r.AddSegment(0, 0, 10, 0, 1);
  r.SetCurrentKey(2);
  r.AddRect(wxRect(20, 20, 5, 5));
  r.SetCurrentKey(1);
  r.AddCircle(50, 50, 10, 1);
  // A new key after one taken again starts empty.
  r.SetCurrentKey(4);
  r.AddSolidCircle(80, 80, 3, 1);
  r.Stop();
  EXPECT_EQ(r.GetKeys(), (std::set<int>{1, 2, 4, 5}));
  ASSERT_EQ(r.GetFiled().at(4).GetCount(), 1u);
  ASSERT_EQ(r.GetFiled().at(1).GetCount(), 2u);
  EXPECT_EQ(r.GetFiled().at(1)[0].Kind(), tqShapeKind::Segment);
  EXPECT_EQ(r.GetFiled().at(1)[1].Kind(), tqShapeKind::Circle);
  EXPECT_TRUE(r.GetFiled().at(5).IsEmpty());
  EXPECT_EQ(r.GetKeyBounds(2), wxRect(20, 20, 5, 5));
  EXPECT_EQ(r.GetKeyBounds(9), wxRect());
  EXPECT_TRUE(r.HitKey(wxRect(21, 21, 1, 1), 2));
  EXPECT_TRUE(r.HitKey(wxRect(21, 21, 1, 1), -1));
  EXPECT_FALSE(r.HitKey(wxRect(21, 21, 1, 1), 1));
  EXPECT_FALSE(r.HitKey(wxRect(21, 21, 1, 1), 9));
  EXPECT_FALSE(r.HitKeyOutline(wxRect(50, 50, 1, 1), 1));
  EXPECT_EQ(r.GetKeysHit(wxRect(5, 0, 1, 1)), std::set<int>{1});
  r.Offset(100, 0);
  EXPECT_EQ(r.GetKeyBounds(2), wxRect(120, 20, 5, 5));
}

TEST(tqExtentRecorder, TheStartKeyHoldsWhatIsDrawnBeforeTheFirstSwitch) {
  tqExtentRecorder r;
  r.Start(5);
  r.AddSegment(0, 0, 10, 0, 1);
  r.SetCurrentKey(2);
  r.AddRect(wxRect(0, 0, 4, 4));
  r.SetCurrentKey(1);
  r.AddCircle(5, 5, 2, 1);
  r.Stop();
  EXPECT_EQ(r.GetKeys(), (std::set<int>{1, 2, 5}));
  EXPECT_EQ(r.GetFiled().at(5)[0].Kind(), tqShapeKind::Segment);
  EXPECT_EQ(r.GetFiled().at(1)[0].Kind(), tqShapeKind::Circle);
}

TEST(tqExtentRecorder, EmptyKeysGiveEmptyBoundsAndCollapseLeavesOneRectangle) {
  tqExtentRecorder r;
  r.Start(1);
  r.SetCurrentKey(2);
  r.SetCurrentKey(3);
  r.Stop();
  EXPECT_EQ(r.GetBounds(), wxRect());
  EXPECT_EQ(r.GetKeys(), (std::set<int>{1, 2}));
  r.Start(4);
  r.AddSegment(0, 0, 10, 0, 1);
  r.AddCircle(50, 50, 10, 1);
  r.CollapseToBounds();
  r.Stop();
  ASSERT_EQ(r.GetFiled().at(4).GetCount(), 1u);
  EXPECT_EQ(r.GetFiled().at(4)[0].Kind(), tqShapeKind::SolidRect);
  EXPECT_EQ(r.GetBounds(), wxRect(-1, -1, 62, 62));
}

}  // namespace tqExtentRecorder_test
