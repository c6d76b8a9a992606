// Storms over the background evaluation for the ThreadSanitizer program (and the ordinary test
// run): starts, stops and cancels over many evaluators while results are read and pumped, an
// evaluator destroyed in mid-pass, reads during every publication, and many evaluations of
// values that share names and pi.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "document/results/tests/support/TextValue.h"
#include "document/results/znBackgroundEvaluate.h"
#include "document/results/znBackgroundEvaluateCancel.h"
#include "document/results/znResultSlot.h"
#include "engine/core/AlgebraCancel.h"

namespace {

using Clock = std::chrono::steady_clock;

// What a document's handler does: queues what it is told for the GUI thread.
class QueueingHandler : public znResultHandler {
 public:
  void OnResult(std::int32_t serial, std::int32_t state, znValueSnapshot value) override {
    const std::lock_guard<std::mutex> hold(lock_);
    queue_.push_back({serial, state, std::move(value)});
  }
  // The GUI thread's side: every queued result is rebuilt there.
  int Pump(int* withoutValue = nullptr) {
    std::deque<Entry> taken;
    {
      const std::lock_guard<std::mutex> hold(lock_);
      taken.swap(queue_);
    }
    for (const Entry& entry : taken) {
      const znValueObject value(entry.value);
      if (withoutValue && entry.state == znResult::kComplete && !value.HoldsExpression())
        ++*withoutValue;
    }
    return static_cast<int>(taken.size());
  }

 private:
  struct Entry {
    std::int32_t serial;
    std::int32_t state;
    znValueSnapshot value;
  };
  std::mutex lock_;
  std::deque<Entry> queue_;
};

const wchar_t* const kStormValues[] = {
    L"sin(a+b)^2 + cos(a+b)^2 + pi*a/(pi*b)",
    L"(a^2 - b^2)/(a - b) + pi",
    L"sqrt(a^2)*exp(a)*exp(b) + (a+b)^3",
    L"atan2(a, b) + pi/2 - pi/2",
};

SimplifyOptions StormOptions() {
  SimplifyOptions options;
  options.full = 1;
  options.sizeLimit = 75;
  options.productLimit = 525;
  return options;
}

class EvaluationStorm : public ::testing::Test {
 protected:
  EvaluationStorm() {
    AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new znBackgroundEvaluateCancel));
  }
  ~EvaluationStorm() override { AlgebraCancel::ClearCanceller(); }
};

TEST_F(EvaluationStorm, StartsStopsAndCancelsWhileResultsAreReadAndPumped) {
  auto handler = std::make_shared<QueueingHandler>();
  std::vector<std::unique_ptr<znBackgroundEvaluate>> evaluators;
  for (int i = 0; i < 8; ++i) {
    evaluators.push_back(std::make_unique<znBackgroundEvaluate>());
    evaluators.back()->handler = handler;
  }
  std::mt19937 random(50);
  int pumped = 0;
  const auto end = Clock::now() + std::chrono::milliseconds(1500);
  while (Clock::now() < end) {
    znBackgroundEvaluate& e = *evaluators[random() % evaluators.size()];
    switch (random() % 6) {
      case 0:
      case 1: e.Start(TextValue(kStormValues[random() % 4]), StormOptions()); break;
      case 2: e.Stop(); break;
      case 3: znBackgroundEvaluate::CancelAll(); break;
      default: {
        const znResult r = e.GetCurrentResult();
        if (r.state == znResult::kComplete) {
          EXPECT_TRUE(HasValue(r.GetValue()));
        }
      }
    }
    pumped += handler->Pump();
  }
  for (auto& e : evaluators) e->Stop();
  pumped += handler->Pump();
  EXPECT_GT(pumped, 0);
  EXPECT_EQ(znBackgroundEvaluate::GetRunningCount(), 0);
}

TEST_F(EvaluationStorm, EvaluatorsDestroyedInMidPass) {
  auto handler = std::make_shared<QueueingHandler>();
  for (int round = 0; round < 12; ++round) {
    auto e = std::make_unique<znBackgroundEvaluate>();
    e->handler = handler;
    e->Start(TextValue(kStormValues[round % 4]), StormOptions());
    std::this_thread::sleep_for(std::chrono::milliseconds(round * 3));
    e.reset();
    handler->Pump();
  }
  EXPECT_EQ(znBackgroundEvaluate::GetRunningCount(), 0);
}

TEST_F(EvaluationStorm, AReadDuringEachPublicationNeverEmptiesWhatTheHandlerIsTold) {
  znResultSlot slot(znResult::kEvaluating);
  QueueingHandler handler;
  std::atomic<bool> done{false};
  std::thread publisher([&] {
    for (int i = 0; i < 400; ++i) {
      znResult r(TextValue(kStormValues[i % 4]), znResult::kComplete);
      r.serial = i;
      slot.Publish(r, &handler);
    }
    done.store(true);
  });
  int reads = 0;
  int withoutValue = 0;
  while (!done.load()) {
    const znResult r = slot.Read();
    if (r.state == znResult::kComplete) {
      EXPECT_TRUE(HasValue(r.GetValue()));
    }
    ++reads;
    handler.Pump(&withoutValue);
  }
  publisher.join();
  handler.Pump(&withoutValue);
  EXPECT_EQ(withoutValue, 0);
  EXPECT_GT(reads, 0);
}

TEST_F(EvaluationStorm, ManyEvaluationsOfValuesSharingNamesAndPiAgreeWithOne) {
  znBackgroundEvaluate alone;
  alone.Start(TextValue(kStormValues[0]), StormOptions());
  znResult want;
  const auto end = Clock::now() + std::chrono::minutes(5);
  while (Clock::now() < end) {
    want = alone.GetCurrentResult();
    if (want.state == znResult::kComplete) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(want.state, znResult::kComplete);
  const CEString text = GetValueExpression(want.GetValue(), 0).AsString(15);

  std::vector<std::unique_ptr<znBackgroundEvaluate>> many;
  const znValuePtr shared = TextValue(kStormValues[0]);
  for (int i = 0; i < 16; ++i) {
    many.push_back(std::make_unique<znBackgroundEvaluate>());
    many.back()->Start(shared, StormOptions());
  }
  for (auto& e : many) {
    znResult r;
    while (Clock::now() < end) {
      r = e->GetCurrentResult();
      if (r.state == znResult::kComplete) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(r.state, znResult::kComplete);
    EXPECT_EQ(GetValueExpression(r.GetValue(), 0).AsString(15), text);
  }
}

// A document's tests (and the program at exit) register and clear the canceller while abandoned
// evaluation threads still poll it: a poll sees a whole canceller or none, never a freed one.
class NeverCancel : public AlgebraCancel {
 public:
  bool ShouldCancel() override { return false; }
};

TEST(CancellerRegistration, ChangesWhileThreadsPollAreSafe) {
  std::atomic<bool> stop{false};
  std::atomic<long> polls{0};
  std::vector<std::thread> pollers;
  for (int k = 0; k < 3; ++k)
    pollers.emplace_back([&] {
      while (!stop.load()) {
        AlgebraCancel::CheckCancel();
        polls.fetch_add(1, std::memory_order_relaxed);
      }
    });
  // The changes overlap the polls: every poller is running before the first change, and the
  // changes go on until the pollers have polled a thousand times more.
  while (polls.load() < 100) std::this_thread::yield();
  const long before = polls.load();
  for (int round = 0; round < 2000 || polls.load() < before + 1000; ++round) {
    AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new NeverCancel));
    AlgebraCancel::ClearCanceller();
  }
  stop = true;
  for (std::thread& t : pollers) t.join();
}

}  // namespace
