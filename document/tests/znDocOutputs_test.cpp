// The figure's named results by mode, the value checks built on them, the refresh of plot and
// table boxes, and the result size limit fitted to the selected result.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "document/edit/znBoxSettings.h"
#include "document/items/znCoordinateMeasure.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znExpression.h"
#include "document/items/znPlotBox.h"
#include "document/items/znTableBox.h"
#include "document/model/znOutputMap.h"
#include "document/results/znResultSizeLimit.h"
#include "document/tests/support/FakeItem.h"
#include "document/tests/support/QuantityFigure.h"
#include "engine/parser/AlgebraParser.h"

namespace znDocOutputs_test {

// Checks what a document reports about its named results on one small figure: a distance d from
// (0, 0) to (3, 4), a coordinate result P of (3, 4) and an expression f of 2+3. SetUp names the
// three items before it solves, because the tests look results up by those names. The tests then
// collect results by mode, ask whether parsed expressions use them, pass them on to plot and table
// boxes, and fit the size limit to a selected result.
class OutputsTest : public QuantityFigure {
 protected:
  void SetUp() override {
    a = Fixed(0, 0);
    b = Fixed(3, 4);
    d = Named(document.AddDistanceMeasure(a, b, 0, nullptr, nullptr, false), L"d");
    P = Named(document.AddCoordinateMeasure(b, 0, nullptr, nullptr, false), L"P");
    f = Named(
        document.AddExpression(s_point(0, 0), MUIObjectPtr(CEString(L"2+3")), 0, nullptr, nullptr),
        L"f");
    ASSERT_TRUE(d && P && f);
    SolveAndUpdate();
  }
  // The name goes on the generator of the item's symbolic result. A null item, or one without such
  // a result, is returned unchanged, so a failed add still reaches the assertion in SetUp.
  std::shared_ptr<znItem> Named(const std::shared_ptr<znItem>& item, const wchar_t* name) {
    if (auto* result = dynamic_cast<znItemSymbolicResult*>(item.get()))
      result->generator.SetName(ZQName(CEString(name)));
    return item;
  }
  static std::set<wxString> Names(const znOutputMap& map) {
    std::set<wxString> names;
    for (const auto& entry : map) names.insert(entry.first);
    return names;
  }
  static SymExpression Parsed(const wchar_t* text) {
    AlgebraParser parser(1);
    return parser.Parse(text, false);
  }

