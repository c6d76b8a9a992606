// The main road end to end with real undo steps: two free points and their exact distance
// measure, a distance constraint that solves once and brings the measure's result a, undo back to
// the earlier figure and result, redo without evaluating again, and an over-constraining add
// whose step waits for the conflict report.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "document/items/znCoordinateConstraint.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znPoint.h"
#include "document/model/znDocUndo.h"
#include "document/results/znBackgroundEvaluateCancel.h"
#include "engine/core/AlgebraCancel.h"
#include "fileformat/tests/support/StoredFigure.h"
#include "geometry/symbolic/SymPoint.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"

namespace znDocMainRoad_test {

template <class Item>
class MainRoadCollector : public znItemVisitor {
 public:
  void VisitItem(znItem&, const znItemHandle& handle) override {
    if (auto item = std::dynamic_pointer_cast<Item>(handle.lock())) items.push_back(item);
  }
  std::vector<std::shared_ptr<Item>> items;
};

class MainRoadTest : public ::testing::Test {
 protected:
  MainRoadTest() {
    AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new znBackgroundEvaluateCancel));
    RegisterSymbolicGeometryKinds();
  }
  ~MainRoadTest() override { AlgebraCancel::ClearCanceller(); }

  znDoc& Doc() { return figure.document; }
  template <class Item>
  std::vector<std::shared_ptr<Item>> All() {
    MainRoadCollector<Item> collector;
    Doc().Accept(collector, false);
    return collector.items;
  }
  std::shared_ptr<znPoint> PointAt(double x, double y) {
    for (const auto& point : All<znPoint>()) {
      s_vector at(0, 0);
      point->GetNumericPosition(at);
      if (std::hypot(at.x.value - x, at.y.value - y) < 1e-6) return point;
    }
    return nullptr;
  }
  double Length() {
    const auto points = All<znPoint>();
    s_vector u(0, 0), v(0, 0);
    points.at(0)->GetNumericPosition(u);
    points.at(1)->GetNumericPosition(v);
    return std::hypot((u.x - v.x).value, (u.y - v.y).value);
  }
  // Handles the queued events until the document holds a complete result of the serial.
  znResult PumpUntilStored(std::int32_t serial) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    znResult stored;
    while (std::chrono::steady_clock::now() < end) {
      TestView::Pump();
      stored = Doc().LookupResult(serial);
      if (stored.state == znResult::kComplete) break;
      wxMilliSleep(2);
    }
    return stored;
  }
  static std::wstring Text(const znResult& result) {
    return GetValueExpression(result.GetValue(), 0).AsString(15);
  }
  std::shared_ptr<znDistanceMeasure> Measure() {
    const auto measures = All<znDistanceMeasure>();
    return measures.size() == 1 ? measures[0] : nullptr;
  }

  StorageScope storage_;
  StoredDocument figure;
};

TEST_F(MainRoadTest, AConstraintIsOneStepThatUndoAndRedoTakeBackAndBringAgain) {
  const auto A = Doc().AddPoint(s_point(0, 0), 0, ZQReal(0));
  const auto B = Doc().AddPoint(s_point(3, 4), 0, ZQReal(0));
  ASSERT_TRUE(A && B);
  SymScalar a(std::wstring(L"a"), ZQReal(7), true);
  Doc().GetEngine()->variables().variables().Add(a);
  ASSERT_NE(Doc().AddDistanceMeasure(A, B, 0, nullptr, nullptr, false), nullptr);
  const auto measure = Measure();
  ASSERT_NE(measure, nullptr);
  const znResult earlier = PumpUntilStored(measure->generator.evaluator.GetCurrentResult().serial);
  ASSERT_EQ(earlier.state, znResult::kComplete);
  const std::wstring earlierText = Text(earlier);
  const std::size_t items = figure.Items();

  Doc().solveCount = 0;
  figure.view.updates = 0;
  ASSERT_NE(Doc().AddDistanceConstraint(A, B, MakeValueObject(SymExpression(a))), nullptr);
  EXPECT_EQ(figure.Items(), items + 1);
  EXPECT_EQ(Doc().solveCount, 1);
  EXPECT_EQ(figure.view.updates, 1);
  EXPECT_NEAR(Length(), 7, 1e-9);
  const znResult derived = PumpUntilStored(measure->generator.evaluator.GetCurrentResult().serial);
  ASSERT_EQ(derived.state, znResult::kComplete);
  EXPECT_EQ(Text(derived), L"a");
  ASSERT_GE(Doc().storedSteps.size(), 2u);
  EXPECT_EQ(Doc().storedSteps.end()[-2], "Add Distance Measure");
  EXPECT_EQ(Doc().storedSteps.back(), "Add Distance Constraint");
  EXPECT_NE(figure.History().GetUndoMenuLabel().Find("Add Distance Constraint"), wxNOT_FOUND);

  // Undo: the figure without the constraint, and the measure's earlier result.
  ASSERT_TRUE(figure.History().Undo());
  EXPECT_EQ(figure.Items(), items);
  EXPECT_TRUE(All<znDistanceConstraint>().empty());
  EXPECT_NEAR(Length(), 5, 1e-9);
  ASSERT_NE(Measure(), nullptr);
  EXPECT_EQ(Text(Measure()->GetValue()), earlierText);

  // Redo: the constraint and the result a come back with the snapshot, nothing evaluated again.
  ASSERT_TRUE(figure.History().Redo());
  EXPECT_EQ(All<znDistanceConstraint>().size(), 1u);
  EXPECT_NEAR(Length(), 7, 1e-9);
  ASSERT_NE(Measure(), nullptr);
  EXPECT_FALSE(Measure()->generator.evaluator.IsRunning());
  EXPECT_EQ(Measure()->GetValue().state, znResult::kComplete);
  EXPECT_EQ(Text(Measure()->GetValue()), L"a");

  // A new command after undo removes redo.
  ASSERT_TRUE(figure.History().Undo());
  ASSERT_NE(Doc().AddPoint(s_point(9, 9), 0, ZQReal(0)), nullptr);
  EXPECT_FALSE(figure.History().CanRedo());
}

