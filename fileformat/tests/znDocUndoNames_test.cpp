// Result names through undo and redo: a measure named by its generator keeps its name when a
// later step is undone and redone, whichever step follows it, and the figure text comes back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "document/edit/znBoxSettings.h"
#include "document/items/znPlotData.h"
#include "document/model/znDocUndo.h"
#include "document/results/znBackgroundEvaluateCancel.h"
#include "engine/core/AlgebraCancel.h"
#include "fileformat/tests/support/StoredFigure.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"

namespace znDocUndoNames_test {

// The names of the figure's results, in visiting order.
struct ResultNames : znItemVisitor {
  void VisitItem(znItem& item, const znItemHandle&) override {
    if (auto* result = dynamic_cast<znItemSymbolicResult*>(&item))
      names += result->generator.GetName().ToString() + L" ";
  }
  std::wstring names;
};

// Whether any result of the figure is still being evaluated.
struct Running : znItemVisitor {
  void VisitItem(znItem& item, const znItemHandle&) override {
    if (auto* result = dynamic_cast<znItemSymbolicResult*>(&item))
      any |= result->generator.evaluator.IsRunning();
  }
  bool any = false;
};

class UndoNamesTest : public ::testing::Test {
 protected:
  UndoNamesTest() {
    AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new znBackgroundEvaluateCancel));
    RegisterSymbolicGeometryKinds();
  }
  ~UndoNamesTest() override { AlgebraCancel::ClearCanceller(); }

  StorageScope storage_;
};

// Two points held apart by t, their exact distance named q through its generator and plotted
// over t; then one more step, undone and redone twice.
TEST_F(UndoNamesTest, ANamedResultKeepsItsNameThroughEveryStepsUndoAndRedo) {
  using Points = std::pair<std::shared_ptr<znItem>, std::shared_ptr<znItem>>;
  using Step = std::function<void(znDoc&, std::shared_ptr<znItem>&, const Points&)>;
  const struct {
    const char* name;
    Step step;
    // A name the figure after the step holds.
    const wchar_t* renamed;
  } steps[] = {
      {"add a point",
       [](znDoc& d, std::shared_ptr<znItem>&, const Points&) {
         d.AddPoint(s_point(5, 5), 0, ZQReal(0));
       },
       L"q "},
      {"add a measure named by its generator",
       [](znDoc& d, std::shared_ptr<znItem>&, const Points& points) {
         znDocUndo undo(&d, "Add Distance Measure");
         const auto far = d.AddPoint(s_point(-2, 1), 0, ZQReal(0));
         const auto measure = d.AddDistanceMeasure(points.first, far, 0, nullptr, nullptr, false);
         ASSERT_TRUE(measure);
         ASSERT_TRUE(dynamic_cast<znItemSymbolicResult&>(*measure).generator.SetName(
             ZQName(CEString(L"w"))));
         undo.discard = 0;
       },
       L"w "},
      // The plot shows q alone and goes with it.
      {"delete the plotted measure",
       [](znDoc& d, std::shared_ptr<znItem>& measure, const Points&) {
         d.SetItemsSelected({measure}, true, true);
         measure.reset();
         d.RemoveSelectedItems();
       },
       L""},
      {"rename it",
       [](znDoc& d, std::shared_ptr<znItem>& measure, const Points&) {
         znDocUndo undo(&d, "Edit Output Name");
         ASSERT_TRUE(d.RenameResult(measure, "r", 1, false));
         undo.discard = 0;
       },
       L"r "},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    StoredDocument figure;
    znDoc& d = figure.document;
    // Every evaluation finished and its result handed to the document: the texts compared
    // then hold no result that is still on its way.
    const auto settle = [&] {
      for (int i = 0; i < 12000; ++i) {
        TestView::Pump();
        Running running;
        d.Accept(running, false);
        if (!running.any && i > 20) return;
        wxMilliSleep(5);
      }
    };
    const auto A = d.AddPoint(s_point(0, 0), 0, ZQReal(0));
    const auto B = d.AddPoint(s_point(3, 4), 0, ZQReal(0));
    settle();
    const SymScalar t(std::wstring(L"t"), ZQReal(5), true);
    d.engine->variables().variables().Add(t);
    ASSERT_TRUE(d.AddDistanceConstraint(A, B, MakeValueObject(SymExpression(t))));
    std::shared_ptr<znItem> measure = d.AddDistanceMeasure(A, B, 0, nullptr, nullptr, false);
    ASSERT_TRUE(measure);
    settle();
    {
      znDocUndo rename(&d, "Edit Output Name");
      ASSERT_TRUE(
          dynamic_cast<znItemSymbolicResult&>(*measure).generator.SetName(ZQName(CEString(L"q"))));
      rename.discard = 0;
    }
    settle();
    {
      znDocUndo add(&d, "Add Plot");
      znResult result;
      ASSERT_TRUE(d.FindMeasurementResult("q", result));
      const auto data = std::make_shared<znPlotData>("t");
      data->entries.push_back({"q", result});
      znBoxSettings box;
      box.rectangle = wxRealRect(0, 0, 50, 40);
      ASSERT_TRUE(d.AddPlotBox(box, 0, data, 0));
      add.discard = 0;
    }
    settle();
    const std::wstring saved = WithoutPendingResultIds(figure.Text());
    const std::size_t count = figure.History().GetCommands().GetCount();
    step.step(d, measure, Points(A, B));
    measure.reset();
    ASSERT_EQ(figure.History().GetCommands().GetCount(), count + 1);
    settle();
    const std::wstring after = WithoutPendingResultIds(figure.Text());
    for (int round = 0; round < 2; ++round) {
      std::string why;
      ASSERT_TRUE(figure.History().Undo());
      settle();
      ResultNames names;
      d.Accept(names, false);
      EXPECT_EQ(names.names.substr(0, 2), L"q ");
      ASSERT_TRUE(figure.History().Redo());
      settle();
      ResultNames redone;
      d.Accept(redone, false);
      EXPECT_NE(redone.names.find(step.renamed), std::wstring::npos) << redone.names;
      ASSERT_TRUE(figure.History().Undo());
      settle();
      EXPECT_TRUE(SameFigureText(WithoutPendingResultIds(figure.Text()), saved, 1e-9, &why)) << why;
      ASSERT_TRUE(figure.History().Redo());
      settle();
      EXPECT_TRUE(SameFigureText(WithoutPendingResultIds(figure.Text()), after, 1e-9, &why)) << why;
      settle();
    }
  }
}

}  // namespace znDocUndoNames_test
