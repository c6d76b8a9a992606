// Tests of the C family's program writers: the ODE system function, judged by gcc with an RK4
// driver, the list of a system's equations and the exported function of one variable.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/ListRValue.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymDerivativeFunction.h"
#include "engine/nodes/SymFunction.h"
#include "engine/nodes/SymGenericFunction.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/ZQName.h"
#include "export/CCodeGenerator.h"
#include "export/tests/consumers/ConsumerRow.h"
#include "export/tests/support/ProgramRunner.h"

namespace c_programs_test {

// Builds symbolic expressions and ODE systems, prints them through CCodeGenerator and judges the C
// text, either by comparing strings or by compiling it with gcc and comparing numbers. The helpers
// nest: a function is applied to a variable, its derivative is set equal to a right-hand side, and
// the equations are gathered in a list node that prints as ODEFunction. The fixture's time
// variable and two functions are shared by the equations of a system. The pendulum test sends its
// text on to a driver program, whose printed lines are parsed and held against the engine's own
// evaluation.
SymScalar Var(const wchar_t* name, double value = 1.0) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

// The generator writes such a node as a local of the function: declared with 0, assigned its
// definition, then used by name.
SymScalar IV(const wchar_t* name, const SymScalar& definition) {
  return SymScalar(new RVIntermediateVariable(name, definition));
}

// The body is the identity on a placeholder x. It never shows in the expected texts, because
// inside a system an application such as y1(t) prints as the state ODEX[1].
SymFunction Function(const wchar_t* name) {
  const SymScalar x = Var(L"x");
  return SymFunction(new SymGenericFunction(ZQName(std::wstring(name)),
                                            SymFunction(new SymFunctionBody(x, x)), true));
}

SymScalar Apply(const SymFunction& f, const SymScalar& argument) {
  return SymScalar(new FunctionApplication(f, argument));
}

// dy/dt = right.
SymScalar Equation(const SymFunction& y, const SymScalar& t, const SymScalar& right) {
  // The left side is y'(t): the derivative wraps the same function object that the right-hand
  // sides apply, which ties an equation to its state.
  const SymFunction derivative(new SymDerivativeFunction(y));
  return SymScalar(new EqualRValue(Apply(derivative, t), right, false, false));
}

// The order of the items matters: equations take their ODEX and ODEY indices in list order, and
// items that are no equations take none.
SymScalar System(const std::vector<SymScalar>& items) {
  SymScalarList list;
  for (const SymScalar& item : items) list.Append(item);
  return SymScalar(new ODEListRValue(list));
}

// The generator lives for one call, so nothing it gathers while printing one system can reach the
// next text.
CEString ODEText(const SymScalar& system) {
  CCodeGenerator generator;
  return system.Node()->PrintWith(generator);
}

// gtest builds a new fixture for each test, so these nodes are shared within a test but not
// between tests.
class ODEFunctionTest : public ::testing::Test {
 protected:
  SymScalar t = Var(L"t");
  SymFunction y0 = Function(L"y0");
  SymFunction y1 = Function(L"y1");
};

// The system is y0' = y1, y1' = -y0, so the indices must cross: ODEY0 reads ODEX[1] and ODEY1
// reads ODEX[0]. Both derivatives are computed into locals before the first write to ODEY.
TEST_F(ODEFunctionTest, TheSystemReadsTheStatesAndWritesTheDerivatives) {
  const SymScalar system = System({Equation(y0, t, Apply(y1, t)), Equation(y1, t, -Apply(y0, t))});
  CCodeGenerator generator;
  // A variable named like the array element lets the generator itself spell the negated state. The
  // test thus fixes where the term stands, not how a minus sign is written.
  const SymScalar state(ZQName(new StringName(L"ODEX[0]")), ZQReal(0.0), false);
  const CEString minusState = (-state).Node()->PrintWith(generator);
  EXPECT_EQ(ODEText(system),
            L"void ODEFunction (double t,double* ODEX,double* ODEY)\n{\n"
            L"    double ODEY0 = 0;\n    double ODEY1 = 0;\n"
            L"    ODEY0=ODEX[1];\n    ODEY1=" +
                minusState + L";\n    ODEY[0] = ODEY0;\n    ODEY[1] = ODEY1;\n}\n");
}

// The time's name is the variable the derivative is applied to, so the third case has s in the
// head. Without an equation there is nothing to take it from, and the head says t.
TEST_F(ODEFunctionTest, OnlyTheEquationsWrittenAreCountedAndTheTimeAlwaysHasAName) {
  // The value 2.5 matters: a is neither state nor time, so the function has to declare it with its
  // current value, "double a = 2.5;".
  const SymScalar a = Var(L"a", 2.5);
  const struct {
    const char* label;
    SymScalar system;
    std::vector<const wchar_t*> parts;
  } cases[] = {
      // An item that is not an equation uses up no index: the copy reads the derivative it
      // names.
      {"first item no equation",
       System({a * a, Equation(y0, t, a * Apply(y0, t))}),
       {L"double ODEY0 = 0;", L"ODEY0=(a*ODEX[0]);", L"ODEY[0] = ODEY0;", L"double a = 2.5;"}},
      {"no equation",
       System({a}),
       {L"void ODEFunction (double t,double* ODEX,double* ODEY)\n{\n", L"\n}\n"}},
      {"time of its own name",
       System({Equation(y0, Var(L"s"), Apply(y0, Var(L"s")))}),
       {L"(double s,", L"ODEY0=ODEX[0];"}},
  };
  for (const auto& c : cases) {
    const CEString text = ODEText(c.system);
    // Each part is searched from the start of the text, so the order of the parts is not checked.
    for (const wchar_t* part : c.parts)
      EXPECT_NE(text.find(part), CEString::npos) << c.label << ": " << Narrow(part) << "\n"
                                                 << Narrow(text);
    // No case holds more than one equation. In the first the equation is the second item, so
    // counting items instead of equations would print ODEY1.
    EXPECT_EQ(text.find(L"ODEY1"), CEString::npos) << c.label << "\n" << Narrow(text);
  }
}

TEST_F(ODEFunctionTest, TheListOfEquationsKeepsThoseThatApplyAFunctionToAVariable) {
  const SymScalar first = Equation(y0, t, Apply(y1, t));
  // Here the derivative is applied to the number 2, not to a variable, so this equation must drop
  // out of the list just as the bare t does.
  const SymScalar onNumber = Equation(y1, SymScalar(2), t);
  const SymScalar second = Equation(y1, t, t);
  const SymScalar list =
      CodeGenerator::ODEListToScalarList(*System({first, t, onNumber, second}).Node());
  // The static_cast below does no check of its own, so a wrong node type has to end the test here.
  ASSERT_EQ(list.Node()->TypeCode(), CodeOf(NodeKind::List));
  const SymScalarList& items = static_cast<const ListRValue&>(*list.Node()).Operands();
  ASSERT_EQ(items.Count(), 2);
  // Node addresses are compared: the list must hold the very equations passed in, not equal
  // copies.
  EXPECT_EQ(items.ItemAt(0).Node(), first.Node());
  EXPECT_EQ(items.ItemAt(1).Node(), second.Node());
}

// theta'' = -(g/l) sin theta as the system theta' = omega, omega' = -(g/l) sin theta.
SymScalar PendulumRight(int k, const SymScalar& theta, const SymScalar& omega) {
  // The constants travel as values of the variables, both into the C text and into the engine's
  // evaluation. At theta = 0.3 the second derivative is -(9.81 / 2) * sin(0.3), about -1.4495.
  const SymScalar g = Var(L"g", 9.81), l = Var(L"l", 2.0);
  return k == 0 ? omega : -(g / l) * sin(theta);
}

TEST_F(ODEFunctionTest, ThePendulumCompiledWithGccMatchesTheEnginesRungeKutta) {
  const SymScalar system = System({Equation(y0, t, PendulumRight(0, Apply(y0, t), Apply(y1, t))),
                                   Equation(y1, t, PendulumRight(1, Apply(y0, t), Apply(y1, t)))});
  const std::string function = Narrow(ODEText(system));
  // The engine's right-hand sides over plain state variables.
  const SymScalar p = Var(L"p"), q = Var(L"q");
  // Both sides of the comparison come from PendulumRight, here with plain variables in place of
  // the applied functions, so a change to the equations reaches both.
  const SymScalar right[2] = {PendulumRight(0, p, q), PendulumRight(1, p, q)};
  const auto derivative = [&](int k, double theta, double omega) {
    return EngineValue(right[k], {{"p", &p, theta}, {"q", &q, omega}});
  };
  // The driver's main repeats these states, and also the step count and step size below, as
  // literals. A change must be made in both places or the runs no longer match.
  const double states[3][2] = {{0.3, 0.0}, {-1.2, 0.7}, {2.9, -3.1}};
  constexpr int kSteps = 100;
  constexpr double kStep = 0.01;
  std::ostringstream program;
  // The system's text brings no includes, so math.h must stand ahead of it for sin. It precedes
  // Step because C99 wants a function declared before its call. Printing with %.17g keeps enough
  // digits to read back the same double.
  program << "#include <math.h>\n#include <stdio.h>\n\n"
          << function << R"(
static void Step(double t, double h, double* x)
{
    double k1[2], k2[2], k3[2], k4[2], m[2];
    int i;
    ODEFunction(t, x, k1);
    for (i = 0; i < 2; ++i) m[i] = x[i] + h / 2 * k1[i];
    ODEFunction(t + h / 2, m, k2);
    for (i = 0; i < 2; ++i) m[i] = x[i] + h / 2 * k2[i];
    ODEFunction(t + h / 2, m, k3);
    for (i = 0; i < 2; ++i) m[i] = x[i] + h * k3[i];
    ODEFunction(t + h, m, k4);
    for (i = 0; i < 2; ++i) x[i] += h / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
}

int main(void)
{
    const double states[3][2] = {{0.3, 0.0}, {-1.2, 0.7}, {2.9, -3.1}};
    double x[2], d[2];
    int s, n;
    for (s = 0; s < 3; ++s) {
        x[0] = states[s][0];
        x[1] = states[s][1];
        ODEFunction(0, x, d);
        printf("%.17g\n%.17g\n", d[0], d[1]);
    }
    x[0] = 0.3;
    x[1] = 0.0;
    for (n = 0; n < 100; ++n) Step(n * 0.01, 0.01, x);
    printf("%.17g\n%.17g\n", x[0], x[1]);
    return 0;
}
)";
  const std::string folder = MakeWorkFolder();
  WriteTextFile(folder + "/ode.c", program.str());
  // The library -lm follows the source file because a linker may resolve symbols in the order of
  // its arguments.
  const ProgramRun built = RunProgram(
      {"gcc", "-std=c99", "-O2", "-Wall", "-o", folder + "/ode", folder + "/ode.c", "-lm"});
  const ProgramRun ran = RunProgram({folder + "/ode"});
  // The folder goes before the first assertion, since a failing ASSERT returns from the test at
  // once and would leave it behind.
  RemoveFolder(folder);
  ASSERT_EQ(built.status, 0) << built.output << "\n" << program.str();
  EXPECT_EQ(built.output.find("warning"), std::string::npos) << built.output;
  ASSERT_EQ(ran.status, 0) << ran.output;
  std::vector<double> printed;
  std::istringstream lines(ran.output);
  for (std::string line; std::getline(lines, line);) printed.push_back(std::stod(line));
  // Three states with two derivatives each and the two final values make 8 lines. The indices
  // below reach 7, so a short output must stop the test.
  ASSERT_EQ(printed.size(), 8u) << ran.output;
  for (int s = 0; s < 3; ++s)
    for (int k = 0; k < 2; ++k)
      EXPECT_NEAR(printed[2 * s + k], derivative(k, states[s][0], states[s][1]), 1e-14)
          << "state " << s << ", derivative " << k << "\n"
          << function;
  // The same RK4 over the engine's own evaluation.
  double x[2] = {0.3, 0.0};
  const auto f = [&](const double* at, double* d) {
    d[0] = derivative(0, at[0], at[1]);
    d[1] = derivative(1, at[0], at[1]);
  };
  // This loop has to repeat the driver's Step stage by stage. The time is left out, as the
  // pendulum's right-hand sides do not use it, and x changes only after all four slopes are known.
  for (int n = 0; n < kSteps; ++n) {
    double k1[2], k2[2], k3[2], k4[2], m[2];
    f(x, k1);
    for (int i = 0; i < 2; ++i) m[i] = x[i] + kStep / 2 * k1[i];
    f(m, k2);
    for (int i = 0; i < 2; ++i) m[i] = x[i] + kStep / 2 * k2[i];
    f(m, k3);
    for (int i = 0; i < 2; ++i) m[i] = x[i] + kStep * k3[i];
    f(m, k4);
    for (int i = 0; i < 2; ++i) x[i] += kStep / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
  }
  // The bound is wider than the 1e-14 above because rounding differences can build up over 100
  // steps of four evaluations each.
  EXPECT_NEAR(printed[6], x[0], 1e-9);
  EXPECT_NEAR(printed[7], x[1], 1e-9);
}

