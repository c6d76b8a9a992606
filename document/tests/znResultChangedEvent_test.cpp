// Tests of results as the document meets them: the event from an evaluation thread to the
// document's registry and views, the pump's join of finished evaluations, lookups, the size
// limit, the defaults from the settings file, and values of vectors and points.
#include "document/znResultChangedEvent.h"

#include <gtest/gtest.h>

#include <chrono>

#include <wx/fileconf.h>

#include "document/items/znExpression.h"
#include "document/results/tests/support/TextValue.h"
#include "document/results/znBackgroundEvaluate.h"
#include "document/results/znBackgroundEvaluateCancel.h"
#include "document/results/znResultSizeLimit.h"
#include "document/tests/support/TestView.h"
#include "document/znDoc.h"
#include "document/znResultSettingsStore.h"
#include "engine/core/AlgebraCancel.h"
#include "engine/nodes/RVVariable.h"
#include "engine/simplify/SymExpressionKinds.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"
#include "toolkit/wxConfigEx.h"

namespace {

// Holds one document and one view of it. Evaluations post their results to the document's queue,
// and the tests pump that queue from their own thread, then read the registry through LookupResult
// and the view's updates counter. The view is built from the document, so it has to be declared
// after it; it is then also destroyed first.
class DocumentResultsTest : public ::testing::Test {
 protected:
  // Pumps the document's queue until the view was updated or the time is up.
  bool PumpUntilUpdated(int updates) {
    // The bound turns a lost event into a failed test instead of a hang, and a steady clock keeps
    // a change of the system time from cutting the wait short.
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (view.updates < updates && std::chrono::steady_clock::now() < end) {
      TestView::Pump();
      if (view.updates >= updates) break;
      wxMilliSleep(1);
    }
    // Compares again rather than reporting a timeout, so an update that arrives in the last pass
    // still counts.
    return view.updates >= updates;
  }

  znDoc document;
  TestView view{document};
};

TEST_F(DocumentResultsTest, OnlyACompleteEventEntersTheRegistryButEveryOneUpdatesTheViews) {
  const znValuePtr value = TextValue(L"a+b");
  // The rows vary state and serial: 12 and 13 have a usable serial but no complete state, while -1
  // is complete but carries the serial that a failed lookup returns. Only 11 meets both
  // conditions.
  const struct {
    std::int32_t serial;
    std::int32_t state;
    bool stored;
  } cases[] = {{11, znResult::kComplete, true},
               {12, znResult::kPartial, false},
               {13, znResult::kNone, false},
               {-1, znResult::kComplete, false}};
  int updates = 0;
  for (const auto& c : cases) {
    // Reset for each case, otherwise the flag left by the previous event would satisfy the check
    // below.
    document.selection->stale = false;
    znResultChangedEvent event(c.serial, c.state, value->Snapshot());
    document.ProcessEvent(event);
    EXPECT_EQ(view.updates, ++updates) << c.serial;
    EXPECT_TRUE(document.selection->stale) << c.serial;
    const znResult found = document.LookupResult(c.serial);
    EXPECT_EQ(found.state, c.stored ? znResult::kComplete : znResult::kNone) << c.serial;
    if (c.stored) {
      EXPECT_EQ(GetValueExpression(found.GetValue()).AsString(15),
                GetValueExpression(value).AsString(15));
    }
  }
  // Four events were handled and one was kept, so the rejected ones left no empty entries behind
  // either.
  EXPECT_EQ(document.resultRegistry->Size(), 1u);
  EXPECT_EQ(document.LookupResult(99).serial, -1);
  // Another command event with the same id is not a result.
  wxCommandEvent other(wxEVT_MENU, znResultChangedEvent::Id());
  document.ProcessEvent(other);
  EXPECT_EQ(view.updates, updates);
}

TEST_F(DocumentResultsTest, AnEvaluationsResultReachesTheRegistryThroughTheQueue) {
  // Set before Start, so that it is in place when the evaluation begins, and cleared again at the
  // end because the setting is static and not part of the fixture.
  AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new znBackgroundEvaluateCancel));
  znBackgroundEvaluate evaluator;
  evaluator.handler = document.evaluateHandler;
  SimplifyOptions options;
  options.full = 1;
  evaluator.Start(TextValue(L"(x^2 - 1)/(x - 1)"), options);
  // The serial is the only link between the evaluator and the registry entry, so it is read after
  // Start, once the current result belongs to this evaluation.
  const std::int32_t serial = evaluator.GetCurrentResult().serial;
  ASSERT_TRUE(PumpUntilUpdated(1));
  const znResult stored = document.LookupResult(serial);
  EXPECT_EQ(stored.state, znResult::kComplete);
  // Compares the two texts with each other and not with a literal, so the test does not depend on
  // the form the simplifier chooses for the quotient.
  EXPECT_EQ(GetValueExpression(stored.GetValue()).AsString(15),
            GetValueExpression(evaluator.GetCurrentResult().GetValue()).AsString(15));
  AlgebraCancel::ClearCanceller();
}

