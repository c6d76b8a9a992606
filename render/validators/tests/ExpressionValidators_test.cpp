// The expression validators over one table of typed inputs, and their messages in any locale.
#include "render/validators/ExpressionValidators.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <string>

#include "engine/core/tests/support/MissingConsumer.h"
#include "engine/parser/AlgebraParser.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"

namespace ExpressionValidators_test {

// Each text gets a parser of its own, so no state carries over from one case to the next.
SymExpression Typed(const wchar_t* text) {
  AlgebraParser parser(1);
  return parser.Parse(text, true);
}

SymExpression TypedVector() {
  // Registered on each call, ahead of MakeVector, so a vector case does not depend on which test
  // or case ran first.
  RegisterSymbolicGeometryKinds();
  return SymExpression::MakeVector(Typed(L"1"), Typed(L"2"));
}

// One row of the table: the validator's name as Judge knows it, the input, and the outcome
// expected of it.
struct ValidatorCase {
  const char* validator;
  // A function rather than a value, so the text is parsed when the case runs. The table is built
  // only once, and ready-made values would not be parsed again under the German locale.
  std::function<SymExpression()> input;
  bool passes;
  const char* message;  // checked when not null
};

// Tests the input with a fresh validator of the name: its outcome, stored outcome and message.
struct Judged {
  // What Test returned, kept apart from what Passed says afterwards, so that a validator returning
  // one outcome and storing another is noticed.
  bool test;
  bool passed;
  std::string message;
};

// Takes the validator by value and runs Test first, since Passed and GetMessage both describe the
// last test. The message is fetched after a pass as well; RunCases compares it only where the row
// gives one.
template <typename V>
Judged JudgeWith(V validator, const SymExpression& input) {
  const bool test = validator.Test(input);
  return {test, validator.Passed(), validator.GetMessage().ToStdString()};
}

// Maps a row's name to a new validator, so no flag survives from an earlier row. A name that
// matches none of the comparisons is judged by IsNotEquality, so a validator added to the table
// needs its own line here.
Judged Judge(const std::string& name, const SymExpression& input) {
  if (name == "Scale") return JudgeWith(ScaleValidator(), input);
  if (name == "PositiveScale") return JudgeWith(PositiveScaleValidator(), input);
  if (name == "IsPositive") return JudgeWith(IsPositiveValidator(), input);
  // The rows for this validator rest on these limits: 3 and 100 pass as the bounds, 2 and 101 fail
  // just outside them, and the expected message spells both.
  if (name == "IsPositiveInteger") return JudgeWith(IsPositiveIntegerValidator(3, 100), input);
  if (name == "IsANumber") return JudgeWith(IsANumberValidator(), input);
  if (name == "IsVector") return JudgeWith(IsVectorValidator(), input);
  if (name == "IsCoordinate") return JudgeWith(IsCoordinateValidator(), input);
  if (name == "IsScalar") return JudgeWith(IsScalarValidator(), input);
  return JudgeWith(IsNotEquality(), input);
}

// Hands the row count back through the reference, because the returned pointer no longer carries
// the array's size.
const ValidatorCase* Cases(std::size_t& count) {
  // Built at the first call and shared by both tests that run the table. The scale rows sit on and
  // just past the bounds: 10000000 passes and 10000001 fails.
  static const ValidatorCase cases[] = {
      {"Scale", [] { return Typed(L"0.0000005"); }, false,
       "Input must be greater than 0.000001 or less than -0.000001"},
      {"Scale", [] { return Typed(L"-0.0000005"); }, false,
       "Input must be greater than 0.000001 or less than -0.000001"},
      {"Scale", [] { return Typed(L"2*10^7"); }, false,
       "Input must be between -1.0e+07 and 1.0e+07."},
      {"Scale", [] { return Typed(L"10000001"); }, false,
       "Input must be between -1.0e+07 and 1.0e+07."},
      {"Scale", [] { return Typed(L"0"); }, true, nullptr},
      {"Scale", [] { return Typed(L"0.000001"); }, true, nullptr},
      {"Scale", [] { return Typed(L"-10000000"); }, true, nullptr},
      {"Scale", [] { return Typed(L"2*x"); }, true, nullptr},
      {"Scale", TypedVector, true, nullptr},
      {"PositiveScale", [] { return Typed(L"0"); }, false,
       "Input must be between 0.000001 and 1.0e+07."},
      // The square root of a negative number is no real number, not a number out of range.
      {"PositiveScale", [] { return Typed(L"sqrt(-1)"); }, false, "Input must be a real number."},
      {"Scale", [] { return Typed(L"sqrt(-4)"); }, false, "Input must be a real number."},
      {"PositiveScale", [] { return Typed(L"-1"); }, false, nullptr},
      {"PositiveScale", [] { return Typed(L"0.000001"); }, true, nullptr},
      {"PositiveScale", [] { return Typed(L"10000000"); }, true, nullptr},
      {"PositiveScale", [] { return Typed(L"10000000.5"); }, false, nullptr},
      {"IsPositiveInteger", [] { return Typed(L"3"); }, true, nullptr},
      {"IsPositiveInteger", [] { return Typed(L"100"); }, true, nullptr},
      {"IsPositiveInteger", [] { return Typed(L"n"); }, true, nullptr},
      {"IsPositiveInteger", [] { return Typed(L"2"); }, false,
       "Input must be an integer value in the range 3 to 100"},
      {"IsPositiveInteger", [] { return Typed(L"101"); }, false, nullptr},
      {"IsPositiveInteger", [] { return Typed(L"3.5"); }, false, nullptr},
      {"IsPositiveInteger", [] { return Typed(L"n+1"); }, false, nullptr},
      {"IsPositiveInteger", TypedVector, false, nullptr},
      {"IsPositive", [] { return Typed(L"0"); }, true, nullptr},
      {"IsPositive", [] { return Typed(L"-2"); }, false, "Input must be a positive value."},
      {"IsPositive", TypedVector, true, nullptr},
      {"IsANumber", [] { return Typed(L"5"); }, true, nullptr},
      {"IsANumber", [] { return Typed(L"y"); }, true, nullptr},
      {"IsVector", TypedVector, true, nullptr},
      {"IsVector", [] { return Typed(L"1"); }, false, "Input must be a vector."},
      {"IsCoordinate", TypedVector, true, nullptr},
      {"IsCoordinate", [] { return Typed(L"1"); }, false, "Input must be a coordinate pair."},
      {"IsScalar", [] { return Typed(L"x+1"); }, true, nullptr},
      {"IsScalar", TypedVector, false, "Input must be a scalar."},
      {"IsScalar", [] { return SymExpression(); }, false, nullptr},
      {"IsNotEquality", [] { return Typed(L"x=2"); }, false, "Input cannot be an equation."},
      {"IsNotEquality", [] { return Typed(L"x+2"); }, true, nullptr},
  };
  count = std::size(cases);
  return cases;
}

void RunCases() {
  std::size_t count = 0;
  const ValidatorCase* cases = Cases(count);
  for (std::size_t i = 0; i < count; ++i) {
    const ValidatorCase& c = cases[i];
    // The input is parsed and judged under whatever locale is in force at this moment.
    const Judged judged = Judge(c.validator, c.input());
    // EXPECT lets the remaining rows run after a failure; the printed index counts from 0 over the
    // whole table.
    EXPECT_EQ(judged.test, c.passes) << c.validator << " case " << i;
    EXPECT_EQ(judged.passed, c.passes) << c.validator << " case " << i;
    if (c.message) {
      EXPECT_EQ(judged.message, c.message) << c.validator << " case " << i;
    }
  }
}

TEST(ExpressionValidators, JudgeEachInputAsTheTableSays) {
  RunCases();
}

// Runs the same table with a decimal comma in force: a number spelled by the locale would read
// 0,000001 and fail the message comparison.
TEST(ExpressionValidators, MessagesKeepTheirDecimalPointsUnderAGermanLocale) {
  // A null name only asks for the current locale and changes nothing.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // Copied at once, because the next setlocale call may overwrite the string behind the pointer.
  const std::string saved = previous ? previous : "C";
  // The locale's name differs between systems, so the second spelling is tried when the first is
  // refused.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE"))
    QUIRELLE_SKIP_UNLESS_CI("no German locale installed");
  RunCases();
  // The locale belongs to the whole process, so it is put back for the tests that follow. A failed
  // EXPECT does not return early, so this line is still reached.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

// Uses one validator twice: 0.0000001 marks it as too small, then 20000000 fails at the other end.
// If Test kept the first mark, the message would still speak of 0.000001 instead of the range.
TEST(ExpressionValidators, AFailureMessageDescribesTheLastTest) {
  ScaleValidator scale;
  EXPECT_FALSE(scale.Test(Typed(L"0.0000001")));
  EXPECT_FALSE(scale.Test(Typed(L"20000000")));
  EXPECT_EQ(scale.GetMessage().ToStdString(), "Input must be between -1.0e+07 and 1.0e+07.");
}

}  // namespace ExpressionValidators_test
