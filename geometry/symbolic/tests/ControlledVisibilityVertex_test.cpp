// Tests of visibility conditions: binding them in the variable engine, showing and hiding.
#include "geometry/symbolic/ControlledVisibilityVertex.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/symbolic/tests/support/TestVariable.h"

namespace {

using symbolic_test::Var;

struct ShownCase {
  ZQReal value;
  bool shown;
};

const ShownCase kShown[] = {{ZQReal(0.0), false},
                            {ZQReal(1.0), true},
                            {ZQReal(-0.5), true},
                            {ZQReal(ZQReal::Indeterminate), true},
                            {ZQReal(ZQReal::PlusInfinity), true}};

TEST(ControlledVisibilityVertex, ConditionValueDecides) {
  ControlledVisibilityVertex part;
  part.SetConditionValue(ZQReal(0.0));
  EXPECT_TRUE(part.IsConditionMet()) << "no condition: shown whatever the scalar holds";
  part.SetVisibilityCondition(Var(L"a", 1));
  for (const auto& c : kShown) {
    part.SetConditionValue(c.value);
    EXPECT_EQ(part.IsConditionMet(), c.shown) << c.value.kind << " " << c.value.value;
  }
  part.SetConditionValue(ZQReal(0.0));
  part.ClearVisibilityCondition();
  EXPECT_TRUE(part.IsConditionMet());
  EXPECT_EQ(part.Condition().AsString(15), L"a");
}

TEST(ControlledVisibilityVertex, ConstantConditionIsNeverBound) {
  figure_engine engine;
  ControlledVisibilityVertex part;
  part.SetVisibilityCondition(SymScalar(0));
  part.SetConditionValue(ZQReal(1.0));
  part.BindCondition(engine);
  EXPECT_FALSE(part.HasBinding());
  EXPECT_EQ(engine.variables().objects().count(), 0);
  // Without a binding the condition's own value is read again.
  part.UpdateConditionValue(engine);
  EXPECT_FALSE(part.IsConditionMet());
}

TEST(ControlledVisibilityVertex, BoundConditionStartsShown) {
  figure_engine engine;
  ControlledVisibilityVertex part;
  part.SetVisibilityCondition(Var(L"a", 1) - Var(L"b", 1));
  part.SetConditionValue(ZQReal(0.0));
  part.BindCondition(engine);
  ASSERT_TRUE(part.HasBinding());
  EXPECT_EQ(VariableEngine::numeric_value(*part.Binding()).value, 1.0);
  part.UpdateConditionValue(engine);
  EXPECT_EQ(part.Condition().Value().value, 1.0);
  EXPECT_TRUE(part.IsConditionMet());
}

TEST(ControlledVisibilityVertex, RequeuedBindingComesLast) {
  figure_engine engine;
  ControlledVisibilityVertex first;
  ControlledVisibilityVertex second;
  first.SetVisibilityCondition(Var(L"a", 2));
  second.SetVisibilityCondition(Var(L"b", 3) * SymScalar(2));
  first.BindCondition(engine);
  second.BindCondition(engine);
  ASSERT_TRUE(second.HasBinding());
  gob_list& objects = engine.variables().objects();
  const int count = objects.count();
  ASSERT_NE(objects.index_of(second.Binding()), count - 1);
  second.RequeueBinding(engine);
  EXPECT_EQ(objects.count(), count);
  EXPECT_EQ(objects.index_of(second.Binding()), count - 1);
  EXPECT_TRUE(engine.variables().is_dirty());
}

TEST(ControlledVisibilityVertex, AnalyseSingleVariable) {
  SymScalarList values;
  ControlledVisibilityVertex two;
  two.SetVisibilityCondition(Var(L"a", 1) * Var(L"b", 1));
  two.AnalyseSingleVariable(values);
  EXPECT_EQ(values.Count(), 0);

  // 4·a reaches 1 at a = 1/4.
  ControlledVisibilityVertex one;
  one.SetVisibilityCondition(SymScalar(4) * Var(L"a", 0.9));
  one.AnalyseSingleVariable(values);
  ASSERT_EQ(values.Count(), 1);
  const SymScalar found = values.ItemAt(0);
  EXPECT_EQ(found.AsString(15), L"a");
  EXPECT_NEAR(found.Value().value, 0.25, 1e-3);
}

}  // namespace
