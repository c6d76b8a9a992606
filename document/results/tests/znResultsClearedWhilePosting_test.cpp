// A document's results cleared while their background evaluations post, as the document's
// contents are cleared, for the ThreadSanitizer program (and the ordinary test run): the
// evaluations go with their items and the registry empties while threads still hand results to
// the handler; what the handler queued before is taken on the GUI thread after the clear.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "document/results/znBackgroundEvaluate.h"
#include "document/results/znBackgroundEvaluateCancel.h"
#include "document/results/znResultRegistry.h"
#include "engine/core/AlgebraCancel.h"

namespace znResultsClearedWhilePosting_test {

// The document's handler: queues what the threads tell it; the GUI thread's pump files each
// complete result in the registry, unless it belongs to contents cleared since.
class FilingHandler : public znResultHandler {
 public:
  void OnResult(std::int32_t serial, std::int32_t state, znValueSnapshot value) override {
    const std::lock_guard<std::mutex> hold(lock_);
    queue_.push_back({serial, state, std::move(value)});
  }
  void Pump(znResultRegistry& registry, const std::set<std::int32_t>& cleared) {
    std::deque<Entry> taken;
    {
      const std::lock_guard<std::mutex> hold(lock_);
      taken.swap(queue_);
    }
    for (Entry& entry : taken)
      if (entry.state == znResult::kComplete && !cleared.count(entry.serial))
        registry.Store(entry.serial, entry.value);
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

znValuePtr Value(const wchar_t* text) {
  znValuePtr value;
  MakeValueObjectFromText(value, text, 0);
  return value;
}

SimplifyOptions Options() {
  SimplifyOptions options;
  options.full = 1;
  options.sizeLimit = 75;
  options.productLimit = 525;
  return options;
}

class ResultsClearedWhilePosting : public ::testing::Test {
 protected:
  ResultsClearedWhilePosting() {
    AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new znBackgroundEvaluateCancel));
  }
  ~ResultsClearedWhilePosting() override { AlgebraCancel::ClearCanceller(); }
};

TEST_F(ResultsClearedWhilePosting, ClearingTheContentsMidEvaluationLeavesNoneOfTheirResults) {
  const wchar_t* const values[] = {L"sin(a+b)^2 + cos(a+b)^2", L"(a^2 - b^2)/(a - b) + pi",
                                   L"sqrt(a^2)*exp(a)*exp(b)", L"a + b"};
  auto handler = std::make_shared<FilingHandler>();
  znResultRegistry registry;
  std::set<std::int32_t> cleared;
  for (int round = 0; round < 10; ++round) {
    // The items of the contents, each with its evaluation under way.
    std::vector<std::unique_ptr<znBackgroundEvaluate>> evaluations;
    for (int i = 0; i < 6; ++i) {
      evaluations.push_back(std::make_unique<znBackgroundEvaluate>());
      evaluations.back()->handler = handler;
      evaluations.back()->Start(Value(values[(round + i) % 4]), Options());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(round % 4));
    handler->Pump(registry, cleared);
    // The contents cleared: their serials are known to the pump as gone, the evaluations go with
    // their items and the registry empties.
    for (const auto& evaluation : evaluations)
      cleared.insert(evaluation->GetCurrentResult().serial);
    evaluations.clear();
    registry.Clear();
    EXPECT_EQ(znBackgroundEvaluate::GetRunningCount(), 0) << round;
    // What was queued before the clear is taken now and filed nowhere.
    handler->Pump(registry, cleared);
    EXPECT_EQ(registry.Size(), 0u) << round;
  }
}

}  // namespace znResultsClearedWhilePosting_test
