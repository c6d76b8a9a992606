// Powers of sums that hold applications of a user function, nested too, take the five passes in
// about the work of the same sums over a variable and give what they gave before the check
// knew applications; a product of two powers of one base is never taken as normal.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/AlgebraCancel.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/PowerRValue.h"
#include "engine/nodes/ProductRValue.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/parser/tests/support/LongInputs.h"
#include "engine/simplify/ExpressionMorpher.h"
#include "engine/simplify/RefusedSteps.h"
#include "engine/simplify/SymExpression.h"

namespace normal_form_over_applications_test {

using long_inputs::PollCounter;

struct Outcome {
  std::wstring text;
  long polls;
};

// The parse and the background evaluation's five passes, with or without applications as atoms.
Outcome FivePasses(const std::wstring& input, bool applicationsAsAtoms) {
  // Each run from a thread that remembers no refusal: the runs share subexpressions.
  refused_steps::Forget();
  SetNormalPolynomialsOverApplications(applicationsAsAtoms);
  auto* counter = new PollCounter;
  AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(counter));
  AlgebraParser parser(1);
  const SymExpression value = long_inputs::FivePasses(parser.Parse(input, true));
  Outcome outcome{value.IsEmpty() ? L"" : value.AsString(15), counter->polls};
  AlgebraCancel::ClearCanceller();
  SetNormalPolynomialsOverApplications(true);
  return outcome;
}

TEST(NormalFormOverApplications, PowersOfSumsOverApplicationsCostWhatThoseOverAVariableCost) {
  // Each input, its twin with the applications made one new variable w, and the share of the
  // twin's work it may take beyond it.
  const struct {
    const wchar_t* input;
    const wchar_t* overVariable;
    long tenths = 1;
  } rows[] = {
      {L"expadn+((y+z+1)^42-x(+y+z+1))^4", L"expadn+((y+z+1)^42-w)^4"},
      {L"((y+z+1)^42-x(y+x(z+1)))^4", L"((y+z+1)^42-w)^4"},
      {L"((y+z+1)^42-x(y+x(z+1)+1))^4", L"((y+z+1)^42-w)^4"},
      {L"((y+z+1)^42-x(y+z+1)*x(y))^4", L"((y+z+1)^42-w)^4"},
      {L"expand((y+z+1)^42-x(y+z+1))", L"expand((y+z+1)^42-w)"},
      // Each of the 947 terms of the base was simplified and split on its own, the application
      // in it (1.8 times the twin's work); each term still gets a copy of the application of its
      // own, valued again, as multiplying out gives it.
      {L"((y+z+1)^42*x(y+z)-y)^3", L"((y+z+1)^42*w-y)^3", 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.input);
    const Outcome known = FivePasses(row.input, true);
    const Outcome plain = FivePasses(row.input, false);
    const Outcome twin = FivePasses(row.overVariable, true);
    EXPECT_EQ(known.text, plain.text);
    // Before, every pass multiplied the base out and normalised its terms again, valuing the
    // application in each: 1.4 to 3.8 times the twin's work.
    EXPECT_LE(known.polls, twin.polls + twin.polls * row.tenths / 10)
        << known.polls << " against " << twin.polls;
  }
}

// 1 + a*b for two factors built as given, in that order.
SymScalar OnePlusProduct(const SymScalar& a, const SymScalar& b) {
  SymScalarList factors;
  factors.Append(a);
  factors.Append(b);
  SymScalarList terms;
  terms.Append(SymScalar(1));
  terms.Append(SymScalar(new ProductRValue(std::move(factors))));
  return SymScalar(new SumRValue(std::move(terms)));
}

SymScalar Parsed(const wchar_t* text) {
  AlgebraParser parser(1);
  const SymExpression value = parser.Parse(text, true);
  return value.Object()->AsScalar();
}

TEST(NormalFormOverApplications, TwoPowersOfOneBaseAreNoNormalMonomial) {
  const SymScalar x = Parsed(L"x");
  const SymScalar fy = Parsed(L"f(y+1)");
  const SymScalar square(2);
  const struct {
    const char* name;
    SymScalar sum;
  } rows[] = {
      {"x^2*x", OnePlusProduct(SymScalar(new PowerRValue(x, square)), x)},
      {"x*x^2", OnePlusProduct(x, SymScalar(new PowerRValue(x, square)))},
      {"f^2*f", OnePlusProduct(SymScalar(new PowerRValue(fy, square)), fy)},
      {"f*f^2", OnePlusProduct(fy, SymScalar(new PowerRValue(fy, square)))},
  };
  for (const auto& row : rows) {
    SymScalar copy(row.sum);
    copy.CopyTree();
    // Normalisation gathers the powers: the sum is not its own normal form.
    ASSERT_NE(copy.Node()->NormalizeDeep().Compare(row.sum, CanonicalComparison()),
              CompareResult::Equal)
        << row.name;
    EXPECT_FALSE(IsNormalIntegerPolynomial(row.sum)) << row.name;
  }
  // Distinct bases are.
  EXPECT_TRUE(IsNormalIntegerPolynomial(Parsed(L"expand((f(y+1)+x+1)^3)")));
}

}  // namespace normal_form_over_applications_test
