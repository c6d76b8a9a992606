// A power of a sum beside applications of user functions, whose expansion every pass and every
// step of one kind multiplied out only to keep the power: the steps remember such refusals, so
// the background evaluation multiplies it out a few times in all and gives what it gave before.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/SimplifyOptions.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/parser/tests/support/LongInputs.h"
#include "engine/simplify/RefusedSteps.h"
#include "engine/simplify/SymExpression.h"

namespace refused_blow_ups_test {

struct Outcome {
  std::wstring full;
  std::wstring partial;
  long polls;
};

// The background evaluation's five passes, full and then partial, as a result field runs them.
Outcome BothEvaluations(const std::wstring& input, bool remembering) {
  refused_steps::Forget();
  refused_steps::SetRemembering(remembering);
  auto* counter = new long_inputs::PollCounter;
  AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(counter));
  AlgebraParser parser(1);
  const long_inputs::BothTexts texts = long_inputs::BothEvaluations(parser.Parse(input, true));
  Outcome outcome{texts.full, texts.partial, 0};
  outcome.polls = counter->polls;
  AlgebraCancel::ClearCanceller();
  refused_steps::SetRemembering(true);
  return outcome;
}

TEST(RefusedBlowUps, APowerOfASumIsMultipliedOutAFewTimesInAll) {
  const wchar_t* const rows[] = {
      L"epx(dan(x+y+z+2)^4)-(x+y+z+1)^21",
      L"epx(dan(x+y+z+2)^4)+dan(epx(y+z+1)^3)-(x+y+z+1)^24",
      L"f(g(h(x+y+2)^2)^3)-(x+y+z+1)^20",
      L"f(f(x+y+z+2)^4-(x+y+z+1)^22)",
      L"epx(dan(x+y+z+2)^4)-(x+y+z+1)^21/2",
      L"w-(x+y+z+1)^22",
      // Over a quotient the expansion runs away instead, which is refused the same way.
      L"epx(na(dx+y+z+2)^W4)-(yx/z+z+1)^30",
  };
  for (const wchar_t* input : rows) {
    SCOPED_TRACE(input);
    const Outcome remembered = BothEvaluations(input, true);
    const Outcome plain = BothEvaluations(input, false);
    EXPECT_EQ(remembered.full, plain.full);
    EXPECT_EQ(remembered.partial, plain.partial);
    // Before, the passes multiplied the power out fifteen times, three or four of them
    // each time a step ran on it again.
    EXPECT_LE(remembered.polls * 3, plain.polls) << remembered.polls << " against " << plain.polls;
  }
}

// A refusal is remembered for the input it was made on, with its values: the same shape over
// other values, or another exponent, takes the step again and comes out as the plain route.
TEST(RefusedBlowUps, ARefusalCoversOnlyItsOwnInput) {
  const wchar_t* const rows[] = {
      L"f(x+y+z+1)-(x+y+z+1)^20",
      L"f(x+y+z+1)-(x+y+z+1)^21",
      L"f(x+y+z+1)-(x+y+z+2)^20",
      L"f(x+y+z+1)-(x+y+z+1)^20+1/(x+1)-1/(1+x)",
      L"(x+y+z+1)^20-(x+y+z+1)^19*(x+y+z)-(x+y+z+1)^19",
  };
  // All in one remembering run, so that each row meets the refusals of the rows before it.
  refused_steps::Forget();
  refused_steps::SetRemembering(true);
  for (const wchar_t* input : rows) {
    SCOPED_TRACE(input);
    AlgebraParser parser(1);
    const SymExpression value = parser.Parse(input, true);
    SimplifyOptions full;
    full.full = 1;
    const std::wstring remembered = long_inputs::FivePassesText(value, full);
    refused_steps::SetRemembering(false);
    const std::wstring plain = long_inputs::FivePassesText(value, full);
    refused_steps::SetRemembering(true);
    EXPECT_EQ(remembered, plain);
  }
  // The last row cancels to nothing once multiplied out, refusals before it or not.
  AlgebraParser parser(1);
  SimplifyOptions full;
  full.full = 1;
  EXPECT_EQ(long_inputs::FivePassesText(parser.Parse(rows[4], true), full), L"0");
}

}  // namespace refused_blow_ups_test
