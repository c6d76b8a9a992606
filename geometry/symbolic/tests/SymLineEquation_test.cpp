// Tests of the symbolic line-equation relation: rescaled coefficients, constancy and orientation.
#include "geometry/symbolic/SymLineEquation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/tests/support/KnownEnds.h"

namespace {

using known_ends::Line;
using known_ends::Var;

SymLine LineEquationTyped(const SymScalar& a, const SymScalar& b, const SymScalar& c) {
  return SymLine(a, b, c, false);
}

// 2x + y = a, typed as 2x + y - a = 0: only the constant is bound, and it is fed the first end's
// normalised constant brought back to the typed scale, so a follows the line.
TEST(SymLineEquation, TheBoundCoefficientIsFedRescaled) {
  const double root5 = std::sqrt(5.0);
  struct Case {
    double scale;  // the first end's line is (2, 1, -5) times this
    double shift;  // the line the figure moves it to has constant -shift
  };
  const Case cases[] = {{1, 5}, {1 / root5, 5}, {-3, 7.5}, {1e6, -2}, {1e-5, 0.25}};
  for (const Case& c : cases) {
    figure_engine engine;
    auto end = Line(2 * c.scale, c.scale, -5 * c.scale);
    const SymScalar a = Var(L"a", 1);
    RefCountPtr<SymLineEquation> r(new SymLineEquation(
        end.Get(), LineEquationTyped(SymScalar(2), SymScalar(1), -a), SymScalar(0), false));
    EXPECT_EQ(r->kind(), gk_line_equation);
    r->BindExpression(engine);
    ASSERT_EQ(r->ComponentBinding(0), nullptr);
    ASSERT_NE(r->ComponentBinding(2), nullptr);
    // Whatever the first end's scale and sign, the constant arrives at the typed scale.
    EXPECT_NEAR(VariableEngine::numeric_value(*r->ComponentBinding(2)).value, -5, 1e-9) << c.scale;
    // The factor brings the first end's a to the typed 2.
    ZQReal f;
    ASSERT_TRUE(r->ScaleFactor(f));
    EXPECT_NEAR(f.value * r->NumericComponent(0).value, 2, 1e-12);

    // The figure moves the line; the reset feeds the new constant and a is solved from it.
    end->value.set(s_line(2 * c.scale, c.scale, -c.shift * c.scale));
    r->ResetBinding(engine);
    EXPECT_EQ(engine.variables().solve(), constraint_engine::solved);
    EXPECT_NEAR(known_ends::OwnValue(a), c.shift, 1e-9 * (1 + std::abs(c.shift))) << c.scale;

    // The update brings the numbers into the exact line's caches and the normalised line.
    r->UpdateExpressionValue(engine);
    EXPECT_NEAR(r->Line().C().Value().value, -c.shift, 1e-9 * (1 + std::abs(c.shift)));
    const s_line own = r->as_line();
    EXPECT_NEAR(own.normal.x.value, 2 / root5, 1e-12);
    EXPECT_NEAR(own.normal.y.value, 1 / root5, 1e-12);
    EXPECT_NEAR(own.c.value, -c.shift / root5, 1e-9 * (1 + std::abs(c.shift)));
  }
}

TEST(SymLineEquation, SolvedNumbersAreNormalisedForTheRelation) {
  // Random lines at several scales: the relation's line is the unit-normal form of the numbers.
  std::mt19937 gen(24);
  std::uniform_real_distribution<double> u(-1, 1);
  for (double scale : {1e-6, 1.0, 1e6}) {
    for (int k = 0; k < 20; ++k) {
      const double a = u(gen) * scale, b = u(gen) * scale, c = u(gen) * scale;
      auto end = Line(1, 0, 0);
      SymLineEquation r(end.Get(), SymLine(), SymScalar(0), false);
      r.SetNumericComponents({ZQReal(a), ZQReal(b), ZQReal(c)});
      const double n = std::hypot(a, b);
      const s_line own = r.as_line();
      EXPECT_NEAR(own.normal.x.value, a / n, 1e-12);
      EXPECT_NEAR(own.normal.y.value, b / n, 1e-12);
      EXPECT_NEAR(own.c.value, c / n, 1e-9);
      // The exact line keeps the solved numbers unnormalised.
      EXPECT_DOUBLE_EQ(r.Line().A().Value().value, a);
      EXPECT_DOUBLE_EQ(r.Line().C().Value().value, c);
      // The relation's own line, not the first end's, is its line.
      EXPECT_EQ(end->as_line().normal.x.value, 1);
    }
  }
}

TEST(SymLineEquation, ComponentsAndConstancy) {
  auto end = Line(1, 0, 0);
  const SymScalar a = Var(L"a", 3);
  SymLineEquation r(end.Get(), LineEquationTyped(a, SymScalar(2), a), SymScalar(0), false);
  EXPECT_TRUE(r.HasConstantComponent());
  EXPECT_TRUE(r.has_constant_coefficients());
  EXPECT_TRUE(r.IsBindable());
  SymLineEquation axis(end.Get(), LineEquationTyped(SymScalar(1), SymScalar(0), SymScalar(0)),
                       SymScalar(0), true);
  EXPECT_TRUE(axis.IsFixed());
  EXPECT_FALSE(axis.has_constant_coefficients());
  EXPECT_FALSE(axis.HasConstantComponent());
  SymLineEquation variable(end.Get(), LineEquationTyped(a, a, a), SymScalar(0), false);
  EXPECT_FALSE(variable.has_constant_coefficients());

  r.SetComponent(1, SymScalar(5));
  EXPECT_EQ(r.Component(0).Node(), a.Node());
  EXPECT_EQ(r.Component(1).Value().value, 5);
  r.SetComponent(0, SymScalar(4));
  r.SetComponent(2, SymScalar(6));
  r.SetComponent(3, SymScalar(7));
  EXPECT_EQ(r.Component(0).Value().value, 4);
  EXPECT_EQ(r.Component(1).Value().value, 5);
  EXPECT_EQ(r.Component(2).Value().value, 6);
}

TEST(SymLineEquation, OrientedAlongADirection) {
  auto end = Line(1, 0, 0);
  SymLineEquation r(end.Get(), LineEquationTyped(SymScalar(1), SymScalar(-1), SymScalar(2)),
                    SymScalar(0), false);
  const SymLine along = r.OrientedLine(s_vector(1, 0));
  EXPECT_EQ(along.A().Value().value, 1);
  EXPECT_EQ(along.C().Value().value, 2);
  // Perpendicular or against the normal: the line reversed.
  for (const s_vector& d : {s_vector(-1, 0), s_vector(1, 1)}) {
    const SymLine back = r.OrientedLine(d);
    EXPECT_EQ(back.A().Value().value, -1);
    EXPECT_EQ(back.B().Value().value, 1);
    EXPECT_EQ(back.C().Value().value, -2);
  }
}

TEST(SymLineEquation, HoldsWithinComparesNormalisedLines) {
  struct Case {
    s_line first, own;
    double tolerance;
    bool holds;
  };
  const Case cases[] = {
      {s_line(2, 2, -2), s_line(1, 1, -1), 1e-8, true},
      {s_line(3, 4, 5), s_line(0.6, 0.8, 1), 1e-12, true},
      // The signs count: the reversed line is another line.
      {s_line(-1, -1, 1), s_line(1, 1, -1), 1e-8, false},
      {s_line(1, 0, -1), s_line(1, 0, -1.5), 0.4, false},
      {s_line(1, 0, -1), s_line(1, 0, -1.5), 0.5, true},
  };
  for (const Case& c : cases) {
    auto end = known_ends::Known(new gline(c.first));
    SymLineEquation r(end.Get(), SymLine(), SymScalar(0), false);
    r.set_line(c.own);
    EXPECT_EQ(r.is_satisfied(ZQReal(c.tolerance)), c.holds) << c.tolerance;
  }
}

TEST(SymLineEquation, ACopyIntoAnotherEngineIsThePlainNumericEquationOfItsOwnLine) {
  auto end = Line(1, 0, 0);
  auto other = Line(0, 1, 0);
  SymLineEquation r(end.Get(), LineEquationTyped(SymScalar(3), SymScalar(4), SymScalar(5)),
                    SymScalar(0), false);
  r.set_ends(end.Get(), other.Get());
  gob_list target;
  gobject* copy = r.clone_into(target);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(dynamic_cast<SymLineEquation*>(copy), nullptr);
  auto* plain = dynamic_cast<gline_equation*>(copy);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->first_end(), end->clone());
  EXPECT_EQ(plain->second_end(), nullptr);
  EXPECT_DOUBLE_EQ(plain->as_line().normal.x.value, 0.6);
  EXPECT_DOUBLE_EQ(plain->as_line().c.value, 1);
  r.set_ends(end.Get(), nullptr);
}

}  // namespace
