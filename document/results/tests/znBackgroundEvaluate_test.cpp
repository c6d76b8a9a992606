// Tests of the evaluator: numbers and empty values without threads, the evaluating state, a new
// Start, reads that change nothing and the join that ends a finished thread, CancelAll at
// different passes judged by the same passes run here, the evaluator's end while its thread
// runs, a thread that ignores Stop, the degree form in degree mode, and the pool's size under an
// affinity mask.
#include "document/results/znBackgroundEvaluate.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "document/results/tests/support/EvaluationGate.h"
#include "document/results/tests/support/TextValue.h"
#include "document/results/znBackgroundEvaluateCancel.h"
#include "engine/core/AlgebraCancel.h"
#include "engine/parser/AlgebraParser.h"

namespace {

struct Told {
  std::int32_t serial;
  std::int32_t state;
  CEString value;
};

class RecordingHandler : public znResultHandler {
 public:
  void OnResult(std::int32_t serial, std::int32_t state, znValueSnapshot snapshot) override {
    const znValueObject value(snapshot);
    const std::lock_guard<std::mutex> hold(lock);
    told.push_back(
        {serial, state, const_cast<znValueObject&>(value).GetExpression(0).AsString(15)});
  }
  std::vector<Told> Taken() {
    const std::lock_guard<std::mutex> hold(lock);
    return told;
  }
  std::mutex lock;
  std::vector<Told> told;
};

// Something every pass has work on.
const wchar_t* const kWork = L"sin(a+b)^2 + cos(a+b)^2 + (a^2 - b^2)/(a - b) + sqrt(a^2)";

SimplifyOptions Options() {
  SimplifyOptions options;
  options.full = 1;
  options.sizeLimit = 75;
  options.productLimit = 525;
  return options;
}

// The value after the first `passes` passes, run on this thread.
CEString AfterPasses(const wchar_t* text, int passes) {
  SymExpression e = GetValueExpression(TextValue(text), 0);
  SimplifyOptions options = Options();
  for (options.pass = 0; options.pass < passes; ++options.pass)
    e = e.FullSubstituteAndSimplify(options);
  return e.AsString(15);
}

CEString Latest(const znResult& result) {
  return GetValueExpression(result.GetValue(), 0).AsString(15);
}

class EvaluatorTest : public ::testing::Test {
 protected:
  EvaluatorTest() {
    AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new znBackgroundEvaluateCancel));
    znBackgroundEvaluate::SetStopPolling(1000, 10);
  }
  ~EvaluatorTest() override {
    znBackgroundEvaluate::SetStopPolling(1000, 10);
    AlgebraCancel::ClearCanceller();
  }
  // Polls until the evaluator's result is no longer evaluating, joining a finished thread as
  // the document's pump does; a loaded machine may take long.
  static znResult Finished(znBackgroundEvaluate& evaluator) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (std::chrono::steady_clock::now() < end) {
      // Join after the read: a join tried first can miss a thread that completes in between.
      const znResult result = evaluator.GetCurrentResult();
      if (result.state != znResult::kEvaluating) {
        evaluator.JoinFinished();
        return result;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return znResult(-1);
  }

  std::shared_ptr<RecordingHandler> handler = std::make_shared<RecordingHandler>();
};

TEST_F(EvaluatorTest, ANumberCompletesAtOnceAndAValueWithoutExpressionGivesNothing) {
  const int running = znBackgroundEvaluate::GetRunningCount();
  znBackgroundEvaluate evaluator;
  evaluator.handler = handler;
  const znValuePtr seven = TextValue(L"7/2");
  evaluator.Start(seven, Options());
  EXPECT_FALSE(evaluator.IsRunning());
  znResult result = evaluator.GetCurrentResult();
  EXPECT_EQ(result.state, znResult::kComplete);
  EXPECT_EQ(result.serial, -1);
  EXPECT_EQ(result.GetValue(), seven);
  EXPECT_EQ(result.GetOriginalValue(), seven);
  EXPECT_EQ(znBackgroundEvaluate::GetRunningCount(), running);

  evaluator.Start(TextValue(L"x +* ("), Options());
  EXPECT_FALSE(evaluator.IsRunning());
  result = evaluator.GetCurrentResult();
  EXPECT_EQ(result.state, znResult::kNone);
  EXPECT_FALSE(HasValue(result.GetValue()));
  EXPECT_TRUE(handler->Taken().empty());
}

