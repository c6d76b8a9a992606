// The plot description's own services: its title, its view region with centre and scales, the
// result list by index, the variable found inside a result, and the results that lost it.
#include <gtest/gtest.h>

#include <memory>

#include "document/edit/znBoxSettings.h"
#include "document/items/znPlotBox.h"
#include "document/items/znPlotData.h"
#include "document/tests/support/QuantityFigure.h"
#include "engine/nodes/RVVariable.h"
#include "engine/parser/AlgebraParser.h"

namespace znPlotDataView_test {

SymExpression Parsed(const wchar_t* text) {
  // Each text gets its own parser, so no parser state carries over from one expression to the
  // next.
  AlgebraParser parser(1);
  return parser.Parse(text, false);
}

znResult Named(const wchar_t* name, const wchar_t* text) {
  // Marked complete, in contrast to the kNone state that a lookup past the end of the result list
  // gives back.
  znResult result(MakeValueObject(Parsed(text)), znResult::kComplete);
  result.name = ZQName(CEString(name));
  return result;
}

TEST(PlotDataTitle, NamesTheResultsAndTheVariableUnlessATitleIsStored) {
  znPlotData data(L"t");
  // Without results the title names the variable alone; with results their names are joined by
  // commas and set against it.
  EXPECT_EQ(data.Title(wxString()), L"Plot of t");
  data.AddResult(Named(L"d1", L"t"));
  data.AddResult(Named(L"d2", L"t^2"));
  EXPECT_EQ(data.Title(wxString()), L"Plot of d1, d2 vs t");
  // Only an empty title is replaced by the built one. A single blank counts as stored and is kept.
  EXPECT_EQ(data.Title(L" "), L" ");
}

TEST(PlotDataView, ARegionGivesCentreAndScalesAndAnotherSizeTheRegionAroundThem) {
  znPlotData data(L"t");
  // The scales are pixels per unit, 200 / 10 and 100 / 5, both 20. The pan is the middle of the
  // region, (5, 2.5).
  data.SetViewRegion({0, 0, 10, 5}, wxSize(200, 100));
  EXPECT_EQ(data.xScale, 20);
  EXPECT_EQ(data.yScale, 20);
  EXPECT_EQ(data.xPan, 5);
  EXPECT_EQ(data.yPan, 2.5);
  EXPECT_EQ(data.GetViewRegion(wxSize(200, 100)), (znPlotViewRegion{0, 0, 10, 5}));
  // At 20 pixels per unit, 100 pixels show 5 units each way. Around the centre (5, 2.5) that gives
  // a region from (2.5, 0), so a resize keeps the scale and not the region.
  EXPECT_EQ(data.GetViewRegion(wxSize(100, 100)), (znPlotViewRegion{2.5, 0, 5, 5}));
  // Regions and sizes without extent would give scales of zero or infinity.
  const struct {
    znPlotViewRegion region;
    wxSize size;
  } flat[] = {{{1, 1, 0, 5}, wxSize(200, 100)},
              {{1, 1, 5, 0}, wxSize(200, 100)},
              {{1, 1, 5, 5}, wxSize(0, 100)},
              {{1, 1, 1e-320, 5}, wxSize(200, 100)}};
  // The width 1e-320 is not zero, but 200 divided by it overflows to infinity, so a check for zero
  // alone would let it through. Each refused call must leave the earlier region and scales in
  // place.
  for (const auto& c : flat) {
    data.SetViewRegion(c.region, c.size);
    EXPECT_EQ(data.viewRegion, (znPlotViewRegion{0, 0, 10, 5}));
    EXPECT_EQ(data.xScale, 20);
    EXPECT_EQ(data.yScale, 20);
  }
  // Set directly, past the checks in SetViewRegion. The region then has width 0 instead of the
  // infinity that 100 / 0 would give.
  data.xScale = 0;
  EXPECT_EQ(data.GetViewRegion(wxSize(100, 100)).width, 0);
  // Clearing resets region, scales and range but keeps the variable, so the description can be
  // filled again for the same one.
  data.Clear();
  EXPECT_EQ(data.viewRegion.width, 0);
  EXPECT_EQ(data.xScale, 1);
  EXPECT_EQ(data.yScale, 1);
  EXPECT_EQ(data.minimum, 0);
  EXPECT_EQ(data.maximum, 10);
  EXPECT_EQ(data.variable, L"t");
}

TEST(PlotDataResults, IndexesPastTheEndGiveEmptyAnswersAndRemoveNothing) {
  znPlotData data(L"a");
  EXPECT_FALSE(data.HasResultNamed(L"d"));
  EXPECT_TRUE(data.AddResult(Named(L"d", L"a^2")));
  // A second result of the same name is accepted, so a name does not identify an entry; its index
  // does.
  EXPECT_TRUE(data.AddResult(Named(L"d", L"a+1")));
  EXPECT_TRUE(data.HasResultNamed(L"d"));
  EXPECT_FALSE(data.HasResultNamed(L"D"));
  EXPECT_EQ(data.GetResultName(1), L"d");
  EXPECT_EQ(data.GetResultName(2), wxString());
  EXPECT_EQ(data.GetResultValue(2), nullptr);
  EXPECT_TRUE(data.GetResultScalar(2).IsZero());
  EXPECT_EQ(data.GetResult(2).state, znResult::kNone);
  // The parsed variable a has the value 0, so a+1 gives 1 and a^2 gives 0. That tells the two
  // entries of the same name apart.
  EXPECT_EQ(data.GetResultScalar(1).Value().value, 1);
  data.RemoveResultAt(2);
  EXPECT_EQ(data.entries.size(), 2u);
  data.RemoveResultAt(0);
  ASSERT_EQ(data.entries.size(), 1u);
  // The entry a+1 has moved down from index 1 to 0, so indexes held from before a removal no
  // longer fit.
  EXPECT_EQ(data.GetResultScalar(0).Value().value, 1);
  data.Clear();
  EXPECT_TRUE(data.entries.empty());
}

TEST(PlotDataVariable, TheFirstNodeOfTheNameIsFoundAndResultsWithoutItLeave) {
  const SymExpression e = Parsed(L"b*a^2+a");
  ASSERT_TRUE(e.HoldsScalar());
  const SymScalar scalar = e.Object()->AsScalar();
  // The 7 is a marker: a hit must replace it, while the failed search further down must leave its
  // own 7 as it was.
  SymScalar found(7);
  EXPECT_TRUE(FindNamedVariable(scalar, L"a", found));
  const auto* node = dynamic_cast<const RVVariable*>(found.Node());
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->Name().ToString(), L"a");
  // The node found is the one the expression evaluates through.
  EXPECT_EQ(scalar.ValueAt(found, ZQReal(2.0)).value, 0 * 4 + 2 + 0 * 0);
  SymScalar kept(7);
  // Names are compared with case, so A does not find a.
  EXPECT_FALSE(FindNamedVariable(scalar, L"A", kept));
  EXPECT_EQ(kept.AsString(15), L"7");

