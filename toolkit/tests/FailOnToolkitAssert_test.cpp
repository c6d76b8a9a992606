// A toolkit assertion inside a test fails that test at once, with its place and text.
#include "toolkit/tests/support/FailOnToolkitAssert.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include <wx/debug.h>

namespace {

struct Raised {
  ::testing::TestPartResultArray results;
  std::chrono::duration<double> took{};
};

template <typename Raise>
void Intercept(Raised& r, Raise raise) {
  const auto start = std::chrono::steady_clock::now();
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &r.results);
    raise();
  }
  r.took = std::chrono::steady_clock::now() - start;
}

TEST(FailOnToolkitAssert, AnAssertionIsTheTestsFailureWithItsFileLineAndMessage) {
  InstallFailingAssertHandler();
  int line = 0;
  Raised onThisThread, onAWorker;
  Intercept(onThisThread, [&] {
    line = __LINE__ + 1;
    wxFAIL_MSG("the resource was not found");
  });
  int threadLine = 0;
  Intercept(onAWorker, [&] {
    std::thread worker([&] {
      threadLine = __LINE__ + 1;
      wxASSERT_MSG(threadLine < 0, "a worker's check");
    });
    worker.join();
  });
  struct Case {
    const Raised& raised;
    int line;
    const char* text;
  };
  for (const Case& c : {Case{onThisThread, line, "the resource was not found"},
                        Case{onAWorker, threadLine, "a worker's check"}}) {
    ASSERT_EQ(c.raised.results.size(), 1);
    const ::testing::TestPartResult& failure = c.raised.results.GetTestPartResult(0);
    EXPECT_EQ(failure.type(), ::testing::TestPartResult::kNonFatalFailure);
    ASSERT_NE(failure.file_name(), nullptr);
    EXPECT_EQ(std::string(failure.file_name()), __FILE__);
    EXPECT_EQ(failure.line_number(), c.line);
    EXPECT_NE(std::string(failure.message()).find(c.text), std::string::npos) << failure.message();
    EXPECT_LT(c.raised.took.count(), 1.0);
  }
}

}  // namespace
