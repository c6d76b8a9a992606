// A cancel raised at a random moment of a long parse, expansion or simplification is noticed
// within 0.1 s of the thread's time (the work then unwinds, freeing what it built).
#include <gtest/gtest.h>

#include <time.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/AlgebraException.h"
#include "engine/core/SimplifyOptions.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/parser/tests/support/TimeLimitedChild.h"
#include "engine/simplify/SymExpression.h"

namespace cancel_latency_test {

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Says stop from the given moment of the thread's time on, and notes when it first did: the
// work stops there; freeing what it had built follows.
class CancelAt : public AlgebraCancel {
 public:
  explicit CancelAt(double moment) : moment_(moment) {}
  bool ShouldCancel() override {
    const double now = ThreadSeconds();
    if (now < moment_) return false;
    if (noticed < 0) noticed = now;
    return true;
  }

  double noticed = -1.0;

 private:
  double moment_;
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
  SymExpression value = parser.Parse(text, true);
  SimplifyOptions options;
  options.full = 1;
  for (std::int32_t pass = 0; pass <= 4; ++pass) {
    options.pass = pass;
    value = value.FullSubstituteAndSimplify(options);
  }
  return value;
}

// The result comes back to the caller, which stops the clock before it frees the result.
struct Workload {
  const char* name;
  std::function<SymExpression()> run;
};

// Each workload runs several times, with the cancel raised at a different moment of it; the
// answer is the longest time from the cancel to the stop, and how many runs it stopped.
std::string LongestLatency(const Workload& workload, std::uint32_t seed) {
  std::mt19937 random(seed);
  // Three uncancelled runs measure the whole; the fastest counts, so that a moment drawn
  // within it falls inside the later runs too, however loaded the machine: in an optimised build
  // a run is short enough that a busy neighbour's share of the caches changes it by a third.
  double whole = 0.0;
  for (int k = 0; k < 3; ++k) {
    const double start = ThreadSeconds();
    (void)workload.run();
    const double took = ThreadSeconds() - start;
    if (k == 0 || took < whole) whole = took;
  }
  std::uniform_real_distribution<double> fraction(0.05, 0.5);
  double longest = 0.0;
  int stopped = 0;
  for (int trial = 0; trial < 6; ++trial) {
    const double moment = ThreadSeconds() + fraction(random) * whole;
    auto* canceller = new CancelAt(moment);
    AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(canceller));
    SymExpression result;
    double end = 0.0;
    try {
      result = workload.run();
      end = ThreadSeconds();
    } catch (const AlgebraCancel::Exception&) {
      ++stopped;
      end = canceller->noticed;
    }
    // A run that finished after the moment without noticing it counts as late as it ended.
    const double latency = end - moment;
    if (latency > longest) longest = latency;
    AlgebraCancel::ClearCanceller();
  }
  return std::to_string(stopped) + " " + std::to_string(longest);
}

TEST(CancelLatency, EveryLongComputationStopsSoonAfterACancel) {
  const Workload workloads[] = {
      {"parse and normalise a sum of 40000 names", [] { return ParseNormalised(LongSum(40000)); }},
      {"expand (x+y+z+1)^35", [] { return ParseNormalised(L"expand((x+y+z+1)^35)"); }},
      {"expand (x+y+z+w+1)^16 (x-y)^2",
       [] { return ParseNormalised(L"expand((x+y+z+w+1)^16*(x-y)^2)"); }},
      {"simplify the derivative of a 14-deep nested sine",
       [] {
         std::wstring f = L"x";
         for (int k = 0; k < 14; ++k) f = L"sin(" + f + L")";
         return Simplify(L"diff(" + f + L",x)");
       }},
  };
  std::uint32_t seed = 20261217;
  for (const Workload& workload : workloads) {
    // The child's wall-clock limit only catches a hang: the latency itself is judged in thread
    // time, and on a loaded machine eight runs of one workload can take minutes of wall time.
    const ChildOutcome outcome =
        RunInChild(900.0, [&workload, seed] { return LongestLatency(workload, seed); });
    ++seed;
    ASSERT_TRUE(outcome.finished) << workload.name << ": " << outcome.text;
    int stopped = 0;
    double longest = 0.0;
    ASSERT_EQ(std::sscanf(outcome.text.c_str(), "%d %lf", &stopped, &longest), 2) << outcome.text;
    // The cancel falls inside the work: most runs stop early, the others end soon after it.
    EXPECT_GE(stopped, 4) << workload.name;
    EXPECT_LT(longest, 0.1) << workload.name;
  }
}

}  // namespace cancel_latency_test
