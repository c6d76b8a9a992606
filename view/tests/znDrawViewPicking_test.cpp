// Picking in a real view from recorded shapes: the single picker's ranks and tie rules, the
// closest picker's outline rule and order, hidden items, and a pick that changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

#include "document/items/znCircle.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/znDoc.h"
#include "render/drawing/tqExtentRecorder.h"
#include "render/renderers/znItemImage.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/ViewWindowTest.h"
#include "view/znDrawView.h"
#include "view/znPickClosestItemsTargetVisitor.h"
#include "view/znPickItemTargetVisitor.h"

namespace {

// The base renderer's ranks, highlight widths and targets; a segment ranks 3 when the box
// centre lies within 3 pixels of its recorded midpoint, as the segment renderer does.
class RankingImage : public znItemImage {
 public:
  explicit RankingImage(znRendererKind kind) : znItemImage(kind, 2) {}
  void Draw(tqDC*, const znViewGeometry*, const znItemHandle&) override {}
  int PickRank(znItem* item, const znViewGeometry* geometry, const wxRect& box) override {
    if (midpoint && item) {
      const wxPoint centre(box.x + box.width / 2, box.y + box.height / 2);
      const wxPoint m = midpoint(*item);
      if (std::abs(centre.x - m.x) <= 3 && std::abs(centre.y - m.y) <= 3) return 3;
    }
    return znItemImage::PickRank(item, geometry, box);
  }
  int PickRankFloor(const znItem* item) const override {
    return midpoint ? 3 : znItemImage::PickRankFloor(item);
  }
  std::function<wxPoint(znItem&)> midpoint;
};

class PickingTest : public ViewWindowTest {
 protected:
  void SetUp() override {
    ViewWindowTest::SetUp();
    ASSERT_NE(view, nullptr);
    for (const auto kind : {znRendererKind::Point, znRendererKind::Circle})
      view->images.Set(kind, std::make_shared<RankingImage>(kind));
    auto segments = std::make_shared<RankingImage>(znRendererKind::LineSegment);
    segments->midpoint = [this](znItem& item) {
      const wxRect b = view->itemExtents.Find(Handle(item))->bounds;
      return wxPoint(b.x + b.width / 2, b.y + b.height / 2);
    };
    view->images.Set(znRendererKind::LineSegment, segments);
  }

  znItemHandle Handle(znItem& item) {
    for (const auto& kept : items)
      if (kept.get() == &item) return kept;
    return {};
  }

  // An item added on top of the figure with the shapes a paint would have recorded.
  template <class Item>
  std::shared_ptr<Item> Add(const std::function<void(tqExtentRecorder&)>& draw) {
    auto item = std::make_shared<Item>(gobject_ptr());
    document->AddItem(item);
    items.push_back(item);
    tqExtentRecorder recorder;
    recorder.Start(0);
    draw(recorder);
    recorder.Stop();
    view->itemExtents.Add(item, recorder, view->images.GetFor(*item)->PickRankFloor(item.get()));
    return item;
  }
  std::shared_ptr<znPoint> AddPoint(int x, int y) {
    return Add<znPoint>([=](tqExtentRecorder& r) { r.AddSolidCircle(x, y, 3, 1); });
  }
  std::shared_ptr<znLineSegment> AddSegment(int x1, int y1, int x2, int y2) {
    return Add<znLineSegment>([=](tqExtentRecorder& r) { r.AddSegment(x1, y1, x2, y2, 1); });
  }

  znItem* Picked(const wxPoint& at, int flags = 0) {
    const auto target = view->PickTarget(at, 2, flags);
    return target ? target->item.lock().get() : nullptr;
  }
  std::vector<znItem*> Closest(const wxPoint& at, int flags = 0) {
    std::vector<znItem*> found;
    for (const auto& target : view->PickClosestTargets(at, 10, flags))
      found.push_back(target->item.lock().get());
    return found;
  }

  std::vector<std::shared_ptr<znItem>> items;
};

TEST_F(PickingTest, AFilledAreaIsPickedOnlyByTheSinglePicker) {
  const auto disc = Add<znCircle>([](tqExtentRecorder& r) { r.AddSolidCircle(300, 300, 80, 1); });
  EXPECT_EQ(Picked({300, 300}), disc.get());
  EXPECT_TRUE(Closest({300, 300}).empty());
  EXPECT_EQ(Closest({380, 300}), std::vector<znItem*>{disc.get()});
}

TEST_F(PickingTest, RanksAndTopmostDecide) {
  const auto lower = AddPoint(100, 100);
  const auto upper = AddPoint(101, 100);
  EXPECT_EQ(Picked({100, 100}), upper.get());

  // A point beats a segment under it; near its middle a segment (3) beats a circle (10).
  const auto segment = AddSegment(200, 200, 400, 200);
  const auto onEnd = AddPoint(210, 200);
  EXPECT_EQ(Picked({210, 200}), onEnd.get());
  const auto ring = Add<znCircle>([](tqExtentRecorder& r) { r.AddCircle(300, 260, 60, 1); });
  EXPECT_EQ(Picked({300, 200}), segment.get());
  EXPECT_EQ(Picked({380, 200}), segment.get());

  // The closest list: the topmost target of the lowest class first, classes never falling.
  const auto list = Closest({210, 200});
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.front(), onEnd.get());
  int previous = 0;
  for (znItem* item : list) {
    const int cls = static_cast<int>(item->GetItemClass());
    EXPECT_GE(cls, previous);
    previous = cls;
  }
  EXPECT_EQ(Closest({100, 100}).front(), upper.get());
  EXPECT_EQ(Closest({100, 100}).size(), 2u);
  (void)lower;
}

