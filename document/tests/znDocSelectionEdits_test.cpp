// The selection's edits: a removed point takes what depends on it in one step with the managers
// told once each way, a drag moves and solves once, the drawing-order modes, scaling and copying.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "document/items/znDistanceMeasure.h"
#include "document/items/znLabel.h"
#include "document/items/znPointAttachment.h"
#include "document/tests/support/QuantityFigure.h"

namespace {

class SelectionEditsTest : public QuantityFigure {
 protected:
  void Select(const std::list<znItemHandle>& items) {
    document.SetItemsSelected(items, true, true);
    document.OnSelectionChanged();
  }
  static s_point At(const std::shared_ptr<znPoint>& p) {
    s_vector v(0, 0);
    p->GetNumericPosition(v);
    return s_point(v.x, v.y);
  }
  // The drawing order's items, bottom first.
  std::vector<const znItem*> Order() const {
    std::vector<const znItem*> out;
    for (const auto& entry : document.itemSet->drawOrder.Entries()) out.push_back(entry.get());
    return out;
  }
};

TEST_F(SelectionEditsTest, ARemovedPointTakesItsSegmentConstraintAndMeasureInOneStep) {
  const auto a = Fixed(0, 0), c = Point(0, 4);
  auto b = Point(3, 0);
  const auto ca = Segment(c, a);
  // Only the figure holds the point; what depends on it leaves the figure.
  std::vector<std::weak_ptr<znItem>> dependants{
      Segment(a, b), Segment(b, c), document.AddDistanceConstraint(a, b, ParsedValue(L"3")),
      document.AddDistanceMeasure(b, c, 0, nullptr, nullptr, false)};
  for (const auto& item : dependants) ASSERT_FALSE(item.expired());
  Settle();
  Select({b});
  const std::weak_ptr<znItem> point = b;
  b.reset();
  document.RemoveSelectedItems();
  EXPECT_TRUE(point.expired());
  for (std::size_t i = 0; i < dependants.size(); ++i) {
    const auto left = dependants[i].lock();
    EXPECT_FALSE(left && Alive(left)) << i;
  }
  for (const std::shared_ptr<znItem>& kept : std::vector<std::shared_ptr<znItem>>{a, c, ca})
    EXPECT_TRUE(Alive(kept)) << kept->GetTypeName();
  EXPECT_EQ(manager.selectedBefore, 1u);
  EXPECT_EQ(manager.afterCalls, 1);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Remove Items"}));
  EXPECT_EQ(document.solveCount, 1);
}

TEST_F(SelectionEditsTest, ADragMovesTheSelectedPointsAndTheirLabelsAndSolvesOnce) {
  const auto a = Point(0, 0), b = Point(2, 1), still = Point(5, 5);
  const auto ab = Segment(a, b);
  auto label = std::make_shared<znLabel>();
  document.AddItem(label);
  label->SetParent(a, 0);
  auto attachment = std::make_shared<znPointAttachment>();
  attachment->offset = s_vector(0.5, 0.5);
  label->SetAttachment(attachment);
  Settle();
  const s_point labelBefore = label->GetPosition(true);
  Select({a, b, label});
  document.DragSelection(s_point(0, 0), s_point(1, 0), s_point(0, 0), s_point(0, 0), 0);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Drag Selection"}));
  EXPECT_EQ(document.solveCount, 1);
  EXPECT_NEAR(At(a).x.value, 1, 1e-9);
  EXPECT_NEAR(At(b).x.value, 3, 1e-9);
  EXPECT_NEAR(At(b).y.value, 1, 1e-9);
  EXPECT_NEAR(At(still).x.value, 5, 1e-9);
  const s_point labelAfter = label->GetPosition(true);
  EXPECT_NEAR((labelAfter.x - labelBefore.x).value, 1, 1e-9);
  EXPECT_NEAR((labelAfter.y - labelBefore.y).value, 0, 1e-9);
}

TEST_F(SelectionEditsTest, TheDrawingOrderModes) {
  std::vector<std::shared_ptr<znPoint>> p;
  for (int i = 0; i < 6; ++i) p.push_back(Point(i, 0));
  const auto index = [&](const std::shared_ptr<znPoint>& item) {
    const auto order = Order();
    return std::find(order.begin(), order.end(), item.get()) - order.begin();
  };
  // To the bottom, three places up, to the top.
  document.ArrangeItem(p[3], 2, 1);
  EXPECT_EQ(index(p[3]), 0);
  document.ArrangeItem(p[3], 1, 3);
  EXPECT_EQ(index(p[3]), 3);
  document.ArrangeItem(p[0], 0, 1);
  EXPECT_EQ(index(p[0]), 5);
  // The top one moved up stays on top; the bottom one moved down stays at the bottom.
  document.ArrangeItem(p[0], 1, 1);
  EXPECT_EQ(index(p[0]), 5);
  const std::shared_ptr<znPoint> bottom(p[1]);
  ASSERT_EQ(index(bottom), 0);
  document.ArrangeItem(bottom, 3, 2);
  EXPECT_EQ(index(bottom), 0);
  // The selection moved as one step, keeping its own order.
  Settle();
  Select({p[4], p[5]});
  const auto before = Order();
  document.Arrange(2, 1);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Arrange"}));
  const auto after = Order();
  EXPECT_EQ(after[0], p[4].get());
  EXPECT_EQ(after[1], p[5].get());
  EXPECT_EQ(after.size(), before.size());
  // An arrangement that changes no place is no step: the same again, and nothing selected.
  document.storedSteps.clear();
  document.Arrange(2, 1);
  document.ClearSelection();
  for (const int mode : {0, 1, 2, 3}) document.Arrange(mode, 1);
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_EQ(Order(), after);
}

TEST_F(SelectionEditsTest, ScalingByOneLeavesEveryPositionAndCopyingNeedsASelection) {
  const auto a = Point(1.5, -2), b = Point(3, 4);
  Settle();
  std::list<znItemHandle> copy;
  EXPECT_FALSE(document.CopySelection(copy));
  Select({a, b});
  ASSERT_TRUE(document.CopySelection(copy));
  EXPECT_EQ(copy.size(), 2u);
  document.ScaleSelection(1);
  EXPECT_EQ(At(a).x.value, 1.5);
  EXPECT_EQ(At(a).y.value, -2);
  document.ScaleSelection(2);
  EXPECT_NEAR(At(b).x.value, 6, 1e-12);
  EXPECT_NEAR(At(b).y.value, 8, 1e-12);
}

}  // namespace
