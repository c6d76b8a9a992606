// Tests of items' results: names from the document's manager, the options from the settings,
// the size check, the mixin's update and the document's passes and modes.
#include "document/items/znItemSymbolicResult.h"

#include <gtest/gtest.h>

#include "document/results/znBackgroundEvaluateCancel.h"
#include "document/results/znResultSizeLimit.h"
#include "document/tests/support/TestView.h"
#include "document/znDoc.h"
#include "document/znDocUpdateSymbolicResultsVisitor.h"
#include "engine/core/AlgebraCancel.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

// A measurement or expression whose exact value is a text, or nothing.
class FakeResultItem : public znItem, public znItemSymbolicResult {
 public:
  FakeResultItem(znDoc& document, const wchar_t* exact, Pass kind = Pass::measurement,
                 const wchar_t* hint = L"")
      : znItemSymbolicResult(document.resultManager, document.evaluateHandler, Settings(hint)),
        text(exact) {
    pass = kind;
  }
  static znResultSettings Settings(const wchar_t* hint) {
    znResultSettings settings = znResultSettings::BuiltIn();
    settings.nameHint = ZQName(CEString(hint));
    return settings;
  }
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override {
    visitor.VisitItem(*this, self);
  }
  int GetDisplayCategory() const override { return 16; }
  wxString GetTypeName() const override { return "result"; }
  znItemClass GetItemClass() const override { return znItemClass::measure; }
  znValuePtr ComputeSymbolicValue(figure_engine*, bool& ok) override {
    ++computed;
    ok = text != nullptr;
    if (!ok) return nullptr;
    znValuePtr value;
    MakeValueObjectFromText(value, text, 0);
    return value;
  }

  int GetValueMode() override { return mode; }

  const wchar_t* text;
  int computed = 0;
  int mode = 0;
};

class ItemResultsTest : public ::testing::Test {
 protected:
  ItemResultsTest() {
    AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new znBackgroundEvaluateCancel));
    document.GetEngine();
  }
  ~ItemResultsTest() override { AlgebraCancel::ClearCanceller(); }
  std::shared_ptr<FakeResultItem> Add(
      const wchar_t* text,
      znItemSymbolicResult::Pass kind = znItemSymbolicResult::Pass::measurement,
      const wchar_t* hint = L"") {
    auto item = std::make_shared<FakeResultItem>(document, text, kind, hint);
    document.AddItem(item);
    return item;
  }

  znDoc document;
  TestView view{document};
};

TEST_F(ItemResultsTest, NamesAreUniqueFreedWithTheirItemAndRenamedOnlyToFreeNames) {
  auto first = Add(L"x", znItemSymbolicResult::Pass::measurement, L"d");
  auto second = Add(L"x", znItemSymbolicResult::Pass::measurement, L"d");
  const CEString a = first->generator.GetName().ToString();
  const CEString b = second->generator.GetName().ToString();
  EXPECT_EQ(a, L"d");
  EXPECT_FALSE(b.empty());
  EXPECT_NE(a, b);
  auto fresh = Add(L"x");
  EXPECT_FALSE(fresh->generator.GetName().ToString().empty());
  // Taken, empty: refused, the old name stays.
  EXPECT_FALSE(second->generator.SetName(ZQName(CEString(L"d"))));
  EXPECT_FALSE(second->generator.SetName(ZQName()));
  EXPECT_EQ(second->generator.GetName().ToString(), b);
  // A free name releases the old one for another result.
  EXPECT_TRUE(second->generator.SetName(ZQName(CEString(L"w"))));
  document.itemSet->Remove(first);
  first.reset();
  auto third = Add(L"x", znItemSymbolicResult::Pass::measurement, L"d");
  EXPECT_EQ(third->generator.GetName().ToString(), L"d");
  auto fourth = Add(L"x", znItemSymbolicResult::Pass::measurement, b.c_str());
  EXPECT_EQ(fourth->generator.GetName().ToString(), b);
  // Outside a document: no name, no rename, no limit.
  znResultGenerator alone(nullptr, nullptr, znResultSettings::BuiltIn());
  EXPECT_TRUE(alone.GetName().ToString().empty());
  EXPECT_FALSE(alone.SetName(ZQName(CEString(L"v"))));
  EXPECT_EQ(alone.GetSizeLimit(), 2147483647);
}