TEST_F(PickingTest, AHitThatNeedsTheHighlightWidthLosesToAnExactOne) {
  // A highlighted line 2 pixels from the box reaches it only with its width; an unhighlighted
  // circle that the box touches exactly wins despite its rank.
  const auto line = AddSegment(100, 303, 500, 303);
  const auto ring = Add<znCircle>([](tqExtentRecorder& r) { r.AddCircle(300, 360, 60, 1); });
  EXPECT_EQ(Picked({300, 300}), ring.get());
  line->highlight = 7;
  EXPECT_EQ(Picked({300, 300}), ring.get());
  EXPECT_EQ(Picked({150, 300}), line.get());
  line->highlight = -1;
  EXPECT_EQ(Picked({150, 300}), nullptr);
}

TEST_F(PickingTest, HiddenItemsOnlyWithFlagTwo) {
  const auto point = AddPoint(200, 200);
  point->GetDisplayProperties()->SetVisible(false);
  ASSERT_FALSE(point->IsShown(document->CreateItemLookup().get(), false));
  EXPECT_EQ(Picked({200, 200}), nullptr);
  EXPECT_TRUE(Closest({200, 200}).empty());
  EXPECT_EQ(Picked({200, 200}, 2), point.get());
  EXPECT_EQ(Closest({200, 200}, 2), std::vector<znItem*>{point.get()});
}

TEST_F(PickingTest, WithinOneItemTheHighestHitKeyWins) {
  const auto segment = Add<znLineSegment>([](tqExtentRecorder& r) {
    r.AddSegment(100, 100, 300, 100, 1);
    r.SetCurrentKey(2);
    r.AddSegment(200, 90, 200, 110, 1);
    r.SetCurrentKey(1);
    r.AddSegment(190, 100, 210, 100, 1);
  });
  const auto target = view->PickTarget({200, 100}, 2, 0);
  ASSERT_TRUE(target);
  EXPECT_EQ(target->item.lock(), segment);
  EXPECT_EQ(target->index, 2);
  EXPECT_EQ(view->PickClosestTargets({200, 100}, 10, 0).front()->index, 2);
}

// The single picker against a brute-force ranking over generated figures.
TEST_F(PickingTest, TheSinglePickerFindsTheBestRankedExactHit) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(50, 550), kind(0, 2);
  for (int i = 0; i < 80; ++i) {
    const int x = coordinate(random), y = coordinate(random);
    switch (kind(random)) {
      case 0: AddPoint(x, y); break;
      case 1: AddSegment(x, y, x + 60, y + 30); break;
      default: Add<znCircle>([=](tqExtentRecorder& r) { r.AddCircle(x, y, 25, 1); });
    }
  }
  auto* segments = static_cast<RankingImage*>(view->images.Get(znRendererKind::LineSegment));
  for (int q = 0; q < 300; ++q) {
    const wxPoint at(coordinate(random), coordinate(random));
    const wxRect box(at.x - 2, at.y - 2, 4, 4);
    znItem* best = nullptr;
    int bestRank = 1000;
    for (const auto& item : items) {  // bottom first: ties go to the later, upper item
      if (!view->itemExtents.Find(item)->shapes.HitKey(box, 0)) continue;
      int rank = static_cast<int>(item->GetItemClass());
      if (item->GetItemClass() == znItemClass::line_like)
        rank = segments->PickRank(item.get(), nullptr, box);
      if (rank <= bestRank) {
        best = item.get();
        bestRank = rank;
      }
    }
    EXPECT_EQ(Picked(at), best) << at.x << "," << at.y;
  }
}

TEST_F(PickingTest, PickingChangesNothing) {
  SetLoggingMode(kSelectModeId, "select");
  AddPoint(200, 200);
  AddSegment(100, 100, 400, 300);
  AddPoint(500, 500);
  document->Modify(false);
  TakeLog();
  std::mt19937 random(3);
  std::uniform_int_distribution<int> coordinate(0, 600);
  for (int i = 0; i < 100; ++i) {
    view->PickClosestTargets({coordinate(random), coordinate(random)}, 10, 0);
    view->PickTarget({coordinate(random), coordinate(random)}, 2, 2);
  }
  EXPECT_FALSE(document->IsModified());
  EXPECT_EQ(view->itemExtents.GetCount(), 3u);
  // The current mode was neither ended nor told anything.
  EXPECT_TRUE(TakeLog().empty());
}

}  // namespace
