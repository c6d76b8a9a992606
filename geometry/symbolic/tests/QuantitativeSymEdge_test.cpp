// Tests of the one-number value part in the variable engine: a handed-back binding is solved last.
#include "geometry/symbolic/QuantitativeSymEdge.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/FunctionDefinition.h"
#include "engine/nodes/SymGenericFunction.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/solver/gangle.h"
#include "geometry/solver/gdirection.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gincidence.h"
#include "geometry/solver/gvariable.h"
#include "geometry/solver/variable_expression_dependency.h"
#include "geometry/symbolic/SymAngle.h"
#include "geometry/symbolic/SymDirection.h"
#include "geometry/symbolic/SymDirectionBetweenPoints.h"
#include "geometry/symbolic/SymDistance.h"
#include "geometry/symbolic/tests/support/KnownEnds.h"

namespace {

using known_ends::Point;
using known_ends::Var;

// Two distances 2a and 3a that the figure holds at 6 and 12 cannot both hold. The vertex solved
// last keeps the figure's number and the other gives way to it: the last bound one, unless the
// first is handed back and so solved again after the others.
class TwoDistancesOfOneVariable : public ::testing::Test {
 protected:
  TwoDistancesOfOneVariable() : p_(Point(0, 0)), q_(Point(1, 0)), a_(Var(L"a", 1)) {
    twice_ = Make(SymScalar(2) * a_, 6);
    thrice_ = Make(SymScalar(3) * a_, 12);
  }
  RefCountPtr<SymDistance> Make(const SymScalar& value, double figure) {
    RefCountPtr<SymDistance> d(new SymDistance(p_.Get(), q_.Get(), value, true));
    d->set_c(gobject::c_known, true);
    d->BindExpression(engine_);
    EXPECT_TRUE(d->HasBinding());
    d->SetNumericValue(ZQReal(figure));
    d->ResetBinding(engine_);
    return d;
  }
  void Solve() {
    ASSERT_EQ(engine_.variables().solve(), constraint_engine::solved);
    twice_->UpdateExpressionValue(engine_);
    thrice_->UpdateExpressionValue(engine_);
  }