TEST_F(EvaluatorTest, AStartShowsEvaluatingThenTheCompleteResultAndANewStartDropsTheOld) {
  EvaluationGate gate;
  gate.Hold(0, 1);
  znBackgroundEvaluate evaluator;
  evaluator.handler = handler;
  const znValuePtr work = TextValue(kWork);
  evaluator.Start(work, Options());
  znResult first = evaluator.GetCurrentResult();
  EXPECT_EQ(first.state, znResult::kEvaluating);
  EXPECT_GE(first.serial, 0);
  EXPECT_EQ(first.GetOriginalValue(), work);
  EXPECT_FALSE(first.GetValue());
  ASSERT_TRUE(gate.AwaitWaiting(0));

  // The held evaluation is stopped and its partial result dropped.
  evaluator.Start(work, Options());
  const znResult second = evaluator.GetCurrentResult();
  EXPECT_EQ(second.state, znResult::kEvaluating);
  EXPECT_GT(second.serial, first.serial);
  const znResult done = Finished(evaluator);
  EXPECT_EQ(done.state, znResult::kComplete);
  EXPECT_EQ(done.serial, second.serial);
  EXPECT_EQ(Latest(done), AfterPasses(kWork, 5));
  EXPECT_FALSE(evaluator.IsRunning());
  // The stopped one told nothing complete; the new one its complete result.
  const std::vector<Told> told = handler->Taken();
  ASSERT_EQ(told.size(), 2u);
  EXPECT_NE(told[0].state, znResult::kComplete);
  EXPECT_EQ(told[1].serial, second.serial);
  EXPECT_EQ(told[1].state, znResult::kComplete);
  EXPECT_EQ(told[1].value, Latest(done));
}

// Reads of a finished evaluation give one answer and leave its thread; the join ends the thread
// and keeps that answer. A partial result, which a later read shows again, is not joined.
TEST_F(EvaluatorTest, ReadsChangeNothingAndTheJoinEndsAThreadWithACompleteResult) {
  EvaluationGate gate;
  gate.Hold(1, 2);
  znBackgroundEvaluate evaluator, held;
  const znBackgroundEvaluate& reader = evaluator;
  evaluator.Start(TextValue(kWork), Options());
  znResult first;
  const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(5);
  while (first.state != znResult::kComplete && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    first = reader.GetCurrentResult();
  }
  ASSERT_EQ(first.state, znResult::kComplete);
  for (int read = 0; read < 3; ++read) {
    const znResult again = reader.GetCurrentResult();
    EXPECT_TRUE(evaluator.IsRunning()) << read;
    EXPECT_EQ(again.state, znResult::kComplete);
    EXPECT_EQ(again.serial, first.serial);
    EXPECT_EQ(again.GetValue(), first.GetValue());
  }
  EXPECT_TRUE(evaluator.JoinFinished());
  EXPECT_FALSE(evaluator.IsRunning());
  const znResult kept = reader.GetCurrentResult();
  EXPECT_EQ(kept.state, znResult::kComplete);
  EXPECT_EQ(kept.serial, first.serial);
  EXPECT_EQ(kept.GetValue(), first.GetValue());
  EXPECT_EQ(Latest(kept), AfterPasses(kWork, 5));
  EXPECT_FALSE(evaluator.JoinFinished());

  held.Start(TextValue(kWork), Options());
  ASSERT_TRUE(gate.AwaitWaiting(1));
  znBackgroundEvaluate::CancelAll();
  gate.Release(1);
  znResult partial;
  while (partial.state != znResult::kPartial && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    partial = held.GetCurrentResult();
  }
  ASSERT_EQ(partial.state, znResult::kPartial);
  EXPECT_FALSE(held.JoinFinished());
  EXPECT_TRUE(held.IsRunning());
  EXPECT_EQ(Latest(held.GetCurrentResult()), AfterPasses(kWork, 2));
}

