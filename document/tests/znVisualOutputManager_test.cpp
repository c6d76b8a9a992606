// The removal of measurements and expressions shown in plots and tables: the boxes drop them
// before the removal, and a box left without outputs goes with them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/edit/znBoxSettings.h"
#include "document/items/znPlotBox.h"
#include "document/items/znTableBox.h"
#include "document/tests/support/QuantityFigure.h"
#include "document/znRemovalFollowersManager.h"
#include "engine/parser/AlgebraParser.h"

namespace znVisualOutputManager_test {

// A side of the variable s, and the expressions d = 3s, f = 2s and g = s + 1 over it.
class VisualOutputTest : public QuantityFigure {
 protected:
  // Builds the variable s through a distance constraint first, because the expressions are written
  // over it, and solves at the end so that their results exist when the boxes copy them.
  void SetUp() override {
    const auto a = Fixed(0, 0);
    AlgebraParser parser(1);
    ASSERT_NE(
        document.AddDistanceConstraint(a, Point(1, 0), MakeValueObject(parser.Parse(L"s", false))),
        nullptr);
    d = Expression(L"d", L"3*s");
    f = Expression(L"f", L"2*s");
    g = Expression(L"g", L"s+1");
    lone = Point(7, 7);
    ASSERT_TRUE(d && f && g);
    SolveAndUpdate();
  }
  std::shared_ptr<znItem> Expression(const wchar_t* name, const wchar_t* text) {
    return Named(
        document.AddExpression(s_point(0, 0), MUIObjectPtr(CEString(text)), 0, nullptr, nullptr),
        name);
  }
  // Sets the name straight on the result's generator, and hands back an item of another kind, or a
  // null one, unchanged.
  std::shared_ptr<znItem> Named(const std::shared_ptr<znItem>& item, const wchar_t* name) {
    if (auto* result = dynamic_cast<znItemSymbolicResult*>(item.get()))
      result->generator.SetName(ZQName(CEString(name)));
    return item;
  }
  // The outputs of the names as the figure has them, over s.
  std::shared_ptr<znPlotData> Data(std::initializer_list<const wchar_t*> names) {
    auto data = std::make_shared<znPlotData>(L"s");
    for (const wchar_t* name : names) {
      // A name that is not found is reported as a failure, yet its entry is still added with a
      // default result, so the list keeps the requested length and order.
      znResult result;
      EXPECT_TRUE(document.FindExpressionResult(name, result)) << name;
      data->entries.push_back({name, result});
    }
    return data;
  }
  std::shared_ptr<znItem> Plot(std::initializer_list<const wchar_t*> names) {
    return document.AddPlotBox(znBoxSettings(), 0, Data(names), 0);
  }
  std::shared_ptr<znItem> Table(std::initializer_list<const wchar_t*> names) {
    return document.AddTableBox(znBoxSettings(), 0, Data(names));
  }
  // Goes through the selection, as removal works on the selected items; this is why the tests also
  // check the selection of the boxes that stay.
  void Remove(std::initializer_list<std::shared_ptr<znItem>> items) {
    document.SetItemsSelected(std::list<znItemHandle>(items.begin(), items.end()), true, true);
    document.RemoveSelectedItems();
  }
  // Reads the outputs of a plot or a table alike. An item that is neither, or a box without data,
  // gives an empty list.
  static std::vector<std::wstring> Names(const std::shared_ptr<znItem>& box) {
    std::shared_ptr<znPlotData> data;
    if (const auto plot = std::dynamic_pointer_cast<znPlotBox>(box)) data = plot->GetPlotData();
    if (const auto table = std::dynamic_pointer_cast<znTableBox>(box)) data = table->GetTableData();
    std::vector<std::wstring> names;
    if (data)
      for (const znPlotData::Entry& entry : data->entries)
        names.push_back(entry.name.ToStdWstring());
    return names;
  }
  using Names_t = std::vector<std::wstring>;

  std::shared_ptr<znItem> d, f, g, lone;
};

TEST_F(VisualOutputTest, AnOutputShownInTwoPlotsAndATableLeavesAllThree) {
  // The two plots list the same outputs in opposite order, so dropping by position instead of by
  // name would leave the wrong one in one of them.
  const auto first = Plot({L"d", L"f"}), second = Plot({L"f", L"d"});
  const auto table = Table({L"d", L"g"});
  Remove({d});
  EXPECT_FALSE(Alive(d));
  EXPECT_TRUE(Alive(first));
  EXPECT_TRUE(Alive(second));
  ASSERT_TRUE(Alive(table));
  EXPECT_EQ(Names(first), Names_t{L"f"});
  EXPECT_EQ(Names(second), Names_t{L"f"});
  EXPECT_EQ(Names(table), Names_t{L"g"});
  // The boxes that keep outputs are not selected.
  EXPECT_FALSE(first->IsSelected());
  // A box still selected after losing an output would be open to the next removal of the
  // selection.
  EXPECT_FALSE(table->IsSelected());
}

TEST_F(VisualOutputTest, ABoxLeftWithoutOutputsGoesInTheSameRemoval) {
  // The plot of g shares nothing with the removed f and shows that the removal reaches just the
  // boxes it empties.
  const auto only = Plot({L"f"}), table = Table({L"f"}), kept = Plot({L"g"});
  Remove({f});
  EXPECT_FALSE(Alive(f));
  EXPECT_FALSE(Alive(only));
  EXPECT_FALSE(Alive(table));
  EXPECT_TRUE(Alive(kept));
  EXPECT_EQ(Names(kept), Names_t{L"g"});
}

TEST_F(VisualOutputTest, AnItemWithoutAResultTakesOnlyBoxesThatShowedNothing) {
  // The point has no result to drop from a box, but the plot that was empty from the start still
  // goes along with it.
  const auto shown = Plot({L"f", L"g"}), empty = Plot({});
  Remove({lone});
  EXPECT_TRUE(Alive(shown));
  EXPECT_EQ(Names(shown), (Names_t{L"f", L"g"}));
  EXPECT_FALSE(Alive(empty));
}

TEST_F(VisualOutputTest, OfTwoOutputsOfOneNameOnlyTheFirstLeaves) {
  const auto twice = Plot({L"g", L"g", L"f"});
  Remove({g});
  ASSERT_TRUE(Alive(twice));
  // One entry is dropped per removed item: of g, g, f the first g goes and the second stays,
  // although the item behind that name is gone.
  EXPECT_EQ(Names(twice), (Names_t{L"g", L"f"}));
}

}  // namespace znVisualOutputManager_test
