// Tests of the variable engine: binding expressions, solving variables through the graph,
// fixed variables, the rules step and the assignment of fixed variables.
#include "geometry/solver/VariableEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymGenericFunction.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "geometry/solver/VariableAssignmentHandler.h"
#include "geometry/solver/construction.h"
#include "geometry/solver/gexpression.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gvariable.h"

namespace {

SymScalar variable(const wchar_t* name, double value) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

double value_of(const SymScalar& v) {
  return dynamic_cast<const RVVariable*>(v.Node())->OwnValue().value;
}

std::int32_t count_kind(const VariableEngine& engine, std::int32_t kind) {
  std::int32_t n = 0;
  engine.objects().for_each([&](gobject& o) { n += o.kind() == kind ? 1 : 0; });
  return n;
}

// One engine; expressions are bound and given the value the figure imposes on them.
class VariableGraph : public ::testing::Test {
 protected:
  RefCountPtr<gexpression> bind(const SymScalar& expression, double imposed) {
    RefCountPtr<gexpression> e;
    EXPECT_TRUE(engine.add_expression(expression, e));
    if (e) e->set_numeric(ZQReal(imposed));
    return e;
  }

  VariableEngine engine;
};

TEST_F(VariableGraph, BindingMakesOneVertexPerExpressionAndVariableAndNoneForAConstant) {
  const SymScalar a = variable(L"a", 2);
  const SymScalar b = variable(L"b", 2);
  RefCountPtr<gexpression> e;
  EXPECT_FALSE(engine.add_expression(SymScalar(3) + SymScalar(ZQReal(0.5)), e));
  EXPECT_EQ(engine.objects().count(), 0);
  ASSERT_TRUE(engine.add_expression(a + b, e));
  EXPECT_EQ(count_kind(engine, gk_expression), 1);
  EXPECT_EQ(count_kind(engine, gk_variable), 2);
  EXPECT_EQ(engine.objects().count(), 5);
  // A variable met again keeps its one vertex.
  ASSERT_TRUE(engine.add_expression(a * b, e));
  EXPECT_EQ(count_kind(engine, gk_variable), 2);
  EXPECT_EQ(engine.find_variable_vertex(a)->scalar().Node(), a.Node());
  SymScalar found;
  EXPECT_TRUE(engine.find_variable_by_text(L"b", found));
  EXPECT_EQ(found.Node(), b.Node());
  EXPECT_FALSE(engine.find_variable_by_text(L"c", found));
}

// The vertex shares the user's node: a number of the user's, 0 and -0 too, is never replaced,
// bound in an expression nothing imposes a value on, solved and read back.
// A requeued vertex ends the list, the others keeping their order; one already last stays, and
// one the engine does not hold is refused and leaves the list alone.
TEST_F(VariableGraph, ARequeuedVertexEndsTheListAndAStrangerIsRefused) {
  RefCountPtr<gexpression> first = bind(variable(L"a", 1) + variable(L"b", 2), 3);
  RefCountPtr<gexpression> second = bind(variable(L"c", 1) * variable(L"d", 2), 2);
  const auto order = [&] {
    std::vector<const gobject*> out;
    engine.objects().for_each([&](gobject& o) { out.push_back(&o); });
    return out;
  };
  std::vector<const gobject*> before = order();
  ASSERT_GE(before.size(), 3U);
  ASSERT_NE(before.back(), first.Get());
  const std::int32_t held = first->ReferenceCount();
  EXPECT_TRUE(engine.requeue(first.Get()));
  std::vector<const gobject*> expected;
  for (const gobject* o : before)
    if (o != first.Get()) expected.push_back(o);
  expected.push_back(first.Get());
  EXPECT_EQ(order(), expected);
  EXPECT_EQ(first->ReferenceCount(), held) << "the list still holds it once";
  EXPECT_TRUE(engine.requeue(first.Get())) << "already last";
  EXPECT_EQ(order(), expected);
  RefCountPtr<gexpression> stranger(new gexpression(variable(L"e", 1)));
  EXPECT_FALSE(engine.requeue(stranger.Get()));
  EXPECT_FALSE(engine.requeue(nullptr));
  EXPECT_EQ(order(), expected);
  EXPECT_EQ(stranger->ReferenceCount(), 1);
}

TEST_F(VariableGraph, ANewVariableKeepsItsOwnNumberOrTakesAnEqualVariables) {
  for (double number : {0.0, -0.0, 0.05, -2.5, 1.0}) {
    VariableEngine alone;
    const SymScalar c = variable(L"c", number);
    RefCountPtr<gvariable> v;
    alone.variable_for(c, v);
    alone.variable_for(c, v);
    EXPECT_EQ(count_kind(alone, gk_variable), 1);
    RefCountPtr<gexpression> e;
    ASSERT_TRUE(alone.add_expression(SymScalar(3) * c, e));
    EXPECT_EQ(alone.solve(), constraint_engine::solved);
    EXPECT_EQ(value_of(c), number);
    EXPECT_EQ(std::signbit(value_of(c)), std::signbit(number)) << number;
    EXPECT_EQ(c.Value().value, number);
  }

  const SymScalar d = variable(L"d", 5);
  RefCountPtr<gvariable> v;
  engine.variable_for(d, v);
  // Another node of the same name starts where the known one is.
  const SymScalar d_again = variable(L"d", 0);
  engine.variable_for(d_again, v);
  EXPECT_EQ(value_of(d_again), 5.0);
}

struct SolveCase {
  const char* what;
  double start;
  // The expression in x, and the value imposed on it.
  SymScalar (*make)(const SymScalar& x);
  double imposed;
  double want;
  double tolerance;
};

const SolveCase kSolveCases[] = {
    {"x alone = 4 (linear)", 1, [](const SymScalar& x) { return x; }, 4, 4, 0},
    {"2x + 1 = 7 (linear)", 1, [](const SymScalar& x) { return SymScalar(2) * x + SymScalar(1); },
     7, 3, 1e-12},
    {"x / 4 - 3 = -1 (linear)", 10,
     [](const SymScalar& x) { return x / SymScalar(4) - SymScalar(3); }, -1, 8, 1e-12},
    {"x^2 = 2 from 1 (bisection)", 1, [](const SymScalar& x) { return x * x; }, 2, std::sqrt(2.0),
     1e-3},
    // From 0 the search starts at 1: x^2 is flat at 0, 1/x undefined there.
    {"x^2 = 4 from 0 (bisection)", 0, [](const SymScalar& x) { return x * x; }, 4, 2, 1e-3},
    {"1 / x = 4 from -0 (bisection)", -0.0, [](const SymScalar& x) { return SymScalar(1) / x; }, 4,
     0.25, 1e-3},
    {"x^3 + x = 10 from 1 (bisection)", 1, [](const SymScalar& x) { return x * x * x + x; }, 10, 2,
     1e-3},
    {"exp(x) = 1000 from 0.5, far from the start (bisection)", 0.5,
     [](const SymScalar& x) { return exp(x); }, 1000, std::log(1000.0), 1e-3},
    // A small variable and a small value: the search's tolerances follow their sizes.
    {"2.7168 x^3 = 1.6335e-8 from 0.0013996 (bisection)", 0.0013996,
     [](const SymScalar& x) { return SymScalar(ZQReal(2.7168)) * x * x * x; }, 1.6335e-8,
     std::cbrt(1.6335e-8 / 2.7168), 1e-7},
    {"0.001 sinh(x / 0.001) = 9.43e-4 from 0.0007 (bisection)", 0.0007,
     [](const SymScalar& x) {
       return SymScalar(ZQReal(0.001)) * sinh(x / SymScalar(ZQReal(0.001)));
     },
     9.43e-4, 0.001 * std::asinh(0.943), 1e-7},
};

// Expressions of one shape at sizes from 1e-3 to 1e3, solved from starts up to 40% off the
// root: the root comes back to a fixed share of its size, judged against the root the case was
// made from.
TEST(VariableSolving, RootsAreFoundToTheSameShareOfTheirSizeAtEverySize) {
  std::mt19937 random(8080);
  std::uniform_real_distribution<double> share(0.5, 2), off(0.6, 1.4);
  struct Shape {
    const char* what;
    SymScalar (*make)(const SymScalar& x, double size);
    double (*at)(double x, double size);
  };
  const Shape shapes[] = {
      {"k x^3", [](const SymScalar& x, double) { return SymScalar(ZQReal(2.5)) * x * x * x; },
       [](double x, double) { return 2.5 * x * x * x; }},
      {"s sinh(x / s)",
       [](const SymScalar& x, double size) {
         return SymScalar(ZQReal(size)) * sinh(x / SymScalar(ZQReal(size)));
       },
       [](double x, double size) { return size * std::sinh(x / size); }},
      {"x^3 + s^2 x",
       [](const SymScalar& x, double size) {
         return x * x * x + SymScalar(ZQReal(size * size)) * x;
       },
       [](double x, double size) { return x * x * x + size * size * x; }},
  };
  for (double size : {1e-3, 1e-2, 1e-1, 1.0, 1e1, 1e2, 1e3})
    for (const Shape& shape : shapes)
      for (int i = 0; i < 4; ++i) {
        const double root = size * share(random);
        const double start = root * off(random);
        VariableEngine engine;
        const SymScalar x = variable(L"x", start);
        RefCountPtr<gexpression> e;
        ASSERT_TRUE(engine.add_expression(shape.make(x, size), e)) << shape.what;
        e->set_numeric(ZQReal(shape.at(root, size)));
        EXPECT_EQ(engine.solve(), constraint_engine::solved) << shape.what;
        EXPECT_LT(std::fabs(value_of(x) - root) / root, 1e-4)
            << shape.what << ", size " << size << ", from " << start << " to " << root;
      }
}

TEST(VariableSolving, AVariableIsSolvedFromTheValueImposedOnItsExpression) {
  for (const SolveCase& c : kSolveCases) {
    VariableEngine engine;
    const SymScalar x = variable(L"x", c.start);
    RefCountPtr<gexpression> e;
    ASSERT_TRUE(engine.add_expression(c.make(x), e)) << c.what;
    e->set_numeric(ZQReal(c.imposed));
    EXPECT_EQ(engine.solve(), constraint_engine::solved) << c.what;
    EXPECT_NEAR(value_of(x), c.want, c.tolerance) << c.what;
    // The expression's tree follows its variable.
    EXPECT_NEAR(e->scalar().Value().value, c.imposed, c.tolerance * 1000) << c.what;
  }
}

TEST_F(VariableGraph, AVariableWithoutASolutionKeepsItsValue) {
  const SymScalar x = variable(L"x", 3);
  bind(x * x, -1);
  EXPECT_EQ(engine.solve(), constraint_engine::solved);
  EXPECT_EQ(value_of(x), 3.0);
}

// a + b held at 5 with a = 2 and b = 2 and nothing else: the planner places one variable from
// the sum and leaves the other where the user put it.
TEST_F(VariableGraph, ASumHeldAtAValueKeepsOneUserValueAndSolvesTheOther) {
  const SymScalar a = variable(L"a", 2);
  const SymScalar b = variable(L"b", 2);
  bind(a + b, 5);
  EXPECT_EQ(engine.solve(), constraint_engine::solved);
  EXPECT_EQ(value_of(a) + value_of(b), 5.0);
  EXPECT_TRUE(value_of(a) == 2.0 || value_of(b) == 2.0);
}

// The rules step on the same sum: it solves for b (the first linear dependency of the sum's
// edges, the newest first) and fixes a, which keeps the value 2 instead of an assigned one, so
// b becomes 3.
TEST_F(VariableGraph, TheRulesStepFixesAVariableAtTheValueItHas) {
  const SymScalar a = variable(L"a", 2);
  const SymScalar b = variable(L"b", 2);
  bind(a + b, 5);
  engine.set_holds(true);
  engine.reset_plan(true);
  gvariable* va = engine.find_variable_vertex(a);
  gvariable* vb = engine.find_variable_vertex(b);
  engine.apply_rules();
  EXPECT_TRUE(va->is_fixed());
  EXPECT_FALSE(vb->is_fixed());
  ASSERT_EQ(engine.changed_variables().count(), 1);
  EXPECT_EQ(engine.assignment_handler(), nullptr);
  variable_array fixed;
  VariableEngine::collect_variables(engine.changed_variables(), fixed);
  engine.apply_assignment(fixed);
  EXPECT_EQ(value_of(a), 2.0);

  std::unique_ptr<construction> step;
  ASSERT_TRUE(vb->choose_construction(step, true));
  step->compute();
  EXPECT_EQ(value_of(a), 2.0);
  EXPECT_EQ(value_of(b), 3.0);
}

// Released, a held expression gives way only when at most one loose variable waits for it.
TEST_F(VariableGraph, AHeldExpressionCanBeReleasedOnceItsVariablesAreBoundElsewhere) {
  const SymScalar a = variable(L"a", 2);
  const SymScalar b = variable(L"b", 2);
  const SymScalar c = variable(L"c", 2);
  auto sum = bind(a + b, 5);
  engine.set_holds(true);
  engine.reset_plan(true);
  EXPECT_EQ(sum->hold_release_test(), -1);
  EXPECT_TRUE(sum->is_held());
  bind(a * c, 4);
  bind(b * c, 4);
  engine.set_holds(true);
  engine.reset_plan(true);
  EXPECT_EQ(sum->hold_release_test(), 2);
  EXPECT_TRUE(sum->is_held());
  EXPECT_EQ(sum->constraint_count(), 4);
}

TEST_F(VariableGraph, AFixedVariableIsNeverChanged) {
  const SymScalar a = variable(L"a", 2);
  SymScalar b = variable(L"b", 2);
  dynamic_cast<RVVariable*>(b.Node())->SetFixed(true);
  bind(a + b, 5);
  gvariable* vb = engine.find_variable_vertex(b);
  ASSERT_NE(vb, nullptr);
  EXPECT_TRUE(vb->is_fixed());
  vb->set_numeric(ZQReal(9));
  EXPECT_EQ(value_of(b), 2.0);
  EXPECT_EQ(engine.solve(), constraint_engine::solved);
  EXPECT_EQ(value_of(b), 2.0);
  EXPECT_EQ(value_of(a), 3.0);

  // Its only expression cannot move it either: the expression gives way.
  VariableEngine alone;
  RefCountPtr<gexpression> e;
  ASSERT_TRUE(alone.add_expression(SymScalar(2) * b, e));
  e->set_numeric(ZQReal(10));
  EXPECT_EQ(alone.solve(), constraint_engine::solved);
  EXPECT_EQ(value_of(b), 2.0);
}

TEST_F(VariableGraph, ARowOfSumsSolvesEachExpressionForItsOwnVariable) {
  // a + b = 5, b + c = 9, c + d = 20 with every variable at 1: whichever variables keep their
  // values, every held sum must hold afterwards.
  const SymScalar a = variable(L"a", 1);
  const SymScalar b = variable(L"b", 1);
  const SymScalar c = variable(L"c", 1);
  const SymScalar d = variable(L"d", 1);
  bind(a + b, 5);
  bind(b + c, 9);
  bind(c + d, 20);
  EXPECT_EQ(engine.solve(), constraint_engine::solved);
  EXPECT_NEAR(value_of(a) + value_of(b), 5, 1e-12);
  EXPECT_NEAR(value_of(b) + value_of(c), 9, 1e-12);
  EXPECT_NEAR(value_of(c) + value_of(d), 20, 1e-12);
}

TEST_F(VariableGraph, TheRulesStepSolvesForTheFirstLinearVariableAndFixesTheOthers) {
  const SymScalar a = variable(L"a", 2);
  const SymScalar b = variable(L"b", 2);
  const SymScalar c = variable(L"c", 2);
  bind(a * b + c, 5);
  engine.set_holds(true);
  engine.reset_plan(true);
  engine.apply_rules();
  // c is the only linear one; a and b are fixed and reported, with their values kept.
  EXPECT_TRUE(engine.find_variable_vertex(a)->is_fixed());
  EXPECT_TRUE(engine.find_variable_vertex(b)->is_fixed());
  EXPECT_FALSE(engine.find_variable_vertex(c)->is_fixed());
  EXPECT_EQ(engine.changed_variables().count(), 2);
  EXPECT_EQ(value_of(a), 2.0);
  EXPECT_EQ(value_of(b), 2.0);

  // Without a linear variable one loose variable is solved and the other fixed.
  VariableEngine other;
  const SymScalar p = variable(L"p", 2);
  const SymScalar q = variable(L"q", 2);
  RefCountPtr<gexpression> e;
  ASSERT_TRUE(other.add_expression(p * q, e));
  other.set_holds(true);
  other.reset_plan(true);
  other.apply_rules();
  EXPECT_NE(other.find_variable_vertex(p)->is_fixed(), other.find_variable_vertex(q)->is_fixed());
  EXPECT_EQ(other.changed_variables().count(), 1);
}

// Among open expressions of equal count the rules step takes the first in list order: after
// a requeue sends one to the end, and after one more is added at the front, the choice follows
// the list, by the expression index as by a walk of the whole graph.
TEST(VariableRules, AmongEqualExpressionsTheFirstInListOrderIsTaken) {
  for (const bool indexed : {true, false}) {
    SCOPED_TRACE(indexed ? "indexed" : "walked");
    VariableEngine engine;
    engine.set_indexes_expressions(indexed);
    std::vector<SymScalar> sums;
    std::vector<RefCountPtr<gexpression>> vertices;
    for (const wchar_t* name : {L"p", L"q", L"r", L"s"}) {
      const SymScalar x = variable(name, 1), y = variable((std::wstring(name) + L"2").c_str(), 1);
      sums.push_back(x + y);
      vertices.emplace_back();
      ASSERT_TRUE(engine.add_expression(sums.back(), vertices.back()));
    }
    // Each pick fixes the first loose variable of the chosen sum's other end; the other end
    // tells which sum it was.
    const auto chosen = [&] {
      engine.set_holds(true);
      engine.reset_plan(true);
      engine.apply_rules();
      const gobject* fixed = engine.changed_variables().back();
      for (std::size_t i = 0; i < sums.size(); ++i) {
        OrderedSymScalarList found;
        sums[i].CollectVariables(found);
        SymScalarListIterator walk(found);
        for (SymScalar* v = walk.First(); v; v = walk.Next())
          if (engine.find_variable_vertex(*v) == fixed) {
            static_cast<gvariable*>(engine.find_variable_vertex(*v))->set_fixed(false);
            return i;
          }
      }
      return sums.size();
    };
    EXPECT_EQ(chosen(), 0u);
    ASSERT_TRUE(engine.requeue(vertices[0].Get()));
    EXPECT_EQ(chosen(), 1u);
    ASSERT_TRUE(engine.requeue(vertices[2].Get()));
    ASSERT_TRUE(engine.requeue(vertices[1].Get()));
    EXPECT_EQ(chosen(), 3u);
    // Requeued again the last stays last; the one before the last goes behind it.
    ASSERT_TRUE(engine.requeue(vertices[1].Get()));
    ASSERT_TRUE(engine.requeue(vertices[3].Get()));
    EXPECT_EQ(chosen(), 0u);
    ASSERT_TRUE(engine.requeue(vertices[1].Get()));
    ASSERT_TRUE(engine.requeue(vertices[0].Get()));
    ASSERT_TRUE(engine.requeue(vertices[2].Get()));
    EXPECT_EQ(chosen(), 3u);
    const SymScalar t = variable(L"t", 1), u = variable(L"u", 1);
    sums.push_back(t + u);
    vertices.emplace_back();
    ASSERT_TRUE(engine.add_expression(sums.back(), vertices.back(), true));
    EXPECT_EQ(chosen(), 4u);
  }
}

TEST(VariableAssignment, TheTestHandlerNumbersTheEntriesInOrder) {
  variable_array values;
  values.resize(3);
  const SymScalar vars[] = {variable(L"u", 7), variable(L"v", 7), variable(L"w", 7)};
  for (std::int32_t i = 0; i < 3; ++i) values.set_variable(i, vars[i]);
  TestVariableAssignmentHandler().assign(values);
  for (std::int32_t i = 0; i < 3; ++i) EXPECT_EQ(value_of(vars[i]), i + 1.0);
}

TEST_F(VariableGraph, AnAssignmentGivesValuesAndFixedFlagsAndTellsWhetherAFlagChanged) {
  const SymScalar a = variable(L"a", 2);
  const SymScalar b = variable(L"b", 2);
  auto e = bind(a + b, 4);
  variable_array values;
  values.resize(2);
  values.set_variable(0, a);
  values.set_variable(1, b);
  // Handed a fixed variable's new value, the vertex takes it: the assignment unfixes first.
  engine.find_variable_vertex(a)->set_fixed(true);
  values.set_value(0, ZQReal(7));
  values.set_flag(0, 1);
  values.set_value(1, ZQReal(8));
  EXPECT_FALSE(engine.apply_assignment(values));
  EXPECT_EQ(value_of(a), 7.0);
  EXPECT_EQ(value_of(b), 8.0);
  EXPECT_EQ(e->scalar().Value().value, 15.0);
  values.set_flag(1, 1);
  EXPECT_TRUE(engine.apply_assignment(values));
  EXPECT_TRUE(engine.find_variable_vertex(b)->is_fixed());
}

TEST(VariableEngineFunctions, AFunctionOfAKnownNameTakesTheNewDefinition) {
  VariableEngine engine;
  const SymScalar x = variable(L"x", 1);
  const auto named = [&](const SymScalar& body) {
    return SymFunction(new SymGenericFunction(ZQName(CEString(L"f")),
                                              SymFunction(new SymFunctionBody(body, x)), true));
  };
  function_array in;
  in.resize(1);
  const SymFunction first = named(x * x);
  in.set_value(0, first);
  engine.define_functions(in);
  in.set_value(0, named(x * x * x));
  engine.define_functions(in);
  function_array out;
  engine.functions_to_array(out);
  ASSERT_EQ(out.count(), 1);
  // The registered instance stays, so every application of f follows the new definition.
  EXPECT_TRUE(out.value_at(0).SameBody(first));
  EXPECT_EQ(out.value_at(0)->Evaluate(ZQReal(2)).value, 8.0);
}

// f(x) = x^2 + 1 typed as an equation defines f; an argument that is not a variable, a body
// holding the application itself, or a relation other than an equation define nothing.
TEST(VariableEngineFunctions, AnEquationOfAnApplicationDefinesTheFunction) {
  VariableEngine engine;
  const SymScalar x = variable(L"x", 1);
  const SymFunction f(new SymGenericFunction(ZQName(CEString(L"f")), SymFunction(), false));
  const SymScalar fx(new FunctionApplication(f, x));
  const auto equation = [](const SymScalar& left, const SymScalar& right) {
    return SymScalar(new EqualRValue(left, right, false, false));
  };
  EXPECT_FALSE(engine.define_function_from_equation(
      equation(SymScalar(new FunctionApplication(f, x + SymScalar(1))), x)));
  EXPECT_FALSE(engine.define_function_from_equation(equation(fx, fx + x)));
  EXPECT_FALSE(engine.define_function_from_equation(fx - x));
  ASSERT_TRUE(engine.define_function_from_equation(equation(fx, x * x + SymScalar(1))));
  EXPECT_EQ(f->Evaluate(ZQReal(3)).value, 10.0);
  function_array out;
  engine.functions_to_array(out);
  ASSERT_EQ(out.count(), 1);
  EXPECT_EQ(out.value_at(0)->Evaluate(ZQReal(-2)).value, 5.0);
}

TEST(VariableAssignment, OnlyAVariableNeitherLockedNorBoundIsAssignable) {
  SymScalar free = variable(L"u", 1);
  SymScalar locked = variable(L"v", 1);
  SymScalar bound = variable(L"w", 1);
  dynamic_cast<RVVariable*>(locked.Node())->SetLocked(true);
  bound.Node()->BindValue(SymScalar(3));
  variable_array values;
  values.resize(4);
  values.set_variable(0, free);
  values.set_variable(1, locked);
  values.set_variable(2, bound);
  values.set_variable(3, SymScalar(5));
  const bool want[] = {true, false, false, false};
  for (std::int32_t i = 0; i < 4; ++i) EXPECT_EQ(values.is_assignable(i), want[i]) << i;
  EXPECT_FALSE(values.is_assignable(4));
}

TEST(VariableEngineLifetime, ClearingKeepsTheOldObjectsAliveAndEmptiesTheMaps) {
  auto engine = std::make_unique<VariableEngine>();
  const SymScalar a = variable(L"a", 2);
  RefCountPtr<gexpression> e;
  ASSERT_TRUE(engine->add_expression(a + SymScalar(1), e));
  engine->variables().Add(a);
  gobject* v = engine->find_variable_vertex(a);
  ASSERT_NE(v, nullptr);
  const RefCountPtr<gobject> held(v);
  engine->clear();
  EXPECT_EQ(engine->objects().count(), 0);
  EXPECT_EQ(engine->variables().Count(), 0);
  EXPECT_EQ(engine->find_variable_vertex(a), nullptr);
  engine.reset();
  // The handle outlives the engine; the vertex still reads its value.
  EXPECT_EQ(static_cast<gvariable*>(held.Get())->scalar().Value().value, 2.0);
  EXPECT_EQ(e->incident_edges() ? e->incident_edges()->count() : 0, 0);
}

}  // namespace
