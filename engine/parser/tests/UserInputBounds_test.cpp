// What a user can type, paste or open is answered or refused within a few seconds, in a child
// process so that a crash or a hang fails the case instead of the test program.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/core/AlgebraException.h"
#include "engine/core/SimplifyOptions.h"
#include "engine/nodes/RValue.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/parser/ParseMathMLContent.h"
#include "engine/parser/ParseMathMLPresentation.h"
#include "engine/parser/tests/support/ParserTestSupport.h"
#include "engine/parser/tests/support/TimeLimitedChild.h"
#include "engine/simplify/SymExpression.h"

namespace user_input_bounds_test {

// ASCII as it is, anything else as <U+XXXX>.
std::string Narrow(const std::wstring& text) {
  std::string out;
  for (const wchar_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      char code[16];
      std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(c));
      out += code;
    }
  }
  return out;
}

std::wstring Repeat(const std::wstring& head, const std::wstring& piece, int times) {
  std::wstring text = head;
  text.reserve(head.size() + piece.size() * static_cast<std::size_t>(times));
  for (int k = 0; k < times; ++k) text += piece;
  return text;
}

// What the user's action gives: the parser's refusal, or the value's text.
std::string Parsed(const std::wstring& text, bool normalize) {
  AlgebraParser parser(1);
  const SymExpression value = parser.Parse(text, normalize);
  if (parser.ErrorNumber() != 0)
    return "refused " + std::to_string(parser.ErrorNumber()) + ": " + Narrow(parser.ErrorText());
  return Narrow(Text(value));
}

// The five passes of the background evaluation on the parsed text.
std::string Simplified(const std::wstring& text) {
  AlgebraParser parser(1);
  SymExpression value = parser.Parse(text, true);
  if (parser.ErrorNumber() != 0) return "refused " + Narrow(parser.ErrorText());
  SimplifyOptions options;
  options.full = 1;
  for (std::int32_t pass = 0; pass <= 4; ++pass) {
    options.pass = pass;
    value = value.FullSubstituteAndSimplify(options);
  }
  return Narrow(Text(value));
}

// How a parsed relation decides: "undecided", "false" or "true".
std::string Decided(const std::wstring& text) {
  AlgebraParser parser(1);
  const SymExpression value = parser.Parse(text, true);
  if (parser.ErrorNumber() != 0) return "refused " + Narrow(parser.ErrorText());
  const int truth = ScalarOf(value).Node()->Decide();
  return truth == 2 ? "true" : truth == 1 ? "false" : "undecided";
}

std::string PrintedC(const std::wstring& text, bool normalize = false) {
  AlgebraParser parser(1);
  const SymExpression value = parser.Parse(text, normalize);
  if (parser.ErrorNumber() != 0) return "refused " + Narrow(parser.ErrorText());
  return Narrow(ScalarOf(value).Node()->PrintC());
}

struct BoundCase {
  const char* name;
  std::function<std::string()> work;
  // The answer, or the start of it when it ends with "...".
  std::string expected;
};

bool Matches(const std::string& got, const std::string& expected) {
  if (expected.size() > 3 && expected.compare(expected.size() - 3, 3, "...") == 0)
    return got.compare(0, expected.size() - 3, expected, 0, expected.size() - 3) == 0;
  return got == expected;
}

// Each case is judged by the processor time it takes, which a loaded machine does not stretch:
// sanitizer builds run many times slower than release builds, and the limit leaves room for
// that while failing a case that went back to its old minutes. The wall-clock limit only
// catches a child that stalls without working.
constexpr double kCpuLimitSeconds = 60.0;
constexpr double kWallLimitSeconds = 900.0;

std::string PresentationMathML(const std::wstring& text) {
  MUIObjectPtr layout;
  std::wstring error;
  if (!ParseMathMLPresentation(layout, text, &error)) return "refused: " + Narrow(error);
  return "read";
}

std::string ContentMathML(const std::wstring& text) {
  SymExpression value;
  std::wstring error;
  if (!ParseMathMLContent(value, text, true, &error)) return "refused: " + Narrow(error);
  return Narrow(Text(value));
}

