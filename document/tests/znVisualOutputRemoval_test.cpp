// Removing measures shown by plot and table boxes: each box drops the removed outputs, and a box
// left showing nothing goes in the same removal.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/edit/znBoxSettings.h"
#include "document/items/znPlotBox.h"
#include "document/items/znPlotData.h"
#include "document/items/znTableBox.h"
#include "document/tests/support/QuantityFigure.h"

namespace znVisualOutputRemoval_test {

// The members are public so that the functions in the case table can pick items from a figure
// passed to them.
class VisualOutputRemovalTest : public QuantityFigure {
 public:
  // Two lengths of t, measured exactly: m and n.
  void SetUp() override {
    const SymScalar t(std::wstring(L"t"), ZQReal(2), true);
    // Gives the engine a value for t, here 2, before the constraints that use it are added.
    Engine().variables().variables().Add(t);
    p = document.AddPoint(s_point(0, 0), 0, ZQReal(0));
    q = document.AddPoint(s_point(3, 4), 0, ZQReal(0));
    r = document.AddPoint(s_point(1, 0), 0, ZQReal(0));
    ASSERT_TRUE(p && q && r);
    ASSERT_TRUE(document.AddDistanceConstraint(p, q, MakeValueObject(SymExpression(t))));
    ASSERT_TRUE(document.AddDistanceConstraint(p, r, MakeValueObject(SymExpression(t))));
    // Both sides are constrained to t, so each exact measure must come out as the text t, not as a
    // number.
    m = document.AddDistanceMeasure(p, q, 0, nullptr, nullptr, false);
    n = document.AddDistanceMeasure(p, r, 0, nullptr, nullptr, false);
    ASSERT_TRUE(m && n);
    ASSERT_TRUE(document.RenameResult(m, "m", 1, false));
    ASSERT_TRUE(document.RenameResult(n, "n", 1, false));
    // Waits for both evaluations and checks them, so that the boxes are later filled with finished
    // results.
    for (const auto& measure : {m, n})
      ASSERT_EQ(Text(Finished(dynamic_cast<znItemSymbolicResult&>(*measure))), L"t");
    TestView::Pump();
  }
  // A box over t showing the outputs, in order.
  std::shared_ptr<znItem> Box(bool plot, const std::vector<const char*>& outputs) {
    const auto data = std::make_shared<znPlotData>("t");
    for (const char* name : outputs) {
      znResult result;
      // A missing output is reported by name and does not stop the filling, which keeps the
      // entries in the requested order.
      EXPECT_TRUE(document.FindMeasurementResult(name, result)) << name;
      data->entries.push_back({name, result});
    }
    znBoxSettings box;
    box.rectangle = wxRealRect(0, 0, 50, 40);
    return plot ? document.AddPlotBox(box, 0, data, 0) : document.AddTableBox(box, 0, data);
  }
  // The box may be either kind, so both casts are tried; whichever fits supplies the data, and
  // without data the list is empty.
  static std::vector<std::wstring> Outputs(const std::shared_ptr<znItem>& box) {
    std::shared_ptr<znPlotData> data;
    if (const auto plot = std::dynamic_pointer_cast<znPlotBox>(box)) data = plot->GetPlotData();
    if (const auto table = std::dynamic_pointer_cast<znTableBox>(box)) data = table->GetTableData();
    std::vector<std::wstring> names;
    if (data)
      for (const auto& entry : data->entries) names.push_back(entry.name.ToStdWstring());
    return names;
  }
  // Asks the document itself by visiting its items. The caller's pointer keeps a removed box
  // alive, so a non-null pointer says nothing about membership, and comparing addresses is
  // reliable because the address cannot be reused meanwhile.
  bool Holds(const std::shared_ptr<znItem>& item) {
    struct Find : znItemVisitor {
      void VisitItem(znItem& item, const znItemHandle&) override { found |= &item == wanted; }
      const znItem* wanted = nullptr;
      bool found = false;
    } find;
    find.wanted = item.get();
    document.Accept(find, false);
    return find.found;
  }
  std::shared_ptr<znItem> FreePoint() { return Point(7, 7); }
  // The removal takes the current selection, so the item is selected first.
  void Remove(const std::shared_ptr<znItem>& item) {
    document.SetItemsSelected({item}, true, true);
    document.RemoveSelectedItems();
  }