  znPlotData data(L"a");
  data.AddResult(Named(L"d", L"a^2"));
  data.AddResult(Named(L"e", L"b+1"));
  data.AddResult(Named(L"f", L"2*a"));
  // The answer tells whether the plot has become empty, not whether something was removed: e
  // leaves here, but d and f remain in their order, so it is false.
  EXPECT_FALSE(data.RemoveVanishedResults());
  ASSERT_EQ(data.entries.size(), 2u);
  EXPECT_EQ(data.entries[0].name, L"d");
  EXPECT_EQ(data.entries[1].name, L"f");
  // None of the remaining results holds t, so the same call now empties the list and answers true.
  data.variable = L"t";
  EXPECT_TRUE(data.RemoveVanishedResults());
  EXPECT_TRUE(data.entries.empty());
}

// A plot over a of d = a·b, in a figure whose a and b hold two sides' lengths.
class PlotHandOver : public QuantityFigure {
 protected:
  void SetUp() override {
    const auto A = Fixed(0, 0);
    const auto B = Point(2, 0), C = Point(0, 3);
    // B and C already lie 2 and 3 away from A, so the two distance constraints agree with the
    // figure from the start.
    for (const auto& [name, value, to] : {std::tuple{L"a", 2.0, B}, std::tuple{L"b", 3.0, C}}) {
      const SymScalar variable(std::wstring(name), ZQReal(value), true);
      // The variable is added to the engine before the constraint that uses it as its value.
      document.engine->variables().variables().Add(variable);
      ASSERT_TRUE(document.AddDistanceConstraint(A, to, MakeValueObject(SymExpression(variable))));
    }
    expression =
        document.AddExpression(s_point(5, 5), MUIObjectPtr(CEString(L"a*b")), 0, nullptr, nullptr);
    auto* result = dynamic_cast<znItemSymbolicResult*>(expression.get());
    ASSERT_NE(result, nullptr);
    // The result is looked up by name below, so it is named first, and the solve comes between the
    // two.
    result->generator.SetName(ZQName(CEString(L"d")));
    SolveAndUpdate();
    data = std::make_shared<znPlotData>(L"a");
    znResult d;
    ASSERT_TRUE(document.FindExpressionResult("d", d));
    data->AddResult(d);
    // Box and test share this one plot description, which lets the tests see in data what the
    // document does to the box's plot.
    box = document.AddPlotBox(znBoxSettings(), 0, data, 0);
    ASSERT_TRUE(box);
  }
  // The plotted value at a = 2.
  double AtTwo() {
    const SymScalar d = data->GetResultScalar(0);
    SymScalar a;
    EXPECT_TRUE(FindNamedVariable(d, L"a", a));
    return d.ValueAt(a, ZQReal(2.0)).value;
  }
  // Reads all values, changes b alone and writes the whole set back, so that a keeps its value.
  // The plots are then updated by a call of their own.
  void SetB(double value) {
    variable_array values;
    document.GetVariableValues(values);
    for (std::int32_t i = 0; i < values.count(); ++i)
      if (values.name_at(i).ToString() == L"b") values.set_value(i, ZQReal(value));
    document.SetVariables(values);
    document.UpdatePlotsAndTables();
  }
  std::shared_ptr<znItem> expression;
  std::shared_ptr<znPlotData> data;
  std::shared_ptr<znItem> box;
};

