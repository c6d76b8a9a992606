// A cancel raised at a random moment of a long parse, expansion or simplification stops it at
// the poll that saw it: nothing swallows the stop and works on. Moments and work are counted in
// polls of the cancel hook, so the test means the same on any machine and in any build.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/AlgebraException.h"
#include "engine/core/SimplifyOptions.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/parser/tests/support/LongInputs.h"
#include "engine/parser/tests/support/TimeLimitedChild.h"
#include "engine/simplify/SymExpression.h"

namespace cancel_latency_test {

// Says stop from its raise-th poll on, and counts the polls made after the first stop.
class CancelAtPoll : public AlgebraCancel {
 public:
  explicit CancelAtPoll(long raise) : raise_(raise) {}
  bool ShouldCancel() override {
    ++polls;
    if (polls < raise_) return false;
    if (polls > raise_) ++late;
    return true;
  }

  long polls = 0;
  long late = 0;

 private:
  long raise_;
};

std::wstring LongSum(int terms) {
  std::wstring text = L"x0";
  for (int k = 1; k < terms; ++k) text += L"+x" + std::to_wstring(k);
  return text;
}

SymExpression ParseNormalised(const std::wstring& text) {
  AlgebraParser parser(1);
  return parser.Parse(text, true);
}

SymExpression Simplify(const std::wstring& text) {
  AlgebraParser parser(1);
  return long_inputs::FivePasses(parser.Parse(text, true));
}

struct Workload {
  const char* name;
  std::function<SymExpression()> run;
  // Fewest polls of an uncancelled run: the work is cut into that many stretches at least, so
  // that a cancel is seen soon wherever it falls.
  long fewestPolls;
};

// An uncancelled run counts the whole in polls; six runs then raise the cancel at a poll drawn
// within it. The answer: the whole, the runs that stopped, and the polls answered after a stop.
std::string CancelledRuns(const Workload& workload, std::uint32_t seed) {
  auto* counter = new CancelAtPoll(0x7fffffffL);
  AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(counter));
  (void)workload.run();
  const long whole = counter->polls;
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> fraction(0.05, 0.5);
  int stopped = 0;
  long late = 0;
  for (int trial = 0; trial < 6; ++trial) {
    const long raise = 1 + static_cast<long>(fraction(random) * static_cast<double>(whole));
    auto* canceller = new CancelAtPoll(raise);
    AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(canceller));
    try {
      (void)workload.run();
    } catch (const AlgebraCancel::Exception&) {
      ++stopped;
    }
    late += canceller->late;
  }
  AlgebraCancel::ClearCanceller();
  return std::to_string(whole) + " " + std::to_string(stopped) + " " + std::to_string(late);
}

TEST(CancelLatency, EveryLongComputationStopsSoonAfterACancel) {
  const Workload workloads[] = {
      {"parse and normalise a sum of 40000 names", [] { return ParseNormalised(LongSum(40000)); },
       20000},
      {"expand (x+y+z+1)^35", [] { return ParseNormalised(L"expand((x+y+z+1)^35)"); }, 240},
      {"expand (x+y+z+w+1)^16 (x-y)^2",
       [] { return ParseNormalised(L"expand((x+y+z+w+1)^16*(x-y)^2)"); }, 190},
      {"simplify the derivative of a 14-deep nested sine",
       [] {
         std::wstring f = L"x";
         for (int k = 0; k < 14; ++k) f = L"sin(" + f + L")";
         return Simplify(L"diff(" + f + L",x)");
       },
       18000},
  };
  std::uint32_t seed = 20261217;
  for (const Workload& workload : workloads) {
    // The child's wall-clock limit only catches a hang.
    const ChildOutcome outcome =
        RunInChild(900.0, [&workload, seed] { return CancelledRuns(workload, seed); });
    ++seed;
    ASSERT_TRUE(outcome.finished) << workload.name << ": " << outcome.text;
    long whole = 0;
    int stopped = 0;
    long late = 0;
    ASSERT_EQ(std::sscanf(outcome.text.c_str(), "%ld %d %ld", &whole, &stopped, &late), 3)
        << outcome.text;
    EXPECT_GE(whole, workload.fewestPolls) << workload.name;
    // Every cancel falls inside the work, and the poll that sees it ends the work.
    EXPECT_EQ(stopped, 6) << workload.name << " over " << whole << " polls";
    EXPECT_EQ(late, 0) << workload.name << " over " << whole << " polls";
  }
}

}  // namespace cancel_latency_test
