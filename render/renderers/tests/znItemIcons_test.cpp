// Tests of the item icons: the table, the gate, the placement beside a label and the files read
// once.
#include "render/renderers/znItemIcons.h"

#include <gtest/gtest.h>

#include <map>

#include "document/items/znDistanceAnnotation.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znDistanceMeasure.h"
#include "document/tests/support/FakeItem.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "toolkit/ResourcePath.h"

namespace znItemIcons_test {

// An item of the icon table's questions.
class IconItem : public FakeItem {
 public:
  // The constraint kind defaults to none, so items of other classes need only their class.
  explicit IconItem(znItemClass itemClass, znConstraintKind constraint = znConstraintKind::none)
      : FakeItem(itemClass), constraint_(constraint) {}
  znConstraintKind GetConstraintKind() const override { return constraint_; }
  bool IsUnlocked() const override { return unlocked; }
  int GetResultMode() const override { return mode; }
  int GetResultCount() const override { return results; }

  bool unlocked = false;
  // With mode 0 and one result a measure gets the symbolic icon; tests change either field to get
  // the plain one.
  int mode = 0;
  int results = 1;

 private:
  znConstraintKind constraint_;
};

// Counts the resource paths asked for, by name; answers them in the folder given.
class CountingResources {
 public:
  explicit CountingResources(wxString folder) {
    // The hook captures this object, so it must be removed before the object goes. The previous
    // hook is kept, which lets one instance be nested inside another's lifetime.
    previous_ = SetResourcePathHook([this, folder](const wxString& name) {
      ++asked[name];
      // The name is appended directly, so the folder has to end with a slash.
      return folder + name;
    });
    // Icons loaded earlier would be answered from memory and never reach the counter.
    znItemIcons::ForgetLoadedIcons();
  }
  ~CountingResources() {
    // Restores the outer hook, then drops icons loaded through this one. Markup is switched off as
    // well because the setting outlives the test, and tests that do not set it rely on it being
    // off.
    SetResourcePathHook(previous_);
    znItemIcons::ForgetLoadedIcons();
    znItemIcons::SetMarkupShown(false);
  }
  std::map<wxString, int> asked;