TEST_F(PlotHandOver, AnotherVariablesNewValueReachesThePlottedExpression) {
  // Writes the value b already has, giving 2 * 3 = 6 as the starting point; with b = 5 the plot
  // must follow to 10.
  SetB(3);
  EXPECT_DOUBLE_EQ(AtTwo(), 6);
  SetB(5);
  EXPECT_DOUBLE_EQ(AtTwo(), 10);
}

TEST_F(PlotHandOver, AResultThatLostTheVariableEmptiesThePlotAndTheBoxGoesInTheSameStep) {
  // While d still holds a, an update must leave both the result and the box in place.
  document.UpdatePlotAndTableResults();
  EXPECT_TRUE(Alive(box));
  ASSERT_EQ(data->entries.size(), 1u);
  // The plotted d no longer holds a, and the figure has no d to replace it.
  znResult constant = data->GetResult(0);
  // Both stored values are replaced, so that neither still holds a.
  constant.originalValue = constant.latestValue = MakeValueObject(Parsed(L"b"));
  data->entries[0].result = constant;
  // Tried on a copy, because the call removes entries and the document's own update has to find
  // them still there.
  znPlotData copy = *data;
  EXPECT_TRUE(copy.RemoveVanishedResults());
  // With the old name the update would find d in the figure and could take a*b, which holds a,
  // back into the plot.
  dynamic_cast<znItemSymbolicResult&>(*expression).generator.SetName(ZQName(CEString(L"gone")));
  document.UpdatePlotAndTableResults();
  EXPECT_TRUE(data->entries.empty());
  // Emptying the shared description is not enough: the update must also remove the box that shows
  // it.
  EXPECT_FALSE(Alive(box));
}

}  // namespace znPlotDataView_test
