// Tests of the multivariate evaluator: values and Jacobian of expression systems at points.
#include "geometry/symbolic/SymScalarMVEvaluator.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/MVNewtonSolver.h"
#include "geometry/symbolic/tests/support/TestVariable.h"

namespace {

using symbolic_test::Var;

// Keeps the order given, which decides the rows and columns of the Jacobian the tests expect.
SymScalarList ListOf(std::initializer_list<SymScalar> items) {
  SymScalarList list;
  for (const SymScalar& s : items) list.Append(s);
  return list;
}

using Field = std::function<double(const double*)>;

// A system of expressions with the same functions written out in doubles, and its Jacobian by
// hand.
struct SystemCase {
  const char* name;
  // Takes the variables as arguments so that the expressions are built on the same ones the
  // evaluator is given.
  std::function<std::vector<SymScalar>(const SymScalar&, const SymScalar&)> build;
  std::vector<Field> values;
  // Row by row: dF0/dx, dF0/dy, dF1/dx, dF1/dy. In these functions p[0] is x and p[1] is y.
  std::vector<Field> jacobian;
};

std::vector<SystemCase> Systems() {
  using V = std::vector<SymScalar>;
  return {
      {"circle and hyperbola",
       [](const SymScalar& x, const SymScalar& y) {
         return V{x * x + y * y - SymScalar(4), x * y - SymScalar(1)};
       },
       {[](const double* p) { return p[0] * p[0] + p[1] * p[1] - 4; },
        [](const double* p) { return p[0] * p[1] - 1; }},
       {[](const double* p) { return 2 * p[0]; }, [](const double* p) { return 2 * p[1]; },
        [](const double* p) { return p[1]; }, [](const double* p) { return p[0]; }}},
      {"trigonometric and exponential",
       [](const SymScalar& x, const SymScalar& y) {
         // The second row needs the chain rule through x y, and the minus before cos(y) turns into
         // plus sin(y) in its last entry.
         return V{sin(x) * y + pow(x, SymScalar(3)), exp(x * y) - cos(y)};
       },
       {[](const double* p) { return std::sin(p[0]) * p[1] + p[0] * p[0] * p[0]; },
        [](const double* p) { return std::exp(p[0] * p[1]) - std::cos(p[1]); }},
       {[](const double* p) { return std::cos(p[0]) * p[1] + 3 * p[0] * p[0]; },
        [](const double* p) { return std::sin(p[0]); },
        [](const double* p) { return p[1] * std::exp(p[0] * p[1]); },
        [](const double* p) { return p[0] * std::exp(p[0] * p[1]) + std::sin(p[1]); }}},
  };
}

TEST(SymScalarMVEvaluator, ValuesAndJacobianAtPoints) {
  // The variables' own values, 0.3 and -0.2, match none of the points below, so an evaluation that
  // used them instead of the point would show.
  const SymScalar x = Var(L"x", 0.3), y = Var(L"y", -0.2);
  // At the origin the second system has both values and its whole Jacobian equal to zero, a case
  // where only an absolute tolerance works.
  const double points[][2] = {{0, 0}, {1.5, -0.5}, {-2, 0.75}, {0.1, 3}};
  for (const SystemCase& c : Systems()) {
    const std::vector<SymScalar> f = c.build(x, y);
    SymScalarMVEvaluator ev(ListOf({f[0], f[1]}), ListOf({x, y}));
    ASSERT_EQ(ev.Dimension(), 2) << c.name;
    for (const auto& p : points) {
      const ZQReal at[] = {ZQReal(p[0]), ZQReal(p[1])};
      ZQReal values[2], jacobian[4];
      ev.Evaluate(at, values, jacobian);
      for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(values[i].value, c.values[i](p), 1e-12) << c.name << " F" << i;
      for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(jacobian[k].value, c.jacobian[k](p), 1e-12) << c.name << " J" << k;
      // Central differences agree with the derivatives taken symbolically.
      const double h = 1e-6;
      for (int j = 0; j < 2; ++j) {
        // Both start as copies of the point and only coordinate j is shifted, so the difference
        // belongs to column j alone.
        ZQReal plus[] = {at[0], at[1]}, minus[] = {at[0], at[1]};
        plus[j] = ZQReal(p[j] + h);
        minus[j] = ZQReal(p[j] - h);
        // Evaluate writes a Jacobian on each call. The shifted ones go to `scratch`, because
        // `jacobian` is still needed for the comparison below.
        ZQReal fp[2], fm[2], scratch[4];
        ev.Evaluate(plus, fp, scratch);
        ev.Evaluate(minus, fm, scratch);
        for (int i = 0; i < 2; ++i) {
          // With h = 1e-6 the error of the formula is of order h², and rounding adds roughly 1e-16
          // / h = 1e-10, both well inside the tolerance.
          const double fd = (fp[i].value - fm[i].value) / (2 * h);
          EXPECT_NEAR(jacobian[i * 2 + j].value, fd, 1e-6 * (1 + std::abs(fd)))
              << c.name << " d" << i << "/d" << j;
        }
      }
    }
    // Evaluating leaves the expressions' own cached values as they were.
    EXPECT_DOUBLE_EQ(f[0].Value().value, c.values[0](std::array<double, 2>{0.3, -0.2}.data()));
  }
}

// Three expressions in two variables: the first two of each, the third expression unused.
TEST(SymScalarMVEvaluator, ShorterListDecidesTheSize) {
  const SymScalar x = Var(L"x", 0), y = Var(L"y", 0), z = Var(L"z", 0);
  // `z` is not among the variables, but it occurs only in the third expression, which is dropped.
  SymScalarMVEvaluator twoOfThree(ListOf({x + y, x * y, x * y * z}), ListOf({x, y}));
  EXPECT_EQ(twoOfThree.Dimension(), 2);
  EXPECT_EQ(twoOfThree.n_v, 2);
  EXPECT_EQ(twoOfThree.n_squared, 4);
  const ZQReal at[] = {ZQReal(2), ZQReal(5)};
  ZQReal values[2], jacobian[4];
  twoOfThree.Evaluate(at, values, jacobian);
  EXPECT_DOUBLE_EQ(values[0].value, 7);
  EXPECT_DOUBLE_EQ(values[1].value, 10);
  // At (2, 5) the sum has derivatives 1 and 1, and the product has y = 5 and then x = 2.
  const double want[] = {1, 1, 5, 2};
  for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(jacobian[k].value, want[k]) << k;

  // Here the variables are the longer list, and only the first counts. `v` and `j` have room for
  // one entry, so a write for y or z would run past them.
  SymScalarMVEvaluator oneOfThree(ListOf({x * x}), ListOf({x, y, z}));
  ASSERT_EQ(oneOfThree.Dimension(), 1);
  ZQReal v[1], j[1];
  const ZQReal three[] = {ZQReal(3), ZQReal(100), ZQReal(100)};
  oneOfThree.Evaluate(three, v, j);
  EXPECT_DOUBLE_EQ(v[0].value, 9);
  EXPECT_DOUBLE_EQ(j[0].value, 6);

  SymScalarMVEvaluator none(SymScalarList(), ListOf({x}));
  EXPECT_EQ(none.Dimension(), 0);
  // With dimension 0 there is nothing to read or write, so null arrays have to be accepted.
  none.Evaluate(nullptr, nullptr, nullptr);
}

// Nodes keep the constant flags of the last classification, for whatever variable that was; the
// Jacobian must not read them as dependence on its own variables.
TEST(SymScalarMVEvaluator, FlagsLeftByAnotherVariableDoNotZeroTheJacobian) {
  const SymScalar x = Var(L"x", 0), y = Var(L"y", 0), t = Var(L"t", 0);
  const SymScalar f = sin(y) * x;
  // Classifies the whole of `f` for `t`, which does not occur in it. Taken over as they stand,
  // those flags would make f constant in x and y too, and its row of the Jacobian zero.
  f.Node()->UpdateConstantFlag(t);
  SymScalarMVEvaluator ev(ListOf({f, x + y}), ListOf({x, y}));
  const ZQReal at[] = {ZQReal(2), ZQReal(0.5)};
  ZQReal values[2], jacobian[4];
  ev.Evaluate(at, values, jacobian);
  EXPECT_NEAR(jacobian[0].value, std::sin(0.5), 1e-12);
  EXPECT_NEAR(jacobian[1].value, 2 * std::cos(0.5), 1e-12);
}

// A variable of the same name but another node, as a stream or the parser makes one, is the
// evaluator's variable.
TEST(SymScalarMVEvaluator, EqualVariablesOfOtherInstancesTakeThePoint) {
  const SymScalar x = Var(L"x", 0), y = Var(L"y", 0);
  // The 7s are there to be noticed: if x2 kept its own value, the first expression would give 49 -
  // 1 = 48 instead of 9 - 1 = 8.
  const SymScalar x2 = Var(L"x", 7), y2 = Var(L"y", 7);
  SymScalarMVEvaluator ev(ListOf({x2 * x2 + y, x2 * y2}), ListOf({x, y}));
  const ZQReal at[] = {ZQReal(3), ZQReal(-1)};
  ZQReal values[2], jacobian[4];
  ev.Evaluate(at, values, jacobian);
  EXPECT_DOUBLE_EQ(values[0].value, 8);
  EXPECT_DOUBLE_EQ(values[1].value, -3);
  // At (3, -1), x² + y gives 2x = 6 and 1, and x y gives y = -1 and x = 3.
  const double want[] = {6, 1, -1, 3};
  for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(jacobian[k].value, want[k]) << k;
}

// Newton's method through the evaluator meets x² + y² = 4 and x y = 1 where x² = 2 + sqrt(3).
TEST(SymScalarMVEvaluator, DrivesNewtonSteps) {
  const SymScalar x = Var(L"x", 0), y = Var(L"y", 0);
  SymScalarMVEvaluator ev(ListOf({x * x + y * y - SymScalar(4), x * y - SymScalar(1)}),
                          ListOf({x, y}));
  // The solver is handed the address of `ev`, so the evaluator is declared first and outlives it.
  MVNewtonSolver solver(&ev);
  const ZQReal target[] = {ZQReal(0), ZQReal(0)};
  // Holds the guess on entry and the solution afterwards. The system has four real solutions, from
  // swapping x with y and changing both signs; this guess is close to the one with x > y > 0.
  ZQReal start[] = {ZQReal(2), ZQReal(0.5)};
  ASSERT_EQ(solver.Solve(target, start, 50, ZQReal(1e-12), ZQReal(1e-12)), 2);
  // Putting y = 1/x into the first equation gives t + 1/t = 4 for t = x², so t = 2 + sqrt(3) or 2
  // - sqrt(3). The larger root belongs to x, about 1.932, which leaves y about 0.518.
  const double wantX = std::sqrt(2 + std::sqrt(3.0));
  EXPECT_NEAR(start[0].value, wantX, 1e-9);
  EXPECT_NEAR(start[1].value, 1 / wantX, 1e-9);
}

}  // namespace