 private:
  ResourcePathHook previous_;
};

class znItemIconsTest : public RendererFigure {
 protected:
  // The bitmaps drawn while the label is widened, as logged.
  std::vector<std::string> Beside(znItem& item, wxRect& label) {
    // Clearing first leaves only this icon's calls in the answer. The label is passed by
    // reference, and callers check how it was widened.
    Calls().clear();
    TestPointImage().DrawIconBeside(&dc, &item, label);
    return Calls();
  }
  // A new instance for each test, so counts start empty and no icon is loaded yet.
  CountingResources resources{GetProgramFolder() + L"res/"};
};

TEST_F(znItemIconsTest, TheTableChoosesTheFirstRowThatMatches) {
  IconItem annotation(znItemClass::annotation),
      locked(znItemClass::constraint, znConstraintKind::valued),
      unlocked(znItemClass::constraint, znConstraintKind::valued), measure(znItemClass::measure),
      point(znItemClass::point);
  unlocked.unlocked = true;
  EXPECT_EQ(znItemIcons::IconFileFor(annotation), L"art_annotation.png");
  EXPECT_EQ(znItemIcons::IconFileFor(locked), L"art_constraint.png");
  EXPECT_EQ(znItemIcons::IconFileFor(unlocked), L"art_constraint_unlocked.png");
  EXPECT_EQ(znItemIcons::IconFileFor(measure), L"art_measurement_symbolic.png");
  measure.mode = 1;
  EXPECT_EQ(znItemIcons::IconFileFor(measure), L"art_measurement.png");
  measure.mode = 0;
  // Mode 0 alone does not give the symbolic icon: with no results the measure falls back to the
  // plain one.
  measure.results = 0;
  EXPECT_EQ(znItemIcons::IconFileFor(measure), L"art_measurement.png");
  // An item that matches no row has an empty file name, and its bitmap is not valid.
  EXPECT_EQ(znItemIcons::IconFileFor(point), L"");
  EXPECT_FALSE(znItemImage::GetIconBitmap(point).IsOk());
  for (const IconItem* item : {&annotation, &locked, &unlocked, &measure}) {
    const wxBitmap bitmap = znItemImage::GetIconBitmap(*item);
    ASSERT_TRUE(bitmap.IsOk()) << znItemIcons::IconFileFor(*item);
    EXPECT_EQ(bitmap.GetSize(), wxSize(16, 16));
  }
}

TEST_F(znItemIconsTest, MarkupOffShowsOnlyTheUnlockedConstraintsIcon) {
  IconItem locked(znItemClass::constraint, znConstraintKind::valued),
      unlocked(znItemClass::constraint, znConstraintKind::valued), measure(znItemClass::measure);
  unlocked.unlocked = true;
  wxRect label(100, 50, 40, 20);
  EXPECT_TRUE(Beside(locked, label).empty());
  EXPECT_TRUE(Beside(measure, label).empty());
  EXPECT_EQ(label, wxRect(100, 50, 40, 20));
  // The label ends at 100 + 40 = 140 and the icon starts one pixel further, at 141. It is centred
  // vertically: 50 + (20 - 16) / 2 = 52.
  EXPECT_EQ(Beside(unlocked, label), std::vector<std::string>{"Bitmap 141 52 16 16"});
  // The width grows by the icon's 16 and one pixel on either side: 40 + 18 = 58.
  EXPECT_EQ(label, wxRect(100, 50, 58, 20));
  EXPECT_EQ(resources.asked[L"art_constraint_unlocked.png"], 1);
}

TEST_F(znItemIconsTest, MarkupOnShowsTheMeasuresIconByItsResults) {
  znItemIcons::SetMarkupShown(true);
  IconItem measure(znItemClass::measure), point(znItemClass::point);
  wxRect label(0, 0, 10, 10);
  EXPECT_EQ(Beside(measure, label).size(), 1u);
  measure.mode = 1;
  // The same item now asks for the other file, so the icon is chosen at each paint and not kept
  // with the item.
  Beside(measure, label);
  EXPECT_EQ(resources.asked[L"art_measurement_symbolic.png"], 1);
  EXPECT_EQ(resources.asked[L"art_measurement.png"], 1);
  // Neither a constraint, a measure nor an annotation: no icon even with markup on.
  wxRect plain(0, 0, 10, 10);
  EXPECT_TRUE(Beside(point, plain).empty());
  EXPECT_EQ(plain, wxRect(0, 0, 10, 10));
}

TEST_F(znItemIconsTest, TheIconSitsAtTheTopOfALowLabelAndCentredBesideAHighOne) {
  znItemIcons::SetMarkupShown(true);
  IconItem annotation(znItemClass::annotation);
  wxRect low(10, 20, 30, 10), high(10, 20, 30, 30);
  EXPECT_EQ(Beside(annotation, low), std::vector<std::string>{"Bitmap 41 20 16 16"});
  // The label is only 10 high, so it grows to the icon's 16 while its top stays at 20.
  EXPECT_EQ(low, wxRect(10, 20, 48, 16));
  // The spare height is 30 - 16 = 14, half of it above the icon: 20 + 7 = 27.
  EXPECT_EQ(Beside(annotation, high), std::vector<std::string>{"Bitmap 41 27 16 16"});
  EXPECT_EQ(high, wxRect(10, 20, 48, 30));
  // The icon's rectangle is recorded under the label's index.
  const tqExtentRecorder recorded = Record([&] {
    dc.SetTargetKey(2);
    wxRect label(10, 20, 30, 10);
    TestPointImage().DrawIconBeside(&dc, &annotation, label);
  });
  // Only the icon's 16 by 16 square is recorded, not the widened label.
  EXPECT_EQ(recorded.GetKeyBounds(2), wxRect(41, 20, 16, 16));
}

TEST_F(znItemIconsTest, AMissingIconWidensTheLabelByTwoAndIsAskedForOnce) {
  // Replaces the fixture's hook for this test; being destroyed first, it hands that hook back
  // before the fixture restores the one before it.
  CountingResources empty(L"/nonexistent-quirelle-folder/");
  znItemIcons::SetMarkupShown(true);
  IconItem annotation(znItemClass::annotation);
  for (int paint = 0; paint < 2; ++paint) {
    wxRect label(10, 20, 30, 10);
    EXPECT_TRUE(Beside(annotation, label).empty());
    // The two pixels of margin are added even with no icon: 30 + 2 + 0 = 32, and the height stays
    // 10.
    EXPECT_EQ(label, wxRect(10, 20, 32, 10));
  }
  // The failed load is remembered too, so the second paint does not ask again.
  EXPECT_EQ(empty.asked[L"art_annotation.png"], 1);
}

TEST_F(znItemIconsTest, ASecondPaintOpensNoFile) {
  znItemIcons::SetMarkupShown(true);
  IconItem constraint(znItemClass::constraint, znConstraintKind::plain);
  for (int paint = 0; paint < 3; ++paint) {
    wxRect label(0, 0, 5, 5);
    EXPECT_EQ(Beside(constraint, label).size(), 1u);
  }
  EXPECT_EQ(resources.asked[L"art_constraint.png"], 1);
  // The lookup above found an existing entry and added none, so a size of 1 means no other file
  // was asked for.
  EXPECT_EQ(resources.asked.size(), 1u);
}

TEST_F(znItemIconsTest, TheDocumentsDistanceItemsShowTheirIcons) {
  const auto p = Point(0, 0), q = Point(3, 4);
  // The points (0, 0) and (3, 4) are already 5 apart, so the constraint agrees with the figure as
  // placed.
  const auto constraint = AddItem(std::make_shared<znDistanceConstraint>(
      Engine().add_distance(p->GetGeometry().Get(), q->GetGeometry().Get(), Real(5)), p, q));
  const auto measure = AddMeasure<znDistanceMeasure>(p, q, 0);
  const auto annotation =
      AddItem(std::make_shared<znDistanceAnnotation>(p, q, MUIObjectPtr(CEString(L"a+b"))));
  // A locked constraint keeps its label as it is while markup is off.
  wxRect label(100, 50, 40, 20);
  EXPECT_TRUE(Beside(*constraint, label).empty());
  EXPECT_EQ(label, wxRect(100, 50, 40, 20));
  znItemIcons::SetMarkupShown(true);
  // The casts give the three different item types one pointer type, which the braced list needs.
  for (znItem* item : {static_cast<znItem*>(constraint.get()), static_cast<znItem*>(measure.get()),
                       static_cast<znItem*>(annotation.get())}) {
    wxRect beside(100, 50, 40, 20);
    EXPECT_EQ(Beside(*item, beside).size(), 1u);
  }
  EXPECT_EQ(resources.asked[L"art_constraint.png"], 1);
  EXPECT_EQ(resources.asked[L"art_measurement_symbolic.png"], 1);
  EXPECT_EQ(resources.asked[L"art_annotation.png"], 1);
}

}  // namespace znItemIcons_test
