// Tests of the process-wide evaluation stamp.
#include "engine/core/EvaluationStamp.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(EvaluationStamp, AdvanceStartsTheNextGenerationAndNewStampsAreStale) {
  const std::int32_t before = EvaluationStamp::Current();
  EXPECT_EQ(EvaluationStamp::Stale(), before - 1);
  EXPECT_EQ(EvaluationStamp::Advance(), before + 1);
  EXPECT_EQ(EvaluationStamp::Current(), before + 1);
  EXPECT_NE(EvaluationStamp::Stale(), EvaluationStamp::Current());
}

TEST(EvaluationStamp, ConcurrentAdvancesAreNotLost) {
  const std::int32_t before = EvaluationStamp::Current();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([] {
      for (int i = 0; i < 10000; ++i) EvaluationStamp::Advance();
    });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(EvaluationStamp::Current(), before + 40000);
}

}  // namespace