  std::shared_ptr<znPoint> a, b;
  std::shared_ptr<znItem> d, P, f;
};

TEST_F(OutputsTest, EachModeCollectsItsResults) {
  const struct {
    int mode;
    std::set<wxString> measurements, expressions;
  } cases[] = {{0, {"P", "d"}, {"f"}}, {1, {"P", "d"}, {"f"}}, {2, {"P"}, {}}, {3, {"P"}, {}},
               {4, {"d"}, {"f"}},      {5, {"d"}, {"f"}},      {7, {}, {}},    {-1, {}, {}}};
  // The maps are made anew for each mode, so names left from an earlier mode cannot hide a missing
  // one. Modes 7 and -1 must leave both maps empty.
  for (const auto& c : cases) {
    znOutputMap measurements, expressions;
    document.CollectOutputs(measurements, expressions, c.mode, false);
    EXPECT_EQ(Names(measurements), c.measurements) << c.mode;
    EXPECT_EQ(Names(expressions), c.expressions) << c.mode;
  }
  // The real modes take numbers and leave the item's own mode as it was.
  znOutputMap measurements, expressions;
  document.GetRealScalarMeasurementsAndExpressions(measurements, expressions);
  // The distance is the root of 3*3 + 4*4 = 25, which gives exactly 5.
  EXPECT_EQ(Text(measurements["d"]), L"5");
  EXPECT_EQ(measurements["d"].state, znResult::kComplete);
  EXPECT_EQ(std::dynamic_pointer_cast<znDistanceMeasure>(d)->resultMode, 0);
  znResult found;
  EXPECT_TRUE(document.FindMeasurementResult("P", found));
  // The name f exists, but as an expression, so the measurement lookup must miss it while the
  // expression lookup finds it.
  EXPECT_FALSE(document.FindMeasurementResult("f", found));
  EXPECT_TRUE(document.FindExpressionResult("f", found));
}

TEST_F(OutputsTest, AValueNamesAnOutputByItsVariables) {
  EXPECT_TRUE(document.ExpressionNamesOutput(Parsed(L"d+1")));
  EXPECT_TRUE(document.ExpressionNamesOutput(Parsed(L"f*x")));
  EXPECT_TRUE(document.ExpressionNamesOutput(Parsed(L"(P, 2)")));
  EXPECT_FALSE(document.ExpressionNamesOutput(Parsed(L"x+1")));
  // An expression without content names nothing, and asking about it must be harmless.
  EXPECT_FALSE(document.ExpressionNamesOutput(SymExpression()));
  EXPECT_TRUE(document.ExpressionNamesVectorOutput(Parsed(L"P+1")));
  // Both d and f are outputs, but neither is a vector. Only P, the coordinate result, makes the
  // vector check succeed.
  EXPECT_FALSE(document.ExpressionNamesVectorOutput(Parsed(L"d+f")));
}

TEST_F(OutputsTest, PlotsAndTablesFollowTheirVariableAndTakeTheResults) {
  // A length held by a new symbol makes it a variable of the figure.
  ASSERT_NE(document.AddDistanceConstraint(a, Point(1, 0), MakeValueObject(Parsed(L"s"))), nullptr);
  variable_array variables;
  document.GetVariableValues(variables);
  // Stops the test here unless s is the only variable, since the next line reads entry 0.
  ASSERT_EQ(variables.count(), 1);
  const wxString t = wxString(variables.name_at(0).ToString());
  ASSERT_EQ(t, "s");
  // A plot keeps only results that hold its variable.
  ASSERT_NE(Named(document.AddExpression(s_point(0, 0), MUIObjectPtr(CEString(L"2*s")), 0, nullptr,
                                         nullptr),
                  L"g"),
            nullptr);
  SolveAndUpdate();
  // The two data sets differ on purpose: g is 2*s and holds the variable, while f is 2+3 and does
  // not. The plot gets g, and the table gets f, which it must keep all the same.
  const auto over = std::make_shared<znPlotData>(t);
  over->entries.push_back({"g", znResult()});
  const auto table = std::make_shared<znPlotData>(t);
  table->entries.push_back({"f", znResult()});
  znBoxSettings box;
  const auto kept = document.AddPlotBox(box, 0, over, 0);
  // No variable of the figure is called "nothing", so the variable update has to remove this box.
  const auto gone = document.AddPlotBox(box, 0, std::make_shared<znPlotData>("nothing"), 0);
  const auto tabulated = document.AddTableBox(box, 0, table);
  const auto other = Point(9, 9);
  // The doomed box is selected along with an ordinary point, to show that its removal takes only
  // itself out of the selection.
  document.SetItemsSelected({other, gone}, true, true);
  document.UpdatePlotsAndTables();
  EXPECT_GE(over->variableUpdates, 1u);
  EXPECT_GE(table->variableUpdates, 1u);
  EXPECT_FALSE(Alive(gone));
  EXPECT_TRUE(Alive(kept));
  // What else was selected stays selected.
  EXPECT_EQ(document.GetSelection().size(), 1u);
  EXPECT_EQ(document.GetSelection().front().lock(), other);
  // Results reach the entries of their names; a plot left with nothing to plot goes.
  document.UpdatePlotAndTableResults();
  // The entries were made with a name and an empty result, so a result name here proves that the
  // update matched them by name.
  EXPECT_EQ(over->entries[0].result.name.ToString(), L"g");
  EXPECT_EQ(table->entries[0].result.name.ToString(), L"f");
  // A vector result cannot be plotted.
  Finished(dynamic_cast<znItemSymbolicResult&>(*P));
  over->entries.push_back({"P", znResult()});
  document.UpdatePlotAndTableResults();
  // P was added as a second entry, so a count of one means it was dropped while g stayed, and the
  // box survives.
  ASSERT_EQ(over->entries.size(), 1u);
  EXPECT_TRUE(Alive(kept));
  // With no entries the plot box goes at the next update, while the table, whose entry is still
  // there, remains.
  over->entries.clear();
  document.UpdatePlotAndTableResults();
  EXPECT_FALSE(Alive(kept));
  EXPECT_TRUE(Alive(tabulated));
}

// An item whose one result has a value of a given expression.
class SizedItem : public FakeItem {
 public:
  explicit SizedItem(const SymExpression& value)
      : FakeItem(znItemClass::measure), result_(MakeValueObject(value), znResult::kComplete) {}
  // The mode is ignored, so the size measured does not depend on how the result is asked for.
  znResult GetResult(int) override { return result_; }
  bool IsSelected() const override { return selected; }
  void SetSelected(bool s) override { selected = s; }
  bool selected = false;

