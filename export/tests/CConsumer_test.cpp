// Tests that build every generated text with its language's own compiler or interpreter (gcc,
// g++, mcs and mono, javac and java, node, lua5.1, octave) or algebra system (maxima, sympy's
// Mathematica reader), run it and compare what it prints with the engine's own value: a table of
// expressions, the helpers, the constants, the main road's exact angle and seeded random trees.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/nodes/ArithmeticRValue.h"
#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/IfZeroRValue.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/IntegralRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/PiecewiseRValue.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVRational.h"
#include "engine/nodes/SymDerivativeFunction.h"
#include "engine/nodes/SymFunction.h"
#include "engine/nodes/SymGenericFunction.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/UnevaluatedSumRValue.h"
#include "engine/nodes/ZQName.h"
#include "engine/simplify/SymExpression.h"
#include "engine/simplify/SymExpressionObject.h"
#include "export/CCodeGenerator.h"
#include "export/tests/consumers/ConsumerRow.h"
#include "export/tests/support/AppTestTexts.h"

namespace c_consumer_test {

using app_test::Var;

SymScalar IV(const std::wstring& name, const SymScalar& definition) {
  return SymScalar(new RVIntermediateVariable(name, definition));
}

SymScalar Sum(const SymScalar& summand, const SymScalar& index, int from, int to) {
  return SymScalar(new UnevaluatedSumRValue(summand, index, SymScalar(from), SymScalar(to)));
}

SymScalar Integral(const SymScalar& integrand, const SymScalar& variable, const SymScalar& from,
                   const SymScalar& to) {
  return SymScalar(new IntegralRValue(integrand, variable, from, to));
}

// name(x) = x^2 + 1.
SymFunction UserFunction(const std::wstring& name) {
  const SymScalar x = Var(L"x", 0.0);
  const SymFunction body(new SymFunctionBody(x * x + SymScalar(1), x));
  return SymFunction(new SymGenericFunction(ZQName(name), body, true));
}

SymScalar Apply(const SymFunction& f, const SymScalar& argument) {
  return SymScalar(new FunctionApplication(f, argument));
}

SymScalar Less(const SymScalar& left, const SymScalar& right) {
  return SymScalar(new InequalityRValue(left, right, 0));
}

// A piecewise of value-if-condition branches, with an otherwise value when one is given.
SymScalar Piecewise(const std::vector<std::pair<SymScalar, SymScalar>>& pieces,
                    const SymScalar* otherwise) {
  SymScalarList branches;
  for (const auto& [value, condition] : pieces)
    branches.Append(SymScalar(new PieceRValue(value, condition)));
  if (otherwise) branches.Append(SymScalar(new OtherwiseRValue(*otherwise)));
  return SymScalar(new PiecewiseRValue(branches));
}

bool Agree(double got, double want, double tolerance) {
  if (std::isnan(want)) return std::isnan(got);
  if (std::isinf(want)) return got == want;
  return std::fabs(got - want) <= tolerance * std::fmax(1.0, std::fabs(want));
}

struct Checked {
  std::string label;
  SymScalar expression;
  std::vector<CaseVariable> point;
  double tolerance = 1e-12;
  // The value it must print; the engine's value when not given.
  bool hasExpected = false;
  double expected = 0.0;
};

// Builds every case into one program of the row, runs it once and compares each printed number.
void CompileAndCompare(const std::vector<Checked>& checks, const std::string& context = "",
                       const ConsumerRow& row = CConsumer()) {
  std::vector<ConsumerCase> cases;
  for (std::size_t i = 0; i < checks.size(); ++i)
    cases.push_back(MakeCase(row, checks[i].expression, "f" + std::to_string(i), checks[i].point));
  const ConsumerResult result = RunConsumer(row, cases);
  ASSERT_TRUE(result.ok) << context << "\n" << result.log << "\n" << result.source;
  EXPECT_EQ(result.log.find("warning"), std::string::npos) << result.log;
  for (std::size_t i = 0; i < checks.size(); ++i) {
    const Checked& c = checks[i];
    const double want = c.hasExpected ? c.expected : EngineValue(c.expression, c.point);
    EXPECT_TRUE(Agree(result.values[i], want, c.tolerance))
        << row.target << ", " << context << c.label << ": printed " << result.values[i]
        << ", expected " << want << "\n"
        << Narrow(c.expression.AsString(15)) << "\n"
        << cases[i].helpers << cases[i].text;
  }
}

class CConsumerTest : public ::testing::Test {
 protected:
  SymScalar x = Var(L"x", 1.25);
  SymScalar y = Var(L"y", 0.75);
  SymScalar a = Var(L"a", 2.0);
  std::vector<CaseVariable> point{{"x", &x, 1.25}, {"y", &y, 0.75}, {"a", &a, 2.0}};
};

// The same cases in every language of the C family, each judged by its own consumer.
class LanguageConsumerTest : public CConsumerTest,
                             public ::testing::WithParamInterface<const ConsumerRow*> {
 protected:
  const ConsumerRow& Row() const { return *GetParam(); }
};

// The same, without the fixture's variables.
class LanguageRowTest : public ::testing::TestWithParam<const ConsumerRow*> {
 protected:
  const ConsumerRow& Row() const { return *GetParam(); }
};

std::string RowName(const ::testing::TestParamInfo<const ConsumerRow*>& info) {
  std::string name;
  for (const char c : info.param->target)
    name += c == '+' ? "p" : c == '#' ? "Sharp" : std::string(1, c);
  return name;
}

// The holder's text operation of the row's language, as the clipboard takes it.
CEString HolderText(const ConsumerRow& row, const SymExpressionObject& held, const CEString& name) {
  switch (row.language) {
    case CodeTarget::Cpp: return held.ToCpp(name);
    case CodeTarget::CSharp: return held.ToCSharp(name);
    case CodeTarget::Java: return held.ToJava(name);
    case CodeTarget::JavaScript: return held.ToJavaScript(name);
    case CodeTarget::Lua: return held.ToLua(name);
    case CodeTarget::Matlab: return held.ToMatlab(name);
    // The algebra systems' texts are anonymous.
    case CodeTarget::Maxima: return held.ToMaxima();
    case CodeTarget::Mathematica: return held.ToMathematica();
    default: return held.ToC(name);
  }
}

TEST_P(LanguageConsumerTest, ExpressionsAndFunctionsGiveTheEnginesValue) {
  const SymScalar t = IV(L"t1", x * y + a);
  const SymScalar u = IV(L"u1", sin(t) / t);
  const SymScalar one = SymScalar(1);
  const std::vector<Checked> checks = {
      {"polynomial", x * x * y - SymScalar(3) * a + one, point},
      {"quotient", (x + one) / (y * a - x), point},
      {"power", pow(x, y) + pow(a, SymScalar(-2)), point},
      {"root", sqrt(x * a) - pow(y, SymScalar(new RVRational(1, 3))), point},
      {"trigonometry", sin(x) * cos(y) + atan(a) - acos(y / a) + asin(y - one), point},
      {"hyperbolic", sinh(x) - cosh(y) + tanh(a) + asinh(x) + acosh(a) + atanh(y / a), point},
      {"exp and log", exp(y) * log(a) + abs(y - x), point},
      {"atan2", atan2(y - x, a - x) + atan2(-y, -a), point},
      {"sign", signum(y - x) * SymScalar(2) + signum(x), point},
      {"sign of zero", signum(a - a * one), point},
      {"intermediate", u * t + x, point},
      {"intermediate value", t, point},
      {"piecewise",
       Piecewise({{x, Less(x, y)}, {y * y, Less(y, a)}}, nullptr) +
           Piecewise({{x, Less(a, y)}}, &a),
       point},

      // The kinds a stored figure may hold, over reals of integral value: 1/2 is no integer
      // division.
      {"stored arithmetic",
       SymScalar(new BinarySumRValue(
           SymScalar(new DivideRValue(SymScalar(ZQReal(1.0)), SymScalar(ZQReal(2.0)))),
           SymScalar(new DifferenceRValue(
               SymScalar(new BinaryProductRValue(x, SymScalar(ZQReal(-3.0)))), sin(y))))),
       point},
  };
  CompileAndCompare(checks, "", Row());
}

TEST_P(LanguageConsumerTest, ANearZeroSelectionRunsWhereTheTextRuns) {
  const SymScalar one = SymScalar(1);
  const SymScalar nearZero = SymScalar(new IfZeroRValue(x - x * one, y, a, false)) + x;
  if (!Row().selectsNearZero) {
    // The systems' texts show the general value.
    EXPECT_EQ(MakeCase(Row(), nearZero, "f0", point).text,
              MakeCase(Row(), a + x, "f0", point).text);
    return;
  }
  CompileAndCompare({{"near zero", nearZero, point}}, "", Row());
}

// a*i for i = 1..10 is 55 a.
TEST_P(LanguageConsumerTest, SumsTakeTheValuesGiven) {
  const SymScalar i = Var(L"i", 0.0);
  const SymScalar s = Sum(a * i, i, 1, 10);
  CCodeGenerator generator;
  const CEString text = generator.WriteExpressionText(L"f", s);
  EXPECT_EQ(text, generator.Definitions().text + L"F__f0Sum(a)");
  CompileAndCompare({{"sum", s, point, 1e-12, true, 110.0}}, "", Row());
}

TEST_P(LanguageConsumerTest, HelpersComputeIntegralsDerivativesAndUserFunctions) {
  const SymScalar i = Var(L"i", 0.0), j = Var(L"j", 0.0), s = Var(L"s", 0.0);
  const SymScalar zero = SymScalar(0), one = SymScalar(1);
  const SymFunction g = UserFunction(L"g");
  const SymFunction dg(new SymDerivativeFunction(g));
  const SymScalar cube = Var(L"x", 0.0);
  const SymFunction c(
      new SymGenericFunction(ZQName(std::wstring(L"c")),
                             SymFunction(new SymFunctionBody(cube * cube * cube, cube)), true));
  const SymFunction dc(new SymDerivativeFunction(c));
  const std::vector<Checked> checks = {
      {"integral", Integral(s * s, s, zero, one), point, 1e-12, true, 1.0 / 3.0},
      {"reversed integral", Integral(s * s, s, one, zero), point, 1e-12, true, -1.0 / 3.0},
      {"equal limits", Integral(s * s, s, one, one), point, 0.0, true, 0.0},
      {"integral in the variables", Integral(sin(s * x) + a, s, y, a), point, 1e-6},
      {"derivative", Apply(dc, SymScalar(2)), point, 1e-6, true, 12.0},
      {"user function", Apply(g, x) * Apply(g, y) + Apply(dg, a), point, 1e-6},
      {"sum in a sum", Sum(i * Sum(j * a + x, j, 1, 3), i, 1, 4), point},
      {"helper in an intermediate variable", IV(L"t2", Sum(a * i, i, 1, 4)) * x, point},
  };
  // The algebra systems call user functions by the name the user's session defines them by.
  std::vector<Checked> kept;
  for (const Checked& check : checks)
    if (Row().definesUserFunctions ||
        !check.expression.ContainsType(CodeOf(NodeKind::FunctionApplication)))
      kept.push_back(check);
  CompileAndCompare(kept, "", Row());
}

// A value given for an outer variable (ValueAt, an integral's variable) reaches inside a sum in
// the engine as in the compiled code.
TEST_F(CConsumerTest, AValueGivenForAnOuterVariableReachesInsideASum) {
  const SymScalar i = Var(L"i", 0.0), s = Var(L"s", 0.0);
  EXPECT_DOUBLE_EQ(Sum(a * i, i, 1, 10).ValueAt(a, ZQReal(3.0)).value, 165.0);
  CompileAndCompare(
      {{"integral of a sum", Integral(Sum(s * i, i, 1, 3), s, SymScalar(0), a), point, 1e-6}});
}

TEST_P(LanguageConsumerTest, ConstantsAreExactAndTheTargetsOwn) {
  const SymScalar big = Var(L"x", 1e12);
  const std::vector<CaseVariable> far{{"x", &big, 1e12}};
  const SymScalar infinite = SymScalar(ZQReal(ZQReal::PlusInfinity));
  const std::vector<CaseVariable> beyond{{"x", &x, 3.0}, {"y", &y, 0.75}, {"a", &a, 2.0}};
  const std::vector<Checked> checks = {
      {"two thirds", pow(big, SymScalar(new RVRational(2, 3))), far, 3e-15},
      {"infinite branch", Piecewise({{infinite, Less(x, a)}}, &y), point, 0.0, true, HUGE_VAL},
      // Valued where the infinite branch is not taken, though the variables' own values take it.
      {"unused infinite branch", Piecewise({{infinite, Less(x, a)}}, &y), beyond, 0.0, true, 0.75},
      {"no branch holds", Piecewise({{x, Less(a, x)}}, nullptr), point, 0.0, true, NAN},
  };
  CompileAndCompare(checks, "", Row());
}

// The main road's exact angle at A of the triangle with sides a, b, c = 4, 5, 6.
TEST_P(LanguageRowTest, TheExactAngleCompilesToTheFiguresAngle) {
  const ConsumerRow& row = Row();
  const SymScalar a = Var(L"a", 4.0), b = Var(L"b", 5.0), c = Var(L"c", 6.0);
  const std::vector<CaseVariable> sides{{"a", &a, 4.0}, {"b", &b, 5.0}, {"c", &c, 6.0}};
  const SymScalar cosine = (b * b + c * c - a * a) / (SymScalar(2) * b * c);
  const SymScalar angle = acos(cosine);
  const double figure = std::acos((25.0 + 36.0 - 16.0) / (2.0 * 5.0 * 6.0));
  EXPECT_DOUBLE_EQ(figure, 0.72273424781341566);
  // Through the holder's text operation, as the clipboard takes it.
  const SymExpression held(angle);
  ConsumerCase plain;
  plain.function = "A";
  plain.text = Narrow(HolderText(row, *held.Object(), L"A"));
  plain.parameters = {"a", "b", "c"};
  plain.arguments = {4.0, 5.0, 6.0};
  // The holder's text with an intermediate variable: a whole function named C, or the anonymous
  // function of an algebra system, entered as "proc" in Maxima and valued as it stands in
  // Mathematica.
  const SymExpression heldThrough(acos(IV(L"t1", cosine)));
  ConsumerCase through;
  through.text = Narrow(HolderText(row, *heldThrough.Object(), L"C"));
  through.function = "C";
  for (const std::string function : {"C", "proc"}) {
    if (ParameterNames(row, through.text, function).empty()) continue;
    through.wholeFunction = true;
    through.function = function;
    through.parameters = ParameterNames(row, through.text, function);
    break;
  }
  if (!through.wholeFunction) through.parameters = {"a", "b", "c"};
  for (const std::string& name : through.parameters)
    through.arguments.push_back(name == "a" ? 4.0 : name == "b" ? 5.0 : 6.0);
  ASSERT_EQ(through.arguments.size(), 3u) << through.text;
  std::vector<ConsumerCase> cases = {plain, MakeCase(row, acos(IV(L"t1", cosine)), "B", sides),
                                     through};
  ASSERT_TRUE(cases[1].wholeFunction);
  const ConsumerResult result = RunConsumer(row, cases);
  ASSERT_TRUE(result.ok) << result.log << "\n" << result.source;
  EXPECT_EQ(result.log.find("warning"), std::string::npos) << result.log;
  for (const double value : result.values) {
    EXPECT_NEAR(value, 0.72273424781341566, 1e-15) << result.source;
    EXPECT_NEAR(value, EngineValue(angle, sides), 1e-15);
  }
}

// The arctangent on the axes and at the origin, and the sign of 0, which the program takes as 1.
TEST_P(LanguageRowTest, ArctangentOnTheAxesAndSignOfZeroAreTheProgramsValues) {
  const ConsumerRow& row = Row();
  const SymScalar x = Var(L"x", 0.0), y = Var(L"y", 0.0);
  const double pi = std::acos(-1.0);
  const struct {
    double x, y, angle;
  } points[] = {{1, 0, 0}, {0, 1, pi / 2}, {-1, 0, pi}, {0, -1, -pi / 2}, {0, 0, 0}};
  std::vector<ConsumerCase> cases;
  std::vector<double> expected;
  for (const auto& p : points) {
    const std::vector<CaseVariable> at{{"x", &x, p.x}, {"y", &y, p.y}};
    const std::string n = std::to_string(cases.size());
    cases.push_back(MakeCase(row, atan2(y, x), "angle" + n, at));
    expected.push_back(p.angle);
    EXPECT_DOUBLE_EQ(EngineValue(atan2(y, x), at), p.angle) << p.x << ", " << p.y;
    cases.push_back(MakeCase(row, signum(x), "sign" + n, at));
    expected.push_back(p.x < 0 ? -1.0 : 1.0);
    EXPECT_EQ(EngineValue(signum(x), at), expected.back());
  }
  const ConsumerResult result = RunConsumer(row, cases);
  ASSERT_TRUE(result.ok) << result.log << "\n" << result.source;
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_DOUBLE_EQ(result.values[i], expected[i]) << cases[i].function << ": " << cases[i].text;
}

// Seeded random trees over x, y and a with every construct the C target writes helpers or
// special forms for.
class RandomTrees {
 public:
  // Without user functions when the row's texts call them by name only.
  RandomTrees(unsigned seed, const std::vector<SymScalar>& variables, bool userFunctions = true)
      : random_(seed), variables_(variables), s_(Var(L"s", 0.0)), userFunctions_(userFunctions) {}