TEST_F(ItemResultsTest, TheOptionsFollowTheSubstituteFlagAndTheApproximationSettings) {
  auto item = Add(L"x");
  znResultSettings& s = item->generator.settings;
  s.substitute = 1;
  s.approximation = 1;
  s.approximationOrder = 2;
  SimplifyOptions o = item->generator.MakeOptions(false);
  EXPECT_EQ(o.sizeLimit, 75);
  EXPECT_EQ(o.productLimit, 525);
  EXPECT_EQ(o.full, 1);
  EXPECT_EQ(o.approximate, 0);
  EXPECT_EQ(o.approximationOrder, 1);
  s.substitute = 0;
  s.assumptions = 1;
  o = item->generator.MakeOptions(true);
  EXPECT_EQ(o.sizeLimit, 15);
  EXPECT_EQ(o.productLimit, 45);
  EXPECT_EQ(o.full, 0);
  EXPECT_EQ(o.assumptions, 1);
  EXPECT_EQ(o.approximate, 1);
  EXPECT_EQ(o.approximationOrder, 2);
}

TEST_F(ItemResultsTest, AtLevelZeroEveryValueIsTooBigButOnlyWhenTheSizeIsChecked) {
  const std::int32_t saved = znResultSizeLimit::CurrentLevel();
  auto item = Add(L"x");
  znValuePtr value;
  MakeValueObjectFromText(value, L"q", 0);
  item->generator.evaluator.SetValueNow(value);
  znResultSizeLimit::SetCurrentLevel(0);
  EXPECT_EQ(item->generator.GetResultSettings(true).tooBig, 1);
  EXPECT_EQ(item->generator.GetResultSettings(false).tooBig, 0);
  EXPECT_FALSE(item->GetResultNow(nullptr, 0, true).settings.IsShownInDiagram());
  znResultSizeLimit::SetCurrentLevel(6);
  EXPECT_EQ(item->generator.GetResultSettings(true).tooBig, 0);
  EXPECT_EQ(item->GetValue().name.ToString(), item->GetNameString().ToStdWstring());
  znResultSizeLimit::SetCurrentLevel(saved);
}

TEST_F(ItemResultsTest, ThePassesReachTheirKindsAndTheModesMarkStartOrOnlyAsk) {
  auto measure = Add(L"(x^2-1)/(x-1)");
  auto expression = Add(L"y+y", znItemSymbolicResult::Pass::expression);
  auto none = Add(nullptr);

  // Mode 2 only asks.
  EXPECT_TRUE(document.ResultsNeedUpdate());
  EXPECT_EQ(measure->computed + expression->computed, 0);

  // Pass 1 alone leaves the expression; a value-less update is no change.
  znDocUpdateSymbolicResultsVisitor first(&document, 0, 1);
  document.Accept(first, false);
  EXPECT_TRUE(first.changed);
  EXPECT_EQ(measure->computed, 1);
  EXPECT_FALSE(measure->stale);
  EXPECT_EQ(expression->computed, 0);
  EXPECT_EQ(none->computed, 1);
  EXPECT_TRUE(none->stale);
  // Running, or done: the measure holds its value and needs nothing.
  znDocUpdateSymbolicResultsVisitor onlyNone(&document, 0, 1);
  document.Accept(onlyNone, false);
  EXPECT_FALSE(onlyNone.changed);
  EXPECT_EQ(measure->computed, 1);

  // Both passes; a fresh item is left alone in mode 0 and marked again in mode 1.
  EXPECT_TRUE(document.UpdateSymbolicResults(false));
  EXPECT_EQ(expression->computed, 1);
  const int before = measure->computed;
  EXPECT_FALSE(document.UpdateSymbolicResults(false));
  EXPECT_EQ(measure->computed, before);
  EXPECT_TRUE(document.UpdateSymbolicResults(true));
  EXPECT_EQ(measure->computed, before + 1);
  EXPECT_FALSE(measure->stale);

  // Suspended: nothing at all.
  document.suspendCount = 1;
  EXPECT_FALSE(document.UpdateSymbolicResults(true));
  EXPECT_FALSE(document.ResultsNeedUpdate());
  document.suspendCount = 0;
  EXPECT_TRUE(document.UpdateSymbolicResult(measure, true));
  EXPECT_FALSE(document.UpdateSymbolicResult(znItemHandle(), true));
}

