// Point labels in a document: their classification, their text and renaming through it, how they
// are found for their point and how they leave.
#include "document/items/znLabel.h"

#include <gtest/gtest.h>

#include "document/items/znPointAttachment.h"
#include "document/model/znDocLabelIndex.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "document/tests/support/DocFigure.h"

namespace znLabel_test {

class LabelTest : public DocFigure {
 protected:
  std::shared_ptr<znLabel> LabelFor(const std::shared_ptr<znItem>& parent) {
    auto label = std::make_shared<znLabel>();
    document.AddItem(label);
    label->SetParent(parent, 0);
    label->SetAttachment(std::make_shared<znPointAttachment>());
    return label;
  }
  void Select(const std::list<znItemHandle>& items) {
    document.SetItemsSelected(items, true, true);
    document.OnSelectionChanged();
  }
};

TEST_F(LabelTest, ALabelShowsItsPointsNameAndIsClassifiedAlone) {
  const auto p = Point(1, 2);
  const auto label = LabelFor(p);
  Settle();
  ASSERT_TRUE(document.SetObjectName(p->GetGeometry().Get(), "A", false));
  EXPECT_EQ(label->GetParentName(), "A");
  EXPECT_EQ(label->GetParentGeometry(), p->GetGeometry());
  EXPECT_EQ(label->GetDisplayCategory(), 8);
  EXPECT_EQ(label->GetItemClass(), znItemClass::label);
  EXPECT_EQ(label->GetTypeName(), "label");
  label->SetPosition(s_point(1.5, 2.5), false);
  EXPECT_EQ(label->GetPosition(false), s_point(1.5, 2.5));

  znSelectionType type;
  ClassifyItems(type, label);
  EXPECT_EQ(type.codes, (std::set<int>{51}));
  // The selection flag is the label's own.
  Select({label});
  EXPECT_TRUE(label->IsSelected());
  EXPECT_FALSE(p->IsSelected());
  EXPECT_EQ(document.GetSelectionType().codes, (std::set<int>{51}));

  // A parent without a graph object gives no name.
  const auto bare = std::make_shared<znLabel>();
  const auto lonely = std::make_shared<znLabel>();
  bare->SetParent(lonely, 0);
  EXPECT_EQ(bare->GetParentName(), "");
  EXPECT_FALSE(bare->GetParentGeometry());
}

TEST_F(LabelTest, ATypedNameThatAnotherPointHoldsIsRefused) {
  const auto p = Point(0, 0), q = Point(3, 0);
  const auto label = LabelFor(p);
  Settle();
  ASSERT_TRUE(document.SetObjectName(p->GetGeometry().Get(), "A", false));
  ASSERT_TRUE(document.SetObjectName(q->GetGeometry().Get(), "B", false));
  view.updates = 0;
  EXPECT_FALSE(document.SetItemText(label, "B", true));
  EXPECT_EQ(label->GetParentName(), "A");
  EXPECT_EQ(q->GetGeometry()->name().ToString(), L"B");
  EXPECT_EQ(view.updates, 0);
  EXPECT_FALSE(document.SetItemText(label, "", true));
  EXPECT_EQ(label->GetParentName(), "A");
  // Its own name again, and a free one.
  EXPECT_TRUE(document.SetItemText(label, "A", false));
  EXPECT_TRUE(document.SetItemText(label, "C", true));
  EXPECT_EQ(label->GetParentName(), "C");
  EXPECT_GE(view.updates, 1);
  // The old name is free again.
  EXPECT_TRUE(document.SetObjectName(q->GetGeometry().Get(), "A", false));
  EXPECT_FALSE(document.SetItemText(znItemHandle(), "D", false));
}

TEST_F(LabelTest, ALabelLeavesWithItsPointButASelectedLabelIsOnlyHidden) {
  auto p = Point(0, 0);
  const auto q = Point(2, 0), r = Point(1, 3);
  const auto pq = Segment(p, q), qr = Segment(q, r), rp = Segment(r, p);
  const auto first = LabelFor(p);
  const auto second = LabelFor(p);
  const auto other = LabelFor(q);
  Settle();
  EXPECT_EQ(document.FindLabelForPoint(p).lock(), first);
  EXPECT_EQ(document.FindLabelForPoint(q).lock(), other);
  EXPECT_TRUE(document.FindLabelForPoint(r).expired());
  EXPECT_TRUE(document.FindLabelForPoint(nullptr).expired());

  Select({other});
  document.RemoveSelectedItems();
  EXPECT_TRUE(Alive(other));
  EXPECT_FALSE(other->GetDisplayProperties()->GetVisible(other->GetDisplayCategory()));

  Select({p});
  document.RemoveSelectedItems();
  EXPECT_FALSE(Alive(p));
  EXPECT_FALSE(Alive(first));
  // A second label of the point is an orphan once the point is gone, dropped when the items are
  // next visited.
  p.reset();
  EXPECT_TRUE(second->IsOrphaned());
  document.SelectAll();
  EXPECT_FALSE(Alive(second));
  EXPECT_TRUE(Alive(other));
}

// While an index of the labels is lent, the search answers as its walk does: for labelled and
// bare points, after a label has moved to another point or gone, and for a label the run added.
TEST_F(LabelTest, TheLentIndexAnswersAsTheWalkDoes) {
  const auto p = Point(0, 0), q = Point(2, 0), r = Point(1, 3), s = Point(4, 4);
  const auto first = LabelFor(p);
  const auto second = LabelFor(p);
  auto moved = LabelFor(q);
  auto gone = LabelFor(r);
  Settle();
  const auto walked = [&](const std::shared_ptr<znItem>& point) {
    EXPECT_EQ(document.GetLabelIndex(), nullptr);
    return document.FindLabelForPoint(point).lock();
  };
  {
    const znDocLabelIndexScope scope(document);
    ASSERT_NE(document.GetLabelIndex(), nullptr);
    {
      // A nested scope keeps the outer index.
      const znDocLabelIndexScope nested(document);
    }
    ASSERT_NE(document.GetLabelIndex(), nullptr);
    EXPECT_EQ(document.FindLabelForPoint(p).lock(), first);
    EXPECT_TRUE(document.FindLabelForPoint(s).expired());
    moved->SetParent(s, 0);
    EXPECT_TRUE(document.FindLabelForPoint(q).expired());
    document.itemSet->Remove(gone);
    gone.reset();
    EXPECT_TRUE(document.FindLabelForPoint(r).expired());
    const std::shared_ptr<znItem> image = document.AddImagePoint(
        document.engine->add_point_xy(SymScalar(ZQReal(5)), SymScalar(ZQReal(5)), false), p);
    ASSERT_TRUE(image);
    const auto imageLabel = document.FindLabelForPoint(image).lock();
    ASSERT_TRUE(imageLabel);
    EXPECT_EQ(std::dynamic_pointer_cast<znLabel>(imageLabel)->GetParent(0).lock(), image);
  }
  EXPECT_EQ(walked(p), first);
  EXPECT_FALSE(walked(q));
  EXPECT_FALSE(walked(r));
}

}  // namespace znLabel_test
