// Tests of the parenthesis repairs of linear texts and of reading layouts back as expressions.
#include "engine/parser/ParenthesisFixUp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <random>

#include "engine/core/ZQReal.h"
#include "engine/layout/MUICursor.h"
#include "engine/layout/MUIDivide.h"
#include "engine/layout/MUIPower.h"
#include "engine/layout/MUISqrt.h"
#include "engine/parser/tests/support/ParserTestSupport.h"
#include "engine/simplify/SymExpression.h"

namespace {

struct FixCase {
  const wchar_t* in;
  const wchar_t* out;
};

// The repair only compares how many parentheses of each sort there are. "1+2)" has one closing too
// many and gains an opening one at the front, "((a" gains two closing ones at the end, and ")("
// stays as it is because its counts already agree.
TEST(ParenthesisFixUp, BalanceCountsWithoutNesting) {
  const FixCase cases[] = {
      {L"(1+2", L"(1+2)"}, {L"1+2)", L"(1+2)"}, {L")(", L")("}, {L"((a", L"((a))"}, {L"", L""}};
  for (const FixCase& c : cases) {
    CEString text = c.in;
    BalanceParentheses(text);
    EXPECT_EQ(text, c.out) << c.in;
  }
}

// Whatever comes in, one outer pair is wanted: "((1, 2))" loses a pair and "3" gains one.
// "(a),(b)" also begins and ends with parentheses, but these belong to different items, so it
// still gets a pair of its own. Empty text becomes "()", while text of blanks alone is left
// untouched.
TEST(ParenthesisFixUp, PairsReachTheParserAsOneParenthesisedPair) {
  const FixCase cases[] = {
      {L"1, 2", L"(1, 2)"},   {L"((1, 2))", L"(1, 2)"}, {L"(a),(b)", L"((a),(b))"},
      {L"3", L"(3)"},         {L"f(1,2)", L"(f(1,2))"}, {L"", L"()"},
      {L"((3))", L"(3)"},     {L"(1,2", L"(1,2)"},      {L" ( x ) ", L"( x )"},
      {L"1,2,3", L"(1,2,3)"}, {L"  ", L"  "},
  };
  for (const FixCase& c : cases) {
    CEString text = c.in;
    PairTextFixUp(text);
    EXPECT_EQ(text, c.out) << c.in;
  }
  CEString stripped = L"(a)+(b)";
  StripOuterParentheses(stripped);
  EXPECT_EQ(stripped, L"a)+(b") << "the removed parentheses need not match";
}

// The constants go in one after another, each substitution working on the result of the one
// before, and the bound expression is evaluated at the end.
double FixUpValueAt(const SymExpression& value, const std::map<CEString, double>& at) {
  SymScalar bound = ScalarOf(value);
  for (const auto& [name, x] : at) bound = bound.Substitute(Var(name), SymScalar(ZQReal(x)), false);
  return bound.ValueAtMany(nullptr, nullptr, 0).value;
}

MUIObjectPtr Divide(const MUIObjectPtr& a, const MUIObjectPtr& b) {
  return MUIObjectPtr(new MUIDivide(a, b));
}

// The layout is a function, so each one is built only when its case runs; the wanted value is
// plain arithmetic in x and y that owes nothing to the parser.
struct LayoutCase {
  const char* what;
  std::function<MUIObjectPtr()> layout;
  std::function<double(double, double)> want;
};

TEST(MUIObjectToSymExpression, LayoutsReadBackByValue) {
  const LayoutCase cases[] = {
      {"x+1", [] { return MUIObjectPtr(L"x+1"); }, [](double x, double) { return x + 1; }},
      {"fraction of sums", [] { return Divide(MUIObjectPtr(L"x+1"), MUIObjectPtr(L"y-2")); },
       [](double x, double y) { return (x + 1) / (y - 2); }},
      {"row of power and root",
       [] {
         MUIObjectPtr power(new MUISuperscript(MUIObjectPtr(L"x"), MUIObjectPtr(L"y+1")));
         MUIObjectPtr row = power.Concatenate(MUIObjectPtr(L"*3-"));
         return row.Concatenate(MUIObjectPtr(new MUISqrt(MUIObjectPtr(L"y"))));
       },
       [](double x, double y) { return std::pow(x, y + 1) * 3 - std::sqrt(y); }},
      {"text edited into a denominator",
       [] {
         // The denominator keeps a name of its own because the cursor must point at the very
         // object that sits inside the fraction. Offset 1 is behind the "y", so inserting "+x"
         // gives 2*x/(y+x).
         MUIObjectPtr denominator(L"y");
         MUIObjectPtr root =
             MUIObjectPtr(L"2*").Concatenate(Divide(MUIObjectPtr(L"x"), denominator));
         MUICursor cursor(denominator, 1);
         return root.InsertAtCursor(MUIObjectPtr(L"+x"), cursor);
       },
       [](double x, double y) { return 2 * x / (y + x); }},
      {"unclosed parenthesis", [] { return MUIObjectPtr(L"(x*(y+1"); },
       [](double x, double y) { return x * (y + 1); }},
  };
  std::mt19937 random(19);
  std::uniform_real_distribution<double> coordinate(0.3, 2.5);
  for (const LayoutCase& c : cases) {
    SymExpression value;
    ASSERT_TRUE(c.layout().ToSymExpression(value, true, false)) << c.what;
    ASSERT_TRUE(value.HoldsScalar()) << c.what;
    for (int i = 0; i < 5; ++i) {
      // With y between 3.3 and 5.5 the divisor y-2 is at least 1.3, and a positive x keeps x^(y+1)
      // real.
      const double x = coordinate(random), y = coordinate(random) + 3;
      EXPECT_NEAR(FixUpValueAt(value, {{L"x", x}, {L"y", y}}), c.want(x, y),
                  1e-9 * (1 + std::abs(c.want(x, y))))
          << c.what << " at " << x << ", " << y;
    }
  }
}

TEST(MUIObjectToSymExpression, FailuresLeaveTheResultAlone) {
  SymExpression value;
  // The result starts as 7, so a failed call that wrote to it would show in the comparison below.
  ASSERT_TRUE(MUIObjectPtr(L"7").ToSymExpression(value, false, false));
  const CEString before = Text(value);
  EXPECT_FALSE(Divide(MUIObjectPtr(), MUIObjectPtr(L"y")).ToSymExpression(value, true, false))
      << "an empty placeholder does not parse";
  EXPECT_FALSE(MUIObjectPtr().ToSymExpression(value, true, true)) << "() is no value";
  EXPECT_FALSE(MUIObjectPtr(L"x+*").ToSymExpression(value, true, false));
  EXPECT_EQ(Text(value), before);
  ASSERT_TRUE(MUIObjectPtr(L"((8)").ToSymExpression(value, true, true));
  EXPECT_EQ(Text(value), L"8");
}

}  // namespace
