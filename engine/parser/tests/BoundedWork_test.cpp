// Long sums and products, big powers and long sums of fractions, typed and taken through the
// five passes, end or are refused within a bounded time, and stop soon after a cancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/AlgebraException.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/parser/tests/support/LongInputs.h"
#include "engine/parser/tests/support/ParserTestSupport.h"
#include "engine/parser/tests/support/TimeLimitedChild.h"
#include "engine/simplify/SymExpression.h"

namespace bounded_work_test {

using long_inputs::Harmonic;
using long_inputs::Names;

// The parse and the background evaluation's five passes: "value", or "refused" and the code.
std::string Evaluated(const std::wstring& text) {
  AlgebraParser parser(1);
  SymExpression value = parser.Parse(text, true);
  if (parser.ErrorNumber() != 0) return "refused " + std::to_string(parser.ErrorNumber());
  value = long_inputs::FivePasses(value);
  return value.IsEmpty() ? "empty" : "value";
}

struct Input {
  const char* name;
  std::wstring text;
  // Processor seconds: about four times what the sanitizer build takes now, and less than the
  // optimised build took before, so only a return of the old growth fails.
  double cpuLimit;
};

// Processor seconds of an optimised build, scaled for a build without optimisation (the
// sanitizer build and CI's -O0 gcc build run these about twenty times slower): whether the
// compiler optimises decides, not whether assertions are on.
constexpr double Optimised(double seconds) {
#if defined(__OPTIMIZE__)
  return seconds;
#else
  return 25 * seconds;
#endif
}

// Each took minutes before: a normalisation per operand, a cancellation per unit of exponent,
// a binary gcd over the long fractions of the running sum.
const Input kInputs[] = {
    {"a sum of 20000 names", Names(20000, L"+"), 90.0},
    {"(a sum of 10000 names + 1)^2", L"(" + Names(10000, L"+") + L"+1)^2", 40.0},
    {"a product of 20000 names", Names(20000, L"*"), 70.0},
    {"expand((x+y)^2000)", L"expand((x+y)^2000)", 60.0},
    {"1/1 + 1/2 + ... + 1/20000", Harmonic(20000), 60.0},
    // Refused as they are read; the optimised build took 5 s and 13 s through the passes.
    {"a sum of 100000 names", Names(100000, L"+"), 4.0},
    {"a product of 100000 names", Names(100000, L"*"), 4.0},
    // The optimised build took 17.5 s: every level of the nest expanded all of it below.
    {"diff of sin nested 200 deep", long_inputs::NestedSineDerivative(200), Optimised(8.0)},
    // The optimised build took 3.9 s: each pass put the 5456 terms over 1 and expanded them.
    {"expand((x+y+z+1)^30)", L"expand((x+y+z+1)^30)", Optimised(3.0)},
    // Multiplying out formed tens of millions of products of terms, whatever the results kept:
    // minutes each, also in the optimised build.
    {"expadn+((y+z+1)^42-(x+y+z+1))^4", L"expadn+((y+z+1)^42-(x+y+z+1))^4", Optimised(2.0)},
    {"expand((a+b+c+1)^12*(a+b+c+2)^12*(a+b+c+3)^12)",
     L"expand((a+b+c+1)^12*(a+b+c+2)^12*(a+b+c+3)^12)", Optimised(2.0)},
    {"expand((a*b+b*c+c*a+a+b+c+d+1)^30)", L"expand((a*b+b*c+c*a+a+b+c+d+1)^30)", Optimised(2.0)},
    {"expand(((a+b+1)^30-(c+1))^3*(d+1))", L"expand(((a+b+1)^30-(c+1))^3*(d+1))", Optimised(2.0)},
    // Each of the 946 terms was checked over the function atom by valuing the function again.
    {"(y+z+1)^42*x(y)", L"(y+z+1)^42*x(y)", Optimised(2.0)},
    {"expadn+((y+z+1)^42-x(+y+z+1))^4", L"expadn+((y+z+1)^42-x(+y+z+1))^4", Optimised(2.0)},
};

constexpr double kWallLimitSeconds = 900.0;

// The parse alone: "value", or "refused" and the code.
std::string Parsed(const std::wstring& text) {
  AlgebraParser parser(1);
  (void)parser.Parse(text, false);
  return parser.ErrorNumber() == 0 ? "value" : "refused " + std::to_string(parser.ErrorNumber());
}

// No sum or product of more operands than the engine ever computes with is built from text:
// the run is refused as it is read, whatever spelling gathers it into one node.
TEST(BoundedWork, ARunOfMoreOperandsThanTheEngineTakesIsRefusedAsItIsRead) {
  const auto whole = [](int count, const std::wstring& separator) {
    return Names(count, separator);
  };
  // Two bracketed halves of one sum or product flatten into one node.
  const auto halves = [](int count, const std::wstring& separator) {
    return L"(" + Names(count / 2, separator) + L")" + separator + L"(" +
           Names(count - count / 2, separator) + L")";
  };
  const struct {
    const char* name;
    std::wstring (*text)(int, const std::wstring&);
    std::wstring separator;
  } spellings[] = {
      {"sum", whole, L"+"},
      {"difference", whole, L"-"},
      {"product", whole, L"*"},
      {"quotient", whole, L"/"},
      {"sum in halves", halves, L"+"},
      {"product in halves", halves, L"*"},
  };
  for (const auto& spelling : spellings)
    for (int operands : {20000, 20001}) {
      const std::string want = operands > 20000 ? "refused 13" : "value";
      EXPECT_EQ(Parsed(spelling.text(operands, spelling.separator)), want)
          << spelling.name << " of " << operands << " operands";
    }
}

TEST(BoundedWork, EveryInputEndsOrIsRefusedInTime) {
  for (const Input& input : kInputs) {
    const ChildOutcome outcome = RunInChild(
        kWallLimitSeconds, [&input] { return Evaluated(input.text); }, input.cpuLimit);
    EXPECT_TRUE(outcome.finished) << input.name << ": " << outcome.text << " after "
                                  << outcome.cpuSeconds << " s";
    if (!outcome.finished) continue;
    EXPECT_TRUE(outcome.text == "value" || outcome.text == "refused 13")
        << input.name << ": " << outcome.text;
  }
}

// Processor seconds this process has used: on a loaded machine they grow with the work alone.
double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Says stop at every poll once the process has used the given processor time.
class CancelAtCpuTime : public AlgebraCancel {
 public:
  explicit CancelAtCpuTime(double at) : at_(at) {}
  bool ShouldCancel() override { return ProcessCpuSeconds() >= at_; }

