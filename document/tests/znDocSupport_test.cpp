// The supporting members: conflict marks released, hidden items counted by their own record,
// attached items re-parented in every place and put back only while alive and not held.
#include <gtest/gtest.h>

#include "document/tests/support/DocFigure.h"
#include "document/tests/support/TestAttachedItem.h"

namespace znDocSupport_test {

// Calls CountHiddenItems, ReplaceParentInItems and ReAddItems directly on small hand-made figures,
// then reads the item set, the parent handles or the draw order. Each test builds its own items,
// so their order does not matter.
class SupportTest : public DocFigure {};

TEST_F(SupportTest, OnlyItemsHiddenByTheirOwnRecordCount) {
  const auto p = Point(0, 0), q = Point(1, 0), r = Point(2, 0);
  EXPECT_EQ(document.CountHiddenItems(), 0);
  znDisplayProperties hidden;
  hidden.SetVisible(false);
  p->SetDisplayProperties(hidden);
  znDisplayProperties shown;
  shown.SetVisible(true);
  q->SetDisplayProperties(shown);
  // Three points give a count of 1: q has a record that says visible and r has no record at all,
  // and neither counts.
  EXPECT_EQ(document.CountHiddenItems(), 1);
  // Counting changes nothing.
  EXPECT_FALSE(p->displayProperties.GetVisible(p->GetDisplayCategory()));
  (void)r;
}

TEST_F(SupportTest, EveryParentPlaceOfTheOldItemTakesTheNewOne) {
  const auto old = Point(0, 0), other = Point(1, 1), replacement = Point(2, 2);
  // The old item stands at places 0 and 2, so a replacement that stopped at the first match would
  // leave the last place unchanged.
  auto twice = std::make_shared<TestAttachedItem>(
      std::initializer_list<std::shared_ptr<znItem>>{old, other, old}, nullptr);
  auto unrelated = std::make_shared<TestAttachedItem>(
      std::initializer_list<std::shared_ptr<znItem>>{other}, nullptr);
  // The list also holds the old item itself and an empty handle, and both must be passed over
  // without harm.
  document.ReplaceParentInItems({twice, unrelated, old, znItemHandle()}, old, replacement);
  EXPECT_EQ(twice->GetParent(0).lock(), replacement);
  EXPECT_EQ(twice->GetParent(1).lock(), other);
  EXPECT_EQ(twice->GetParent(2).lock(), replacement);
  EXPECT_EQ(unrelated->GetParent(0).lock(), other);
}

TEST_F(SupportTest, OnlyLiveItemsNotHeldAreAddedBackAndTheHeldKeepTheirPlace) {
  const auto first = Point(0, 0), second = Point(1, 0);
  std::weak_ptr<znItem> gone;
  {
    auto temporary = std::make_shared<TestAttachedItem>();
    gone = temporary;
  }
  auto back = std::make_shared<TestAttachedItem>();
  const std::size_t size = document.itemSet->Size();
  document.ReAddItems({gone, first, back});
  EXPECT_EQ(document.itemSet->Size(), size + 1);
  EXPECT_TRUE(Alive(back));
  std::vector<const znItem*> order;
  for (const auto& item : document.itemSet->drawOrder.Entries()) order.push_back(item.get());
  // Had first been added again it would now stand behind second.
  EXPECT_EQ(order, (std::vector<const znItem*>{first.get(), second.get(), back.get()}));
}

}  // namespace znDocSupport_test
