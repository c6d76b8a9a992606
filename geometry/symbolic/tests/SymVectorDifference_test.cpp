// Tests of the symbolic vector-difference relation: the difference of the ends, bound unscaled.
#include "geometry/symbolic/SymVectorDifference.h"

#include <gtest/gtest.h>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/tests/support/KnownEnds.h"

namespace {

using known_ends::Point;
using known_ends::Var;

TEST(SymVectorDifference, TheSecondEndMinusTheFirstFeedsTheBoundComponents) {
  figure_engine engine;
  auto p = Point(1, 2);
  auto q = Point(4, -2);
  const SymScalar a = Var(L"a", 1);
  RefCountPtr<SymVectorDifference> r(
      new SymVectorDifference(p.Get(), q.Get(), SymVector(SymScalar(3), a * a, false)));
  EXPECT_EQ(r->kind(), gk_vector_difference);
  EXPECT_EQ(r->NumericComponent(0).value, 3);
  EXPECT_EQ(r->NumericComponent(1).value, -4);
  EXPECT_EQ(r->NumericComponent(2).value, 3);
  r->BindExpression(engine);
  EXPECT_EQ(r->ComponentBinding(0), nullptr);
  ASSERT_NE(r->ComponentBinding(1), nullptr);
  EXPECT_EQ(VariableEngine::numeric_value(*r->ComponentBinding(1)).value, -4);

  r->ComponentBinding(1)->set_numeric(ZQReal(9));
  r->UpdateExpressionValue(engine);
  EXPECT_EQ(r->direction().x.value, 3);
  EXPECT_EQ(r->direction().y.value, 9);
  // The exact component carries the solved number too: the exact steps read it.
  EXPECT_EQ(r->Component(1).Value().value, 9);
  EXPECT_EQ(r->Component(0).Value().value, 3);
  // The relation's own difference is what it is met against.
  EXPECT_FALSE(r->is_satisfied(ZQReal(1)));
  r->TakeExpressionValue();
  EXPECT_EQ(r->direction().y.value, 9);
}

}  // namespace