// In degree mode the value reaches the document over the results' bytes with its degree form
// as the program makes it from the radian form: the same text, valued in degrees.
TEST_F(DocumentResultsTest, ADegreeModeResultReachesTheRegistryValuedInDegrees) {
  AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new znBackgroundEvaluateCancel));
  znBackgroundEvaluate evaluator;
  evaluator.handler = document.evaluateHandler;
  evaluator.angle = true;
  SimplifyOptions options;
  options.full = 1;
  evaluator.Start(TextValue(L"arccos(1/3) + arctan(2, 3)/2 - arcsin(q/(q^2+2)) + sin(q)"), options,
                  true);
  const std::int32_t serial = evaluator.GetCurrentResult().serial;
  ASSERT_TRUE(PumpUntilUpdated(1));
  const znResult stored = document.LookupResult(serial);
  ASSERT_EQ(stored.state, znResult::kComplete);
  SymExpression radian, degree;
  GetBothExpressions(stored.GetValue(), radian, degree);
  ASSERT_TRUE(radian.HoldsScalar() && degree.HoldsScalar());
  // Rebuilds the degree form here from the stored radian form alone, which gives an expected value
  // that does not use the degree form that was delivered.
  znValueObject here(radian, 0, true);
  const SymExpression meant = here.GetExpression(1);
  EXPECT_EQ(degree.AsString(15), meant.AsString(15));
  // Every node evaluated afresh, no cached value read.
  const auto value = [](const SymExpression& e) {
    return e.Object()->AsScalar().Node()->Evaluate(SymScalar(0), ZQReal(0)).value;
  };
  EXPECT_NEAR(value(degree), value(meant), 1e-12 * 180);
  // The whole sum is scaled, the sin(q) term included: a radian value of 0.5 must appear as about
  // 28.65. The tolerance is scaled by 180 too, as degree values are larger by a similar factor.
  EXPECT_NEAR(value(degree), value(radian) * 180 / 3.141592653589793, 1e-12 * 180);
  AlgebraCancel::ClearCanceller();
}

// Reading an item's finished result leaves its thread; the document's pump of the result's event
// joins it, keeping the result.
TEST_F(DocumentResultsTest, ThePumpJoinsTheThreadOfAFinishedEvaluationThatReadsLeft) {
  AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new znBackgroundEvaluateCancel));
  document.GetEngine();
  auto* expression = dynamic_cast<znExpression*>(
      document
          .AddExpression(s_point(0, 0), MUIObjectPtr(CEString(L"(x^2-1)/(x-1)")), 0, nullptr,
                         nullptr)
          .get());
  ASSERT_NE(expression, nullptr);
  const znBackgroundEvaluate& evaluator = expression->generator.evaluator;
  ASSERT_TRUE(evaluator.IsRunning());
  znResult read;
  const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(5);
  // Polls without pumping, so the result's event stays in the queue and completion is seen through
  // GetValue alone. A Pump here could join the thread early and break the IsRunning check after
  // the loop.
  while (read.state != znResult::kComplete && std::chrono::steady_clock::now() < end) {
    wxMilliSleep(1);
    read = expression->GetValue();
  }
  ASSERT_EQ(read.state, znResult::kComplete);
  EXPECT_TRUE(evaluator.IsRunning());
  // Shares the deadline of the first loop, so both waits together stay within five minutes.
  while (document.LookupResult(read.serial).state != znResult::kComplete &&
         std::chrono::steady_clock::now() < end) {
    TestView::Pump();
    wxMilliSleep(1);
  }
  ASSERT_EQ(document.LookupResult(read.serial).state, znResult::kComplete);
  EXPECT_FALSE(evaluator.IsRunning());
  EXPECT_EQ(evaluator.GetCurrentResult().GetValue(), read.GetValue());
  AlgebraCancel::ClearCanceller();
}

TEST(DocumentResults, AResultToldAfterTheDocumentWentReachesNoOne) {
  // Declared outside the block so that this shared pointer keeps the handler alive after its
  // document is destroyed.
  std::shared_ptr<znDoc::BackgroundEvaluateHandler> handler;
  {
    znDoc gone;
    handler = gone.evaluateHandler;
    // Queued, never handled: it goes with the document.
    handler->OnResult(1, znResult::kComplete, TextValue(L"q")->Snapshot());
  }
  handler->OnResult(2, znResult::kComplete, TextValue(L"q")->Snapshot());
  // There is no state left to compare; getting here without a crash is the check.
  SUCCEED();
}

