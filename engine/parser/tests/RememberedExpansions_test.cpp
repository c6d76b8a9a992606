// A power of a sum beside applications of user functions, which each kind of step multiplied
// out anew: the packed expansion remembers the large polynomials it read, so the background
// evaluation multiplies the power out once and gives what it gave before.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/SimplifyOptions.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/parser/tests/support/LongInputs.h"
#include "engine/simplify/ExpansionMemory.h"
#include "engine/simplify/RefusedSteps.h"
#include "engine/simplify/SymExpression.h"

namespace remembered_expansions_test {

// The background evaluation's five passes, full and then partial, from a thread that remembers
// nothing yet.
long_inputs::BothTexts BothEvaluations(const std::wstring& input, bool remembering) {
  refused_steps::Forget();
  expansion_memory::Forget();
  expansion_memory::SetRemembering(remembering);
  AlgebraParser parser(1);
  const long_inputs::BothTexts outcome = long_inputs::BothEvaluations(parser.Parse(input, true));
  expansion_memory::SetRemembering(true);
  return outcome;
}

// Each kind of step met the power and multiplied it out again; with the memory the passes give
// the same texts. (Its saving is in reading and checking the terms, which poll seldom: the
// seconds are the bench's.)
TEST(RememberedExpansions, TheMemoryChangesNoResult) {
  const wchar_t* const rows[] = {
      L"epx(dan(x+y+z+2)^4)+dan(epx(y+z+1)^3)-(x+y+z+1)^45",
      L"f(g(h(x+y+2)^2)^3)-(x+y+z+1)^28",
  };
  for (const wchar_t* input : rows) {
    SCOPED_TRACE(input);
    const auto remembered = BothEvaluations(input, true);
    const auto plain = BothEvaluations(input, false);
    EXPECT_EQ(remembered.full, plain.full);
    EXPECT_EQ(remembered.partial, plain.partial);
  }
}

// An expansion is remembered for its input, its variables and their values: another base,
// another application, the same text over other variables or a second evaluation take the
// route again or come out as it does.
TEST(RememberedExpansions, AnExpansionCoversOnlyItsOwnInput) {
  const wchar_t* const rows[] = {
      L"f(x)-(x+y+z+1)^28",
      L"f(x)-(x+y+z+2)^28",
      L"f(y)-(x+y+z+1)^28",
      L"f(x)-(x+y+z+1)^28",
  };
  // All in one remembering run, so that each row meets the expansions of the rows before it.
  expansion_memory::Forget();
  expansion_memory::SetRemembering(true);
  SimplifyOptions full;
  full.full = 1;
  for (const wchar_t* input : rows) {
    SCOPED_TRACE(input);
    AlgebraParser parser(1);
    const SymExpression value = parser.Parse(input, true);
    const std::wstring remembered = long_inputs::FivePassesText(value, full);
    expansion_memory::SetRemembering(false);
    const std::wstring plain = long_inputs::FivePassesText(value, full);
    expansion_memory::SetRemembering(true);
    EXPECT_EQ(remembered, plain);
  }
}

}  // namespace remembered_expansions_test