TEST_F(EvaluatorTest, CancelAllStopsEachRunningPassAndSparesTheFinishedAndTheLater) {
  EvaluationGate gate;
  // Ticket 0 waits in its first pass, 1 in its third, 2 after its fifth.
  const int holds[] = {0, 2, 5};
  std::vector<std::unique_ptr<znBackgroundEvaluate>> evaluators;
  for (int i = 0; i < 3; ++i) {
    gate.Hold(i, holds[i]);
    evaluators.push_back(std::make_unique<znBackgroundEvaluate>());
    evaluators.back()->Start(TextValue(kWork), Options());
    ASSERT_TRUE(gate.AwaitWaiting(i)) << i;
  }
  EXPECT_GE(znBackgroundEvaluate::GetRunningCount(), 3);
  znBackgroundEvaluate::CancelAll();
  znBackgroundEvaluate later;
  later.Start(TextValue(kWork), Options());
  for (int i = 0; i < 3; ++i) gate.Release(i);

  const znResult first = Finished(*evaluators[0]);
  EXPECT_EQ(first.state, znResult::kPartial);
  EXPECT_EQ(Latest(first), AfterPasses(kWork, 0));  // the unsimplified value
  const znResult third = Finished(*evaluators[1]);
  EXPECT_EQ(third.state, znResult::kPartial);
  EXPECT_EQ(Latest(third), AfterPasses(kWork, 2));
  const znResult past = Finished(*evaluators[2]);
  EXPECT_EQ(past.state, znResult::kComplete);
  EXPECT_EQ(Latest(past), AfterPasses(kWork, 5));
  const znResult fresh = Finished(later);
  EXPECT_EQ(fresh.state, znResult::kComplete);
  // A partial result stays in the ended thread's slot and is shown again.
  EXPECT_EQ(evaluators[0]->GetCurrentResult().state, znResult::kPartial);
}

TEST_F(EvaluatorTest, TheEvaluatorsEndJoinsItsThreadAndAStubbornThreadIsLetGo) {
  EvaluationGate gate;
  const int running = znBackgroundEvaluate::GetRunningCount();
  {
    gate.Hold(0, 1);
    znBackgroundEvaluate evaluator;
    evaluator.Start(TextValue(kWork), Options());
    ASSERT_TRUE(gate.AwaitWaiting(0));
  }
  EXPECT_EQ(znBackgroundEvaluate::GetRunningCount(), running);

  znBackgroundEvaluate::SetStopPolling(5, 1);
  gate.Hold(1, 1, true);
  auto evaluator = std::make_unique<znBackgroundEvaluate>();
  evaluator->handler = handler;
  const znValuePtr number = TextValue(L"3");
  evaluator->Start(TextValue(kWork), Options());
  ASSERT_TRUE(gate.AwaitWaiting(1));
  evaluator->Stop();
  EXPECT_FALSE(evaluator->IsRunning());
  EXPECT_EQ(znBackgroundEvaluate::GetRunningCount(), running + 1);
  // The evaluator goes on without it, and goes, while the thread still runs.
  evaluator->CompleteNow(number);
  EXPECT_EQ(evaluator->GetCurrentResult().GetValue(), number);
  evaluator.reset();
  gate.Release(1);
  const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(5);
  while (znBackgroundEvaluate::GetRunningCount() != running &&
         std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(znBackgroundEvaluate::GetRunningCount(), running);
  EXPECT_TRUE(handler->Taken().empty());  // its publication tells no one
}

TEST_F(EvaluatorTest, InDegreeModeTheResultAlreadyCarriesItsDegreeForm) {
  znBackgroundEvaluate evaluator;
  evaluator.angle = true;
  evaluator.Start(TextValue(L"pi/(q+1) + pi/(1+q)"), Options(), true);
  const znResult done = Finished(evaluator);
  ASSERT_EQ(done.state, znResult::kComplete);
  ASSERT_TRUE(done.GetValue());
  EXPECT_TRUE(done.GetValue()->IsAngle());
  SymExpression radian, degree;
  GetBothExpressions(done.GetValue(), radian, degree);
  EXPECT_FALSE(degree.IsEmpty());
  // The same conversion made here from the published radian form.
  znValueObject here(radian, 0, true);
  EXPECT_EQ(degree.AsString(15), here.GetExpression(1).AsString(15));
  EXPECT_EQ(degree.AsString(15).find(L"\x3C0"), CEString::npos) << degree.AsString(15);
}

}  // namespace