TEST_F(DocumentResultsTest, TheSizeLimitIsClampedStoredAndChangesNothingAtTheCurrentLevel) {
  // The level is static and shared with other tests, so it is put back by the last line.
  const std::int32_t saved = znResultSizeLimit::CurrentLevel();
  wxConfigBase* store = wxConfigEx::Get(true);
  ASSERT_NE(store, nullptr);
  // Starts from a known level inside the range. If the level were already 6, the call with 9 would
  // clamp to the current level and cause no update.
  document.SetResultSizeLimit(3);
  const int updates = view.updates;
  document.SetResultSizeLimit(9);
  EXPECT_EQ(znResultSizeLimit::CurrentLevel(), 6);
  EXPECT_EQ(znResultSettingsStore::ReadSizeLevel(store), 6);
  EXPECT_EQ(view.updates, updates + 1);
  document.SetResultSizeLimit(-3);
  EXPECT_EQ(znResultSizeLimit::CurrentLevel(), 0);
  EXPECT_EQ(znResultSizeLimit::LimitOf(znResultSizeLimit::CurrentLevel()), 0);
  // The current level again: nothing written, no update.
  store->DeleteEntry(L"//DocDefaults/MaxDiagramResultWeight");
  // With the entry deleted, a write would make the store read 0. It reads 4, the level given for a
  // missing entry, so nothing was written. The update count stays at two, from the calls with 9
  // and -3.
  document.SetResultSizeLimit(0);
  EXPECT_EQ(view.updates, updates + 2);
  EXPECT_EQ(znResultSettingsStore::ReadSizeLevel(store), 4);
  // A document made afterwards starts with the stored default.
  document.SetResultSizeLimit(2);
  // Moves only the current level away from the stored 2, so reading 2 after the next document is
  // made shows that its construction loaded the store.
  znResultSizeLimit::SetCurrentLevel(5);
  znDoc later;
  EXPECT_EQ(znResultSizeLimit::CurrentLevel(), 2);
  document.SetResultSizeLimit(saved);
}

TEST(ResultSettingsStore, TheDefaultsComeFromTheSettingsFileOverTheBuiltInOnes) {
  const znResultSettings before = znResultSettings::GetDefaults();
  wxFileConfig store("q", "", "", "", wxCONFIG_USE_LOCAL_FILE);
  // Entries left from an earlier run would be read as settings and spoil the check of the missing
  // one.
  store.DeleteAll();
  store.Write("/Settings/Result.ShowSystem", false);
  store.Write("/Settings/Result.ShowInOutputWindowIfTooBig", false);
  store.Write("/Settings/Result.UseAssumptions", true);
  znResultSettingsStore::LoadDefaults(&store);
  const znResultSettings loaded = znResultSettings::GetDefaults();
  EXPECT_EQ(loaded.system, 0);
  EXPECT_EQ(loaded.assumptions, 1);
  EXPECT_EQ(loaded.outputIfTooBig, 1);      // on whatever the file holds
  EXPECT_EQ(loaded.approximationOrder, 1);  // missing: the built-in one
  EXPECT_EQ(znResult().settings.system, 0);
  znResultSettings changed = loaded;
  changed.approximationOrder = 2;
  znResultSettingsStore::SaveDefaults(&store, changed);
  // The fallbacks are the opposite of what is expected, 0 against 2 and true against false, so a
  // missing entry cannot pass for a saved one.
  EXPECT_EQ(store.ReadLong("/Settings/Result.ApproximationOrder", 0), 2);
  EXPECT_FALSE(store.ReadBool("/Settings/Result.ShowSystem", true));
  EXPECT_EQ(znResultSettings::GetDefaults().approximationOrder, 2);
  znResultSettings::SetDefaults(before);
  store.DeleteAll();
}

TEST(ResultValues, VectorsAndPointsMakeTheRoundTripAndComponentsNameTheHint) {
  // Has to come before the makers of Vector and Point are looked up by kind.
  RegisterSymbolicGeometryKinds();
  const auto component = [](const wchar_t* base, const wchar_t* subscript) {
    return SymScalar(new RVVariable(ZQName(CEString(base), CEString(subscript)), ZQReal(1)));
  };
  for (SymExpressionKind kind : {SymExpressionKind::Vector, SymExpressionKind::Point}) {
    const SymExpressionMaker make = SymExpressionKinds::MakerOf(kind);
    ASSERT_NE(make, nullptr);
    const SymExpression value(make(component(L"P", L"1x"), component(L"P", L"1y")));
    const znValuePtr held = MakeValueObject(value);
    const znValueObject back(held->Snapshot());
    SymExpression radian, degree;
    back.GetBoth(radian, degree);
    EXPECT_EQ(radian.Kind(), kind);
    EXPECT_EQ(radian.AsString(15), value.AsString(15));
    EXPECT_EQ(back.Size(), 2);

    znResultSettings settings = znResultSettings::BuiltIn();
    settings.SetNameHintFromValue(value);
    // The subscripts 1x and 1y differ only in the coordinate letter; without it both components
    // name P with subscript 1, which becomes the hint. For Q the subscripts are just x and y, so
    // the base remains alone.
    EXPECT_EQ(settings.nameHint.ToString(), ZQName(L"P", L"1").ToString());
    settings.SetNameHintFromValue(
        SymExpression(make(component(L"Q", L"x"), component(L"Q", L"y"))));
    EXPECT_EQ(settings.nameHint.ToString(), L"Q");
    // Components that do not pair up leave the hint.
    settings.SetNameHintFromValue(
        SymExpression(make(component(L"A", L"1x"), component(L"B", L"1y"))));
    EXPECT_EQ(settings.nameHint.ToString(), L"Q");
  }
}

}  // namespace