 private:
  double at_;
};

// The evaluation cancelled once it has used 50 ms of processor time: the processor seconds
// from that moment to its return (0 when it ended first). Counted in the work's own time, the
// gap to the next poll and the unwinding do not grow with the machine's load.
std::string LatencyAfterCancel(const std::wstring& text) {
  const double raise = ProcessCpuSeconds() + 0.05;
  AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new CancelAtCpuTime(raise)));
  try {
    (void)Evaluated(text);
  } catch (const AlgebraCancel::Exception&) {
  }
  const double latency = std::max(0.0, ProcessCpuSeconds() - raise);
  AlgebraCancel::ClearCanceller();
  char out[64];
  std::snprintf(out, sizeof out, "%.6f", latency);
  return out;
}

TEST(BoundedWork, ACancelStopsEveryInputSoon) {
  for (const Input& input : kInputs) {
    const ChildOutcome outcome =
        RunInChild(kWallLimitSeconds, [&input] { return LatencyAfterCancel(input.text); });
    EXPECT_TRUE(outcome.finished) << input.name << ": " << outcome.text;
    if (!outcome.finished) continue;
    double latency = 0.0;
    ASSERT_EQ(std::sscanf(outcome.text.c_str(), "%lf", &latency), 1) << outcome.text;
    // 0.1 s, and slack for the unwinding of what the work had built.
    EXPECT_LT(latency, 0.3) << input.name;
  }
}

}  // namespace bounded_work_test