  // A tree with a user function of its own name, so that the cases share one program.
  SymScalar NextTree(int depth) {
    function_ = UserFunction(L"g" + std::to_wstring(names_++));
    return Tree(depth);
  }

  SymScalar Tree(int depth) {
    if (depth <= 0 || Pick(5) == 0) return Leaf();
    switch (Pick(14)) {
      case 0: return Tree(depth - 1) + Tree(depth - 1);
      case 1: return Tree(depth - 1) - Tree(depth - 1);
      case 2: return Tree(depth - 1) * Tree(depth - 1);
      // Divisors and roots kept away from zero.
      case 3: return Tree(depth - 1) / (Square(Tree(depth - 1)) + SymScalar(1));
      case 4: return sin(Tree(depth - 1));
      case 5: return cos(Tree(depth - 1));
      case 6: return atan(Tree(depth - 1));
      case 7: return sqrt(Square(Tree(depth - 1)) + SymScalar(2));
      case 8: return atan2(Tree(depth - 1), Square(Tree(depth - 1)) + SymScalar(1));
      case 9: return IV(L"r" + std::to_wstring(names_++), Tree(depth - 1));
      case 10: {
        const SymScalar other = Tree(depth - 1);
        return Piecewise({{Tree(depth - 1), Less(Tree(depth - 1), SymScalar(1))}}, &other);
      }
      case 11: {
        const SymScalar index = Var((L"i" + std::to_wstring(names_++)).c_str(), 0.0);
        return Sum(index * Tree(depth - 2), index, 1, 1 + Pick(3));
      }
      case 12: return Integral(s_ * s_ + Leaf(), s_, SymScalar(0), SymScalar(1));
      default:
        if (!userFunctions_) return cos(Tree(depth - 1)) + Leaf();
        return Apply(function_, sin(Tree(depth - 1)));
    }
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  static SymScalar Square(const SymScalar& t) { return t * t; }
  SymScalar Leaf() {
    switch (Pick(4)) {
      case 0: return SymScalar(1 + Pick(5));
      case 1: return SymScalar(new RVRational(1 + Pick(5), 2 + Pick(5)));
      default: return variables_[Pick(static_cast<int>(variables_.size()))];
    }
  }

  std::mt19937 random_;
  std::vector<SymScalar> variables_;
  SymScalar s_;
  bool userFunctions_;
  SymFunction function_ = UserFunction(L"g");
  int names_ = 0;
};

TEST_P(LanguageRowTest, EveryRandomTreeCompilesCleanlyToTheEnginesValue) {
  constexpr unsigned kSeed = 20261230;
  constexpr int kTrees = 300;
  const SymScalar x = Var(L"x", 0.8), y = Var(L"y", 1.3), a = Var(L"a", 1.7);
  const std::vector<CaseVariable> point{{"x", &x, 0.8}, {"y", &y, 1.3}, {"a", &a, 1.7}};
  RandomTrees trees(kSeed, {x, y, a}, Row().definesUserFunctions);
  std::vector<Checked> checks;
  for (int n = 0; n < kTrees; ++n) {
    const SymScalar tree = trees.NextTree(4);
    // Integrals compare within the accuracy of the generated Simpson sum.
    const bool integral = tree.ContainsType(CodeOf(NodeKind::Integral));
    checks.push_back({"tree " + std::to_string(n), tree, point, integral ? 1e-6 : 1e-12});
  }
  CompileAndCompare(checks, "seed " + std::to_string(kSeed) + ", ", Row());
}

// A consumer that is not installed fails the run; it is never skipped.
TEST(MissingConsumer, FailsTheRun) {
  ConsumerRow missing = CConsumer();
  missing.build = [](const std::string& source, const std::string& binary) {
    return std::vector<std::string>{"quirelle-no-such-compiler", "-o", binary, source};
  };
  const SymScalar x = Var(L"x", 1.0);
  const ConsumerResult result =
      RunConsumer(missing, {MakeCase(missing, x + SymScalar(1), "f0", {{"x", &x, 1.0}})});
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.log.find("quirelle-no-such-compiler is missing"), std::string::npos)
      << result.log;
}

// App-mode powers through the runtime's safePow, judged by javac and java.
TEST(JavaAppConsumer, PowersGoThroughSafePowAndGiveTheEnginesValue) {
  const SymScalar x = Var(L"x", 1.25), a = Var(L"a", 2.0);
  const std::vector<CaseVariable> at{{"x", &x, 1.25}, {"a", &a, 2.0}};
  const std::vector<Checked> checks = {
      {"power", pow(x, a) + pow(a, SymScalar(-2)), at},
      {"root", sqrt(x * a) - pow(x, SymScalar(new RVRational(2, 3))), at},
      {"nested", pow(pow(a, x) + SymScalar(1), SymScalar(new RVRational(1, 3))), at},
  };
  for (const Checked& c : checks) {
    const std::unique_ptr<CodeGenerator> app = JavaAppConsumer().make();
    EXPECT_NE(app->WriteExpressionText(L"f", c.expression).find(L"safePow("), CEString::npos)
        << c.label;
  }
  CompileAndCompare(checks, "", JavaAppConsumer());
}

// A vector whose components share an intermediate variable, as the holder writes it for an
// algebra system: the anonymous program that defines the variable and gives the list of the
// components. Each component, read from that list, is the engine's.
class AlgebraVectorTest : public ::testing::TestWithParam<const ConsumerRow*> {};

TEST_P(AlgebraVectorTest, EachComponentOfAVectorProgramIsTheEnginesValue) {
  const ConsumerRow& row = *GetParam();
  const SymScalar a = Var(L"a", 0.75), b = Var(L"b", 1.5);
  const std::vector<CaseVariable> at{{"a", &a, 0.75}, {"b", &b, 1.5}};
  const SymScalar t = IV(L"t1", a * b - sin(a));
  const struct {
    SymScalar x, y;
  } vectors[] = {
      {t * t + a, exp(t) / b},
      {SymScalar(2) * b, cos(IV(L"t2", t + b)) - t},
  };
  // One run a vector: every anonymous function is named "proc".
  for (const auto& v : vectors) {
    const std::unique_ptr<CodeGenerator> generator = CodeGenerators().Make(row.language);
    CodeIndent writer;
    ASSERT_EQ(generator->WriteProgram(CEString(), v.x, v.y, writer), 0);
    std::vector<ConsumerCase> cases;
    for (int k = 0; k < 2; ++k) {
      ConsumerCase c;
      c.text = Narrow(writer.text);
      c.component = k;
      c.function = "proc";
      c.parameters = ParameterNames(row, c.text, c.function);
      c.wholeFunction = !c.parameters.empty();
      if (!c.wholeFunction) c.parameters = {"a", "b"};
      ASSERT_EQ(c.parameters.size(), 2u) << c.text;
      for (const std::string& name : c.parameters) c.arguments.push_back(name == "a" ? 0.75 : 1.5);
      cases.push_back(c);
    }
    const ConsumerResult result = RunConsumer(row, cases);
    ASSERT_TRUE(result.ok) << result.log << "\n" << result.source;
    ASSERT_EQ(result.values.size(), 2u) << result.source;
    const double expected[] = {EngineValue(v.x, at), EngineValue(v.y, at)};
    for (int k = 0; k < 2; ++k)
      EXPECT_TRUE(Agree(result.values[k], expected[k], 1e-12))
          << row.target << ", component " << k << ": printed " << result.values[k] << ", expected "
          << expected[k] << "\n"
          << writer.text;
  }
}

const ConsumerRow* const kAlgebraRows[] = {&MaximaConsumer(), &MathematicaConsumer()};
INSTANTIATE_TEST_SUITE_P(Systems, AlgebraVectorTest, ::testing::ValuesIn(kAlgebraRows), RowName);

const ConsumerRow* const kRows[] = {&CConsumer(),          &CppConsumer(),
                                    &CSharpConsumer(),     &JavaConsumer(),
                                    &JavaScriptConsumer(), &JavaScriptNoMathConsumer(),
                                    &LuaConsumer(),        &MatlabConsumer(),
                                    &MaximaConsumer(),     &MathematicaConsumer()};
INSTANTIATE_TEST_SUITE_P(Languages, LanguageConsumerTest, ::testing::ValuesIn(kRows), RowName);
INSTANTIATE_TEST_SUITE_P(Languages, LanguageRowTest, ::testing::ValuesIn(kRows), RowName);

}  // namespace c_consumer_test