  std::shared_ptr<znItem> p, q, r;
  std::shared_ptr<znItem> m, n;
};

TEST_F(VisualOutputRemovalTest, BoxesDropTheRemovedOutputsAndGoWhenNothingIsLeft) {
  using Lists = std::vector<std::vector<std::wstring>>;
  // One row per situation: the boxes to build (true for a plot, false for a table), the item to
  // remove, and what each box shows afterwards.
  const struct {
    const char* name;
    std::vector<std::pair<bool, std::vector<const char*>>> boxes;
    // A function rather than a pointer, because the items do not exist until the figure of the
    // case has been set up.
    std::function<std::shared_ptr<znItem>(VisualOutputRemovalTest&)> removed;
    // Each box's outputs after the removal; empty for a box the removal took.
    Lists after;
    // Parallel to the boxes by index. It separates a box that was removed from one that stays,
    // which an empty output list alone would not do.
    std::vector<bool> kept;
  } cases[] = {
      {"one of two outputs of a plot",
       {{true, {"m", "n"}}},
       [](VisualOutputRemovalTest& f) { return f.m; },
       {{L"n"}},
       {true}},
      {"the only output of a plot",
       {{true, {"m"}}},
       [](VisualOutputRemovalTest& f) { return f.m; },
       {{}},
       {false}},
      {"an output shown by two tables and a plot",
       {{false, {"m", "n"}}, {false, {"n", "m"}}, {true, {"m", "n"}}},
       [](VisualOutputRemovalTest& f) { return f.m; },
       {{L"n"}, {L"n"}, {L"n"}},
       {true, true, true}},
      {"an item without a result",
       {{true, {"m"}}, {false, {"n"}}},
       [](VisualOutputRemovalTest& f) { return f.FreePoint(); },
       {{L"m"}, {L"n"}},
       {true, true}},
      {"anything, beside an empty box",
       {{true, {}}, {true, {"n"}}},
       [](VisualOutputRemovalTest& f) { return f.FreePoint(); },
       {{}, {L"n"}},
       {false, true}},
      {"one of two outputs of one name",
       {{false, {"m", "m", "n"}}},
       [](VisualOutputRemovalTest& f) { return f.m; },
       {{L"m", L"n"}},
       {true}},
  };
  for (const auto& c : cases) {
    // Adds the case's name to a failure message, since all the cases run in one loop.
    SCOPED_TRACE(c.name);
    // A fresh figure per case.
    struct Figure : VisualOutputRemovalTest {
      // The test base class leaves the body pure virtual, so an empty one is needed before the
      // fixture can be built as a local object.
      void TestBody() override {}
    } figure;
    // The framework calls the set-up just for the fixtures it creates itself; for this one it has
    // to be called by hand, or its points and measures would stay null.
    figure.SetUp();
    std::vector<std::shared_ptr<znItem>> boxes;
    for (const auto& [plot, outputs] : c.boxes) {
      // The boxes are built before the removal and held in case order, so the index i matches the
      // expected lists.
      boxes.push_back(figure.Box(plot, outputs));
      ASSERT_TRUE(boxes.back());
    }
    figure.Remove(c.removed(figure));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_EQ(figure.Holds(boxes[i]), c.kept[i]) << i;
      // Contents are compared just for boxes that stay. A box that was taken may still be
      // reachable through the test's pointer, but its outputs are not part of the result.
      if (c.kept[i]) {
        EXPECT_EQ(Outputs(boxes[i]), c.after[i]) << i;
        // A box that keeps an output must end up unselected, even though the removal worked
        // through the selection.
        EXPECT_FALSE(boxes[i]->IsSelected()) << i;
      }
    }
  }
}

}  // namespace znVisualOutputRemoval_test