namespace {

int ProcessThreads() {
  const std::filesystem::directory_iterator tasks("/proc/self/task");
  return static_cast<int>(std::distance(tasks, std::filesystem::directory_iterator()));
}

// The thread count once the evaluations of earlier tests (a let-go one among them) have ended
// and their threads have left: the same for 300 ms with no evaluation running.
int SettledThreads() {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  int count = ProcessThreads();
  auto since = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const int now = ProcessThreads();
    if (now != count || znBackgroundEvaluateThread::RunningCount() != 0) {
      count = now;
      since = std::chrono::steady_clock::now();
    } else if (std::chrono::steady_clock::now() - since > std::chrono::milliseconds(300)) {
      break;
    }
  }
  return count;
}

// Two of the processors allowed now, for this thread and the threads it makes, until the end of
// the scope.
class TwoProcessors {
 public:
  TwoProcessors() {
    CPU_ZERO(&before_);
    ok_ = sched_getaffinity(0, sizeof(before_), &before_) == 0 && CPU_COUNT(&before_) >= 2;
    if (!ok_) return;
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu)
      if (CPU_ISSET(cpu, &before_)) {
        CPU_SET(cpu, &two);
        ++taken;
      }
    ok_ = sched_setaffinity(0, sizeof(two), &two) == 0;
  }
  ~TwoProcessors() {
    if (ok_) sched_setaffinity(0, sizeof(before_), &before_);
  }
  bool Ok() const { return ok_; }

 private:
  cpu_set_t before_;
  bool ok_ = false;
};

// Eight results asked for at once on two allowed processors run two at a time, and all eight
// count as running until they end (a wait on the count must not end while some are queued); one
// still queued and stopped leaves at once; once all are done no evaluation thread is left.
TEST_F(EvaluatorTest, EvaluationsShareAPoolOfTheAllowedProcessorsThatEndsWhenIdle) {
  const TwoProcessors two;
  if (!two.Ok()) GTEST_SKIP() << "fewer than two processors allowed";
  EXPECT_EQ(znBackgroundEvaluateThread::WorkerLimit(), 2);
  EvaluationGate gate;
  znBackgroundEvaluateThread::SetWorkerLimitForTests(0);
  const int idle = SettledThreads();
  gate.HoldEvery(0);
  std::vector<std::unique_ptr<znBackgroundEvaluate>> evaluators;
  for (int i = 0; i < 8; ++i) {
    evaluators.push_back(std::make_unique<znBackgroundEvaluate>());
    evaluators.back()->Start(TextValue(kWork), Options());
  }
  ASSERT_TRUE(gate.AwaitWaiting(0));
  ASSERT_TRUE(gate.AwaitWaiting(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(ProcessThreads(), idle + 2);
  EXPECT_EQ(znBackgroundEvaluate::GetRunningCount(), 8);
  const auto stop = std::chrono::steady_clock::now();
  evaluators.back()->Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - stop, std::chrono::seconds(1));
  evaluators.pop_back();
  EXPECT_EQ(znBackgroundEvaluate::GetRunningCount(), 7);
  gate.ReleaseEvery();
  for (auto& evaluator : evaluators) EXPECT_EQ(Finished(*evaluator).state, znResult::kComplete);
  EXPECT_EQ(znBackgroundEvaluate::GetRunningCount(), 0);
  const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (ProcessThreads() != idle && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(ProcessThreads(), idle);
}

}  // namespace