// The update clears the frame bindings after the kinds that make them (the measurements) and
// leaves them to the others (the expressions), whose values never bind the frame.
TEST_F(ItemResultsTest, AnUpdateClearsTheFrameBindingsOnlyAfterTheKindsThatMakeThem) {
  SymFigureEngine& engine = *document.engine;
  const gobject_ptr p = engine.add_point_xy(SymScalar(ZQReal(3)), SymScalar(ZQReal(4)), false);
  const gobject_ptr q = engine.add_point_xy(SymScalar(ZQReal(6)), SymScalar(ZQReal(8)), false);
  ASSERT_TRUE(p && q);
  engine.Context().AssignFreePoint(p);
  engine.Context().AssignFreePoint(q);
  const SymPoint a = SymBasicGeomObj::ForObject(p.Get())->SymbolicPoint();
  const SymPoint b = SymBasicGeomObj::ForObject(q.Get())->SymbolicPoint();
  const auto now = [](SymScalar s) {
    s.Reevaluate();
    return s.Value().value;
  };
  ASSERT_DOUBLE_EQ(now(a.GetX()), 3);
  for (const bool clears : {false, true}) {
    auto item = Add(L"2");
    item->clearsFrameBindings = clears;
    engine.Context().SetFixedFrame(b.GetX() * b.GetY());
    ASSERT_DOUBLE_EQ(now(a.GetX()), 0) << clears;
    EXPECT_TRUE(document.UpdateSymbolicResult(item, true));
    EXPECT_DOUBLE_EQ(now(a.GetX()), clears ? 3 : 0) << clears;
    engine.Context().ClearFrameBindings();
    item->generator.evaluator.Stop();
  }
}

TEST_F(ItemResultsTest, AFreshItemOnlyTakesTheValueAndAStaleOneStartsItsEvaluation) {
  auto item = Add(L"a*b/b");
  EXPECT_TRUE(item->UpdateSymbolicResult(nullptr));
  EXPECT_TRUE(item->generator.evaluator.IsRunning());
  item->generator.evaluator.Stop();
  item->stale = false;
  // No value held: an update is needed, but only the value is taken, complete at once.
  item->generator.evaluator.SetValueNow(nullptr);
  EXPECT_TRUE(item->UpdateSymbolicResult(nullptr));
  EXPECT_FALSE(item->generator.evaluator.IsRunning());
  const znResult now = item->generator.evaluator.GetCurrentResult();
  EXPECT_EQ(now.state, znResult::kComplete);
  EXPECT_EQ(now.serial, -1);
  // Settings that ask for an approximation mark the item stale and start it again.
  item->generator.settings.approximation = 1;
  item->OnSettingsChanged(nullptr);
  EXPECT_TRUE(item->generator.evaluator.IsRunning());
}

TEST_F(ItemResultsTest, ARealModeItemNeverStartsAnEvaluationAndAPartialResultIsStale) {
  auto real = Add(L"a*b/b");
  real->mode = 1;
  EXPECT_FALSE(real->IsStale());
  EXPECT_TRUE(real->UpdateSymbolicResult(nullptr));  // no value held yet
  EXPECT_FALSE(real->generator.evaluator.IsRunning());
  EXPECT_EQ(real->generator.evaluator.GetCurrentResult().state, znResult::kComplete);
  const znResult now = real->GetResultNow(nullptr, 0, true);
  EXPECT_EQ(now.state, znResult::kComplete);
  EXPECT_EQ(now.name.ToString(), real->generator.GetName().ToString());

  auto symbolic = Add(L"a*b/b");
  EXPECT_TRUE(symbolic->UpdateSymbolicResult(nullptr));
  EXPECT_FALSE(symbolic->IsStale());  // running
  symbolic->generator.evaluator.Stop();
  // Stopped before it completed: nothing complete is kept, so the result is due again.
  if (symbolic->generator.evaluator.GetCurrentResult().state != znResult::kComplete) {
    EXPECT_TRUE(symbolic->IsStale());
  }
}

}  // namespace
