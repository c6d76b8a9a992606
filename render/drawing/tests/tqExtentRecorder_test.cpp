// Tests of the shape recorder: keys, filing, queries and collapsing.
#include "render/drawing/tqExtentRecorder.h"

#include <gtest/gtest.h>

namespace tqExtentRecorder_test {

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
  r.Stop();
  EXPECT_EQ(r.GetKeys(), (std::set<int>{1, 2, 5}));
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