 private:
  znResult result_;
};

// Shrinking takes the highest level whose limit lies below the result's size, and growing the
// lowest level whose limit holds it. Neither may move the level the other way.
TEST_F(OutputsTest, TheSizeLimitMovesOnlyTowardTheSelectedResult) {
  // The level is read through a static call and is not part of this figure, so it is kept here and
  // put back in the last line.
  const std::int32_t before = znResultSizeLimit::CurrentLevel();
  std::wstring sum = L"a1";
  // Forty different symbols are added, a1 to a40, so no terms can merge and make the result
  // smaller.
  for (int i = 2; i <= 40; ++i) sum += L"+a" + std::to_wstring(i);
  const auto item = std::make_shared<SizedItem>(Parsed(sum.c_str()));
  document.AddItem(item);
  // Starts as true so that the false below can only come from the call.
  bool found = true;
  document.ClearSelection();
  EXPECT_EQ(document.GetSelectedResultSize(found), 0);
  EXPECT_FALSE(found);
  EXPECT_FALSE(document.FitResultSizeLimitToSelection(true));
  document.SetItemsSelected({item}, true, true);
  const std::int32_t size = document.GetSelectedResultSize(found);
  ASSERT_TRUE(found);
  // The size must lie from 33 to 64, between the limits of levels 2 and 3. The levels expected
  // below rest on this.
  ASSERT_GT(size, 32);
  ASSERT_LE(size, 64);
  const int limits[] = {0, 16, 32, 64, 128, 256, INT_MAX};
  for (int level = 0; level < 7; ++level)
    EXPECT_EQ(znResultSizeLimit::LimitOf(level), limits[level]);
  document.SetResultSizeLimit(6);
  // Level 6 already has the largest limit, so growing changes nothing. The call still returns
  // true, so its return value does not tell whether the level moved.
  EXPECT_TRUE(document.FitResultSizeLimitToSelection(false));
  EXPECT_EQ(znResultSizeLimit::CurrentLevel(), 6);
  EXPECT_TRUE(document.FitResultSizeLimitToSelection(true));
  // Level 3 allows 64 and would hold the result, so shrinking goes on to level 2, whose limit of
  // 32 is the first one below its size.
  EXPECT_EQ(znResultSizeLimit::CurrentLevel(), 2);
  // Shrinking again never grows it; growing lets the result show in full.
  document.SetResultSizeLimit(1);
  EXPECT_TRUE(document.FitResultSizeLimitToSelection(true));
  // Level 2 would be the target for shrinking, but it is above level 1, so the level stays.
  EXPECT_EQ(znResultSizeLimit::CurrentLevel(), 1);
  EXPECT_TRUE(document.FitResultSizeLimitToSelection(false));
  // Limits 16 and 32 are too small for the size, and 64 is the first that holds it, hence level 3.
  EXPECT_EQ(znResultSizeLimit::CurrentLevel(), 3);
  document.SetResultSizeLimit(before);
}

}  // namespace znDocOutputs_test
