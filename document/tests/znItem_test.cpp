// The item base's rules: visibility through the visible property, the graph object and the
// parents, and the defaults a class inherits.
#include "document/items/znItem.h"

#include <gtest/gtest.h>

#include <vector>

#include "document/tests/support/ItemFigure.h"

namespace {

// An item whose parents and showing rules a test sets.
class TestItem : public znItem {
 public:
  explicit TestItem(gobject_ptr object = gobject_ptr()) : object_(object) {}
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override {
    visitor.VisitItem(*this, self);
  }
  int GetDisplayCategory() const override { return 3; }
  wxString GetTypeName() const override { return "test"; }
  gobject_ptr GetGeometry() const override { return object_; }
  // Assigning replaces whatever the caller's list held, and the lookup is not consulted.
  void GetParents(std::list<znItemHandle>& out, const znItemLookup*) const override {
    out.assign(parents.begin(), parents.end());
  }
  bool IsShownOnlyWhenSelected() const override { return onlyWhenSelected; }
  bool IsShownWithAnyParent() const override { return anyParent; }
  bool IsShownWithoutParents() const override { return withoutParents; }

  // Weak handles: a test must keep its parents alive itself, and can let one expire on purpose.
  std::vector<znItemHandle> parents;
  bool onlyWhenSelected = false, anyParent = false, withoutParents = false;

 private:
  gobject_ptr object_;
};

using ItemRules = ItemFigure;

TEST_F(ItemRules, HiddenItemsShowOnlyWhenAskedAndTheirParentsPass) {
  const auto item = Make<TestItem>(Point(1, 1));
  Solve();
  EXPECT_TRUE(item->IsShown(nullptr, false));
  item->displayProperties.SetVisible(false);
  EXPECT_FALSE(item->IsShown(nullptr, false));
  EXPECT_TRUE(item->IsShown(nullptr, true));
  // This parent has no object, which by itself does not hide an item, so only its visible property
  // counts here.
  const auto hiddenParent = Make<TestItem>();
  hiddenParent->displayProperties.SetVisible(false);
  item->parents = {hiddenParent};
  EXPECT_FALSE(item->IsShown(nullptr, false));
  // Item and parent are both hidden, so the request for hidden items has to reach the parents too.
  EXPECT_TRUE(item->IsShown(nullptr, true));
}

TEST_F(ItemRules, AnUnsolvedOrRemovedObjectHidesItsItem) {
  const gobject_ptr object = Point(1, 1);
  const auto item = Make<TestItem>(object);
  Solve();
  EXPECT_TRUE(item->IsShown(nullptr, true));
  // Hidden items are asked for throughout, so the visible property cannot be what hides the item.
  object->set_c(gobject::c_known, false);
  EXPECT_FALSE(item->IsShown(nullptr, true)) << "not solved";
  // Set back to known first, so that the removed state alone accounts for the last answer.
  object->set_c(gobject::c_known, true);
  EXPECT_TRUE(item->IsShown(nullptr, true));
  object->set_state(membership_state::removed);
  EXPECT_FALSE(item->IsShown(nullptr, true));
}

TEST_F(ItemRules, ParentRules) {
  const auto shown = Make<TestItem>(), hidden = Make<TestItem>();
  hidden->displayProperties.SetVisible(false);
  std::weak_ptr<znItem> gone;
  {
    // The item dies with the block and leaves gone expired, like the handle of a deleted parent.
    auto transient = Make<TestItem>();
    gone = transient;
  }
  // By default every parent must be alive and shown, and an empty list passes. With anyParent one
  // shown parent is enough, so {hidden, shown} passes but an empty list fails. With withoutParents
  // even {hidden, gone} does not matter.
  const struct {
    std::vector<znItemHandle> parents;
    bool anyParent, withoutParents, shown;
  } cases[] = {
      {{shown, shown}, false, false, true}, {{shown, hidden}, false, false, false},
      {{shown, gone}, false, false, false}, {{hidden, shown}, true, false, true},
      {{hidden, gone}, true, false, false}, {{}, true, false, false},
      {{hidden, gone}, false, true, true},  {{}, false, false, true},
  };
  for (const auto& c : cases) {
    // The item has no object, so the parent rules alone decide and nothing needs solving.
    TestItem item;
    item.parents = c.parents;
    item.anyParent = c.anyParent;
    item.withoutParents = c.withoutParents;
    EXPECT_EQ(item.IsShown(nullptr, false), c.shown)
        << c.parents.size() << " " << c.anyParent << c.withoutParents;
  }
}

TEST_F(ItemRules, ShownOnlyWhenSelectedFollowsItsOwnOrAParentsSelection) {
  const gobject_ptr a = Point(0, 0), b = Point(1, 0), own = Point(2, 0);
  const auto first = Make<TestItem>(a), second = Make<TestItem>(b);
  const auto mark = Make<TestItem>(own);
  // These items have objects, and an unsolved object would hide them whatever is selected.
  Solve();
  mark->parents = {first, second};
  mark->onlyWhenSelected = true;
  // Both parents are shown but nothing is selected, so the mark stays hidden.
  EXPECT_FALSE(mark->IsShown(nullptr, false));
  // One selected parent of the two is enough.
  second->SetSelected(true);
  EXPECT_TRUE(mark->IsShown(nullptr, false));
  // Cleared before the mark is selected, so that its own selection is tested alone.
  second->SetSelected(false);
  mark->SetSelected(true);
  EXPECT_TRUE(mark->IsShown(nullptr, false));
  mark->SetSelected(false);
  // With no selection left, the forced flag alone must show the mark.
  mark->force_shown = true;
  EXPECT_TRUE(mark->IsShown(nullptr, false));
}

TEST(ItemDefaults, BaseOperationsAnswerTheirDefaults) {
  TestItem item;
  EXPECT_EQ(item.highlight, -1);
  EXPECT_EQ(item.GetItemClass(), znItemClass::other);
  EXPECT_EQ(item.GetItemClassVariant(), 99);
  EXPECT_EQ(item.GetResultCount(), 0);
  EXPECT_EQ(item.GetResultMode(), 0);
  EXPECT_FALSE(item.IsSelected());
  EXPECT_FALSE(item.ReplaceGeometry(gobject_ptr()));
  EXPECT_TRUE(item.GetValueExpression(0).IsEmpty());
  // One vector serves for all three arguments, as only the refusal is checked.
  s_vector v(0, 0);
  EXPECT_FALSE(item.GetNumericCircle(v, v, v));
  ZQReal r0, r1;
  EXPECT_FALSE(item.GetRange(r0, r1));

  auto source = std::make_shared<TestItem>();
  source->displayProperties.SetPointSize(9);
  item.CopyDisplayPropertiesFrom(source);
  EXPECT_EQ(item.displayProperties.GetPointSize(0), 9);
  // A null source leaves the properties as they were: the size 9 copied before remains.
  item.CopyDisplayPropertiesFrom(nullptr);
  EXPECT_EQ(item.displayProperties.GetPointSize(0), 9);
  // The copy constructor carries the display properties over as well.
  const TestItem copy(item);
  EXPECT_EQ(copy.displayProperties.GetPointSize(0), 9);
}

}  // namespace