TEST_F(MainRoadTest, AnOverConstrainingAddWaitsForItsReportThenStoresOrRollsBack) {
  for (const bool rollBack : {false, true}) {
    StoredDocument local;
    znDoc& doc = local.document;
    const auto A = doc.AddPoint(s_point(0, 0), 0, ZQReal(0));
    const auto B = doc.AddPoint(s_point(3, 4), 0, ZQReal(0));
    auto at = [](double x, double y) {
      return MakeValueObject(SymExpression(SymPoint(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)))));
    };
    ASSERT_NE(doc.AddCoordinateConstraint(A, at(0, 0)), nullptr);
    ASSERT_NE(doc.AddCoordinateConstraint(B, at(3, 4)), nullptr);
    const std::wstring before = local.Text();
    const std::size_t steps = local.History().GetCommands().GetCount();
    const auto extra =
        doc.AddDistanceConstraint(A, B, MakeValueObject(SymExpression(SymScalar(ZQReal(9)))));
    ASSERT_NE(extra, nullptr);
    ASSERT_NE(local.view.conflict, nullptr) << rollBack;
    EXPECT_EQ(local.History().GetCommands().GetCount(), steps);
    if (rollBack) local.view.conflict->undo->RequestRollBack();
    local.view.ReleaseConflict();
    if (rollBack) {
      EXPECT_EQ(local.History().GetCommands().GetCount(), steps);
      std::string why;
      EXPECT_TRUE(SameFigureText(local.Text(), before, 1e-9, &why)) << why;
    } else {
      EXPECT_EQ(local.History().GetCommands().GetCount(), steps + 1);
      EXPECT_EQ(local.History().GetCurrentCommand()->GetName(), "Add Distance Constraint");
    }
  }
}

// The switch to real form is one step: undo brings the exact measure back with its name and
// the place of its label.
TEST_F(MainRoadTest, AMeasureSwitchedToRealComesBackExactInOneUndo) {
  const auto A = Doc().AddPoint(s_point(0, 0), 0, ZQReal(0));
  const auto B = Doc().AddPoint(s_point(3, 4), 0, ZQReal(0));
  ASSERT_TRUE(A && B);
  ASSERT_NE(Doc().AddDistanceMeasure(A, B, 0, nullptr, nullptr, false), nullptr);
  {
    // As the name editor and a label drag do, each inside a step of its own.
    znDocUndo rename(&Doc(), "Edit Output Name");
    ASSERT_TRUE(Doc().RenameResult(Measure(), "d", 1, false));
    Measure()->SetPosition(s_point(ZQReal(2), ZQReal(-1)), true);
    rename.discard = 0;
  }
  const s_point place = Measure()->GetStoredPosition();
  const std::size_t items = figure.Items();
  Doc().storedSteps.clear();
  ASSERT_TRUE(Doc().ConvertMeasurementMode(Measure()));
  ASSERT_NE(Measure(), nullptr);
  EXPECT_EQ(Measure()->GetResultMode(), 1);
  EXPECT_EQ(Measure()->GetNameString(), "d");
  EXPECT_EQ(Doc().storedSteps, (std::vector<wxString>{"Convert to Real"}));
  EXPECT_EQ(figure.Items(), items);

  ASSERT_TRUE(figure.History().Undo());
  ASSERT_NE(Measure(), nullptr);
  EXPECT_EQ(Measure()->GetResultMode(), 0);
  EXPECT_EQ(Measure()->GetNameString(), "d");
  EXPECT_NEAR(Measure()->GetStoredPosition().x.value, place.x.value, 1e-9);
  EXPECT_NEAR(Measure()->GetStoredPosition().y.value, place.y.value, 1e-9);
  EXPECT_EQ(figure.Items(), items);
  // The one undo took the whole switch: redo gives the real one again.
  ASSERT_TRUE(figure.History().Redo());
  EXPECT_EQ(Measure()->GetResultMode(), 1);
}

}  // namespace znDocMainRoad_test