std::wstring Nested(const std::wstring& open, const std::wstring& inner, const std::wstring& close,
                    int depth) {
  return Repeat(L"", open, depth) + inner + Repeat(L"", close, depth);
}

std::wstring NestedSine(int depth) {
  return Nested(L"sin(", L"x", L")", depth);
}

TEST(UserInputBounds, EveryCaseIsAnsweredOrRefusedInTime) {
  const BoundCase cases[] = {
      // Long chains of one precedence: one node each, normalised without deep recursion.
      {"x-x-...-x, 10000 terms", [] { return Parsed(Repeat(L"x", L"-x", 9999), true); },
       "(x*(-9998))"},
      {"x/x/.../x, 20000 factors", [] { return Parsed(Repeat(L"x", L"/x", 19999), true); },
       "(x)^((-19998))"},
      {"x-1-1-..., 20000 terms", [] { return Parsed(Repeat(L"x", L"-1", 19999), true); },
       "((-19999)+x)"},
      {"x*y-x*y-..., 10000 terms", [] { return Parsed(Repeat(L"x*y", L"-x*y", 9999), true); },
       "(y*x*(-9998))"},
      {"a sum of 16000 names", [] { return Parsed(Repeat(L"x", L"+x", 15999), true); },
       "(x*16000)"},
      {"a chain left unnormalised", [] { return Parsed(Repeat(L"x", L"-x", 19999), false); },
       "(x+((-1)*x)+..."},
      {"100000 brackets", [] { return Parsed(Nested(L"(", L"x", L")", 100000), true); },
       "refused 17: Expression nested too deeply"},
      // Expansions: what the term guard would refuse is refused at once, the rest answered.
      {"expand (x+y)^1024", [] { return Parsed(L"expand((x+y)^1024)", true); },
       "((x)^(1024)+(y*(x)^(1023)*1024)+((y)^(2)*(x)^(1022)*523776)+..."},
      {"expand (x+y+z+1)^35", [] { return Parsed(L"expand((x+y+z+1)^35)", true); },
       "(1+(x*35)+((x)^(2)*595)+..."},
      {"expand (a+b+c+d+e+1)^40", [] { return Parsed(L"expand((a+b+c+d+e+1)^40)", true); },
       "refused 13: Expression too large to compute"},
      {"expand (x+y+z+1)^200", [] { return Parsed(L"expand((x+y+z+1)^200)", true); },
       "refused 13: Expression too large to compute"},
      // Powers over function atoms: each term formed once, not normalised again at every step.
      {"expand a power over a function of an unexpanded power",
       [] { return Parsed(L"expand((x+y+z+f((x+y+z+1)^200)+b)^8)", true); },
       "((b)^(8)+(x*(b)^(7)*8)+((x)^(2)*(b)^(6)*28)+..."},
      {"expand (a+b+c+f(d)+e+1)^40", [] { return Parsed(L"expand((a+b+c+f(d)+e+1)^40)", true); },
       "refused 13: Expression too large to compute"},
      // Multiplying out term by term (floating-point coefficients) spends from a budget of
      // products: (x+0.5)^60 forms about 3 700, (x+0.5)^400 far more than 8 192.
      {"expand (x+0.5)^60", [] { return Parsed(L"expand((x+0.5)^60)", true); },
       "(((x)^(7)*2.51077069135519e-08)+..."},
      {"expand (x+0.5)^400", [] { return Parsed(L"expand((x+0.5)^400)", true); },
       "refused 13: Expression too large to compute"},
      // A polynomial power inside a tree that is no polynomial still takes the packed route.
      {"expand 0.5x + (x+y+z+1)^35", [] { return Parsed(L"expand(0.5*x+(x+y+z+1)^35)", true); },
       "(1+..."},
      {"expand a power over an absolute value",
       [] { return Parsed(L"expand((x+y+z+abs(q)+b)^8)", true); },
       "((b)^(8)+((q)^(2)*(b)^(6)*28)+((q)^(4)*(b)^(4)*70)+..."},
      // The value of an integral samples its integrand, nested integrals theirs at each point.
      {"integrate(integrate(x,x),x)", [] { return Parsed(L"integrate(integrate(x,x),x)", true); },
       "integrate(integrate(x,x),x)"},
      {"integrals nested three deep",
       [] { return Parsed(L"integrate(integrate(integrate(x,x),x),x)", true); },
       "refused 13: Expression too large to compute"},
      // Few terms, huge coefficients: the digits of the result are bounded as its terms are.
      {"expand (x+y)^6464", [] { return Parsed(L"expand((x+y)^6464)", true); },
       "refused 13: Expression too large to compute"},
      {"expand (3x^2+x+1)^3000", [] { return Parsed(L"expand((3*x^2+x+1)^3000)", true); },
       "refused 13: Expression too large to compute"},
      {"expand (x+y+z+1)^30 with big coefficients",
       [] { return Parsed(L"expand((12345678901234567890*x+y+z+1)^30)", true); },
       "(1+(x*370370367037037036700)+..."},
      // Printing never carries out a pending request.
      {"C of arccosh(expand((x+y)^512))", [] { return PrintedC(L"arccosh(expand((x+y)^512))"); },
       "(log((expand(pow((x+y),512.0))+pow(((-1.0)+pow(expand(pow((x+y),512.0)),2.0)),0.5))))"},
      // Combining nested products spends in proportion to the tree.
      {"simplify d/dx of sin nested 14 deep",
       [] { return Simplified(L"diff(" + NestedSine(14) + L",x)"); },
       "(cos(" + Narrow(NestedSine(13)) + ")*..."},
      // Leibniz's rule under the integral.
      {"diff(integrate(t,x),t)", [] { return Simplified(L"diff(integrate(t,x),t)"); }, "x"},
      {"diff(integrate(t^2,x,0,3),t)", [] { return Simplified(L"diff(integrate(t^2,x,0,3),t)"); },
       "(t*6)"},
      // Values that are no finite number print as the engine's words for them.
      {"1e308*10", [] { return Parsed(L"1e308*10", true); }, "<U+221E>"},
      {"1e308*10 in C", [] { return PrintedC(L"1e308*10", true); }, "INFINITY"},
      {"sin(1e308*10) in C", [] { return PrintedC(L"sin(1e308*10)", true); }, "NAN"},
      {"1e308*10 in MuPAD",
       [] {
         return Narrow(ScalarOf(AlgebraParser(1).Parse(L"1e308*10", true)).Node()->PrintMuPAD(0));
       },
       "infinity"},
      {"sin(1e308*10)", [] { return Parsed(L"sin(1e308*10)", true); }, "indeterminate"},
      {"signum(0/0)", [] { return Parsed(L"signum(0/0)", true); }, "indeterminate"},
      {"0/0 = 0/0", [] { return Decided(L"0/0 = 0/0"); }, "undecided"},
      {"0/0 <= 0/0", [] { return Decided(L"0/0 <= 0/0"); }, "undecided"},
      // Pasted MathML: long rows, deep nesting, operators the reader does not know.
      {"an mrow of 32000 elements",
       [] {
         return PresentationMathML(L"<math><mrow>" + Repeat(L"", L"<mi>x</mi><mo>+</mo>", 16000) +
                                   L"</mrow></math>");
       },
       "read"},
      {"a million nested mrows",
       [] { return PresentationMathML(Nested(L"<mrow>", L"<mi>x</mi>", L"</mrow>", 1000000)); },
       "refused: ..."},
      {"5! + gcd(6,4) in content MathML",
       [] {
         return ContentMathML(
             L"<math><apply><plus/><apply><factorial/><cn>5</cn></apply>"
             L"<apply><gcd/><cn>6</cn><cn>4</cn></apply></apply></math>");
       },
       "refused: The operator \"factorial\" is not known."},
  };
  for (const BoundCase& c : cases) {
    const ChildOutcome outcome = RunInChild(kWallLimitSeconds, c.work, kCpuLimitSeconds);
    EXPECT_TRUE(outcome.finished) << c.name << ": " << outcome.text.substr(0, 200);
    EXPECT_LT(outcome.cpuSeconds, kCpuLimitSeconds) << c.name;
    EXPECT_TRUE(Matches(outcome.text, c.expected)) << c.name << ": " << outcome.text.substr(0, 200);
  }
}

}  // namespace user_input_bounds_test