  figure_engine engine_;
  RefCountPtr<gpoint> p_, q_;
  SymScalar a_;
  RefCountPtr<SymDistance> twice_, thrice_;
};

TEST_F(TwoDistancesOfOneVariable, TheLastBoundKeepsItsNumber) {
  Solve();
  EXPECT_DOUBLE_EQ(known_ends::OwnValue(a_), 4);
  EXPECT_DOUBLE_EQ(thrice_->NumericValue().value, 12);
  EXPECT_DOUBLE_EQ(twice_->NumericValue().value, 8);
}

TEST_F(TwoDistancesOfOneVariable, AHandedBackBindingIsSolvedAgainAfterTheOthers) {
  gexpression* vertex = twice_->Binding();
  const int count = engine_.variables().objects().count();
  twice_->RequeueBinding(engine_);
  EXPECT_EQ(twice_->Binding(), vertex);
  EXPECT_EQ(engine_.variables().objects().count(), count);
  EXPECT_EQ(engine_.variables().objects().index_of(vertex), count - 1);
  Solve();
  EXPECT_DOUBLE_EQ(known_ends::OwnValue(a_), 3);
  EXPECT_DOUBLE_EQ(twice_->NumericValue().value, 6);
  EXPECT_DOUBLE_EQ(thrice_->NumericValue().value, 9);
}

// Handing back the binding already solved last leaves the order as it was, and the plan made
// for that order stays; any other hand-back plans again. The figure follows either way.
TEST_F(TwoDistancesOfOneVariable, HandingBackInTurnsFollowsTheLastHandedBack) {
  struct Step {
    bool twice;  // which binding the figure hands back, at the figure's number
    double figure;
    double a;
    bool same_plan;
  };
  Solve();
  const Step steps[] = {{true, 6, 3, false},  {true, 8, 4, true},   {false, 12, 4, false},
                        {false, 15, 5, true}, {false, 18, 6, true}, {true, 6, 3, false}};
  for (const Step& step : steps) {
    const construction_list* before = engine_.variables().current_plan();
    SymDistance& moved = step.twice ? *twice_ : *thrice_;
    moved.SetNumericValue(ZQReal(step.figure));
    moved.ResetBinding(engine_);
    moved.RequeueBinding(engine_);
    Solve();
    EXPECT_DOUBLE_EQ(known_ends::OwnValue(a_), step.a) << step.figure;
    EXPECT_DOUBLE_EQ(moved.NumericValue().value, step.figure);
    EXPECT_EQ(engine_.variables().current_plan() == before, step.same_plan) << step.figure;
  }
}

TEST_F(TwoDistancesOfOneVariable, APlainDistanceHasNothingToHandBack) {
  RefCountPtr<SymDistance> plain(new SymDistance(p_.Get(), q_.Get(), a_, false));
  plain->set_c(gobject::c_known, true);
  plain->BindExpression(engine_);
  EXPECT_FALSE(plain->HasBinding());
  const int before = engine_.variables().objects().index_of(thrice_->Binding());
  plain->RequeueBinding(engine_);
  EXPECT_EQ(engine_.variables().objects().index_of(thrice_->Binding()), before);
}

// Each dependency of a bound value records whether the value is linear in that variable, which
// decides the variable that the rules step solves for.
TEST(QuantitativeSymEdgeBinding, EachDependencyRecordsLinearity) {
  figure_engine engine;
  auto p = Point(0, 0);
  auto q = Point(1, 0);
  const SymScalar a = Var(L"a", 2);
  const SymScalar b = Var(L"b", 3);
  RefCountPtr<SymDistance> d(new SymDistance(p.Get(), q.Get(), a * a + SymScalar(2) * b, true));
  d->set_c(gobject::c_known, true);
  d->BindExpression(engine);
  ASSERT_TRUE(d->HasBinding());
  int edges = 0;
  d->Binding()->incident_edges()->for_each([&](gobject& o) {
    auto* dep = dynamic_cast<variable_expression_dependency*>(&o);
    ASSERT_NE(dep, nullptr);
    const auto* v = dynamic_cast<const gvariable*>(dep->first_end());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(dep->linear(), v->scalar().Node() == b.Node()) << v->scalar().AsString(15);
    ++edges;
  });
  EXPECT_EQ(edges, 2);
}

// f(x) = x^2 + 1 as a relation's value: registering makes f known to the engine.
TEST(QuantitativeSymEdgeDefinitions, AValueDefiningAFunctionRegistersIt) {
  struct Case {
    const char* what;
    bool definition;
    bool symbolic;
    bool registered;
  };
  const Case cases[] = {{"a symbolic distance defining f", true, true, true},
                        {"a plain distance", true, false, false},
                        {"a value that defines nothing", false, true, false}};
  for (const Case& c : cases) {
    figure_engine engine;
    auto p = Point(0, 0);
    auto q = Point(1, 0);
    const SymScalar x = Var(L"x", 1);
    const SymFunction f(new SymGenericFunction(ZQName(CEString(L"f")), SymFunction(), false));
    const SymScalar fx(new FunctionApplication(f, x));
    const SymScalar value =
        c.definition ? SymScalar(new FunctionDefinition(fx, x * x + SymScalar(1))) : fx;
    RefCountPtr<SymDistance> d(new SymDistance(p.Get(), q.Get(), value, c.symbolic));
    d->RegisterDefinitions(engine);
    function_array known;
    engine.variables().functions_to_array(known);
    ASSERT_EQ(known.count(), c.registered ? 1 : 0) << c.what;
    if (c.registered) {
      EXPECT_EQ(known.value_at(0)->Evaluate(ZQReal(3)).value, 10.0) << c.what;
    }
  }
}

// The value of a relation as its exact part gives it, of every kind that has one and of the
// numeric relations of those kinds (which have none): the integer 0 when there is no exact part.
TEST(QuantitativeSymEdgeValues, TheValueOfARelationIsItsExactPartsValue) {
  auto p = Point(0, 0);
  auto q = Point(3, 4);
  auto l = known_ends::Line(0, 1, 0);
  auto m = known_ends::Line(1, -1, 0);
  const SymScalar a = Var(L"a", 5);
  struct Case {
    const char* what;
    edge_ptr relation;
    double value;  // NaN: no exact part
  };
  const double none = std::nan("");
  const Case cases[] = {
      {"exact distance", edge_ptr(new SymDistance(p.Get(), q.Get(), a, true)), 5},
      {"plain exact distance", edge_ptr(new SymDistance(p.Get(), q.Get(), SymScalar(7), false)), 7},
      {"exact angle",
       edge_ptr(new SymAngle(l.Get(), m.Get(), AngleValue(SymScalar(ZQReal(0.5)), 0))), 0.5},
      {"exact direction",
       edge_ptr(new SymDirection(l.Get(), AngleValue(SymScalar(ZQReal(0.25)), 0))), 0.25},
      {"exact direction between points",
       edge_ptr(new SymDirectionBetweenPoints(p.Get(), q.Get(), SymScalar(ZQReal(0.75)))), 0.75},
      {"numeric distance", edge_ptr(new gdistance(p.Get(), q.Get(), ZQReal(5))), none},
      {"numeric angle", edge_ptr(new gangle(l.Get(), m.Get(), ZQReal(0.5), 0, 0, 0)), none},
      {"numeric direction", edge_ptr(new gdirection(l.Get(), s_vector(1, 0), 0)), none},
      {"incidence", edge_ptr(new gincidence(p.Get(), l.Get())), none},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.relation) << c.what;
    const SymScalar got = SymEdge::ValueOfRelation(c.relation.Get());
    ASSERT_TRUE(got.Node()) << c.what;
    const auto* exact = dynamic_cast<const SymEdge*>(c.relation.Get());
    if (std::isnan(c.value)) {
      EXPECT_FALSE(exact) << c.what;
      EXPECT_TRUE(got.IsZero()) << c.what;
      continue;
    }
    ASSERT_TRUE(exact) << c.what;
    EXPECT_EQ(got.AsString(15), exact->Value().AsString(15)) << c.what;
    EXPECT_NEAR(got.Value().value, c.value, 1e-12) << c.what;
  }
  EXPECT_TRUE(SymEdge::ValueOfRelation(nullptr).IsZero());
}

}  // namespace