TEST(CVariableFunction, OnlyTheLocalsThatDependOnTheVariableAreWritten) {
  const SymScalar x = Var(L"x"), a = Var(L"a");
  // u = a*a is free of x while w = u*x is not, so the expected function declares w alone.
  const SymScalar outer = IV(L"u", a * a);
  const SymScalar inner = IV(L"w", outer * x);
  CCodeGenerator generator;
  // The parameter indentation is the one the enclosing layout set.
  CodeIndent enclosing;
  // The text written here is thrown away. The call is made for the layout it leaves in the
  // generator, so it must come first and on the same generator.
  generator.WriteScalar(L"s", x, enclosing);
  CodeIndent writer;
  EXPECT_EQ(generator.WriteVariableFunction(L"F", inner + outer, x, writer), 0);
  const CEString product = (outer * x).Node()->PrintWith(generator);
  const CEString sum = (inner + outer).Node()->PrintWith(generator);
  EXPECT_EQ(writer.text, L"double F(\n     double x )\n{\n    double w = 0;\n    w=" + product +
                             L";\n    return " + sum + L";\n}\n");
  // A value that is its own variable is returned as the parameter.
  CodeIndent same;
  // The generator has just written F, yet G must show no trace of its local w.
  generator.WriteVariableFunction(L"G", x, x, same);
  EXPECT_EQ(same.text, L"double G(\n     double x )\n{\n    return x;\n}\n");
}

}  // namespace c_programs_test
