// Tests of visibility conditions: binding them in the variable engine, showing and hiding.
#include "geometry/symbolic/ControlledVisibilityVertex.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/nodes/NodeMakers.h"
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

// An unbound condition that an update left settled is not re-evaluated: a twin whose engine
// keeps the literal bookkeeping re-evaluates every time, and both hold the same bits after
// every step. The steps write the condition in each way a caller can.
TEST(ControlledVisibilityVertex, ASettledConditionHoldsWhatARefreshWouldStore) {
  enum class Step {
    kUpdate,
    kWriteValue,
    kTakeCondition,
    kNewConstant,
    kNewVariable,
    kWriteShared
  };
  const struct {
    const char* name;
    // Set as the condition, or none for a part that never had one (its condition is 0).
    SymScalar (*condition)(SymScalar& shared);
  } cases[] = {
      {"no condition", nullptr},
      {"the integer 1", [](SymScalar&) { return SymScalar(1); }},
      {"a real 0", [](SymScalar&) { return MakeRealNode(ZQReal(0.0)); }},
      {"pi", [](SymScalar&) { return Pi(); }},
      {"a constant the test holds too",
       [](SymScalar& shared) {
         shared = MakeRealNode(ZQReal(0.5));
         return shared;
       }},
      {"a sum of numbers", [](SymScalar&) { return SymScalar(2) + SymScalar(3) * Pi(); }},
  };
  const Step steps[] = {Step::kUpdate,      Step::kUpdate,      Step::kWriteValue,
                        Step::kUpdate,      Step::kUpdate,      Step::kTakeCondition,
                        Step::kUpdate,      Step::kWriteShared, Step::kUpdate,
                        Step::kNewConstant, Step::kUpdate,      Step::kUpdate,
                        Step::kWriteValue,  Step::kUpdate,      Step::kNewVariable,
                        Step::kUpdate,      Step::kNewConstant, Step::kUpdate};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    figure_engine settling, literal;
    literal.set_literal_bookkeeping(true);
    ControlledVisibilityVertex kept, plain;
    SymScalar kept_shared, plain_shared;
    if (c.condition) {
      kept.SetVisibilityCondition(c.condition(kept_shared));
      plain.SetVisibilityCondition(c.condition(plain_shared));
    }
    kept.BindCondition(settling);
    plain.BindCondition(literal);
    int at = 0;
    for (const Step step : steps) {
      SCOPED_TRACE("step " + std::to_string(at++));
      for (auto [part, engine, shared] : {std::tuple{&kept, &settling, &kept_shared},
                                          std::tuple{&plain, &literal, &plain_shared}}) {
        switch (step) {
          case Step::kUpdate: part->UpdateConditionValue(*engine); break;
          case Step::kWriteValue: part->SetConditionValue(ZQReal(5.0)); break;
          case Step::kTakeCondition: part->Condition().SetCachedValue(ZQReal(-2.0)); break;
          case Step::kNewConstant: part->SetVisibilityCondition(MakeRealNode(ZQReal(0.0))); break;
          case Step::kNewVariable: part->SetVisibilityCondition(Var(L"q", 3) - Var(L"q", 3)); break;
          case Step::kWriteShared:
            if (shared->Node()) shared->SetValue(ZQReal(7.0));
            break;
        }
      }
      const ZQReal a = kept.ConditionValue(), b = plain.ConditionValue();
      ASSERT_EQ(a.kind, b.kind);
      ASSERT_EQ(std::bit_cast<std::uint64_t>(a.value), std::bit_cast<std::uint64_t>(b.value))
          << a.value << " " << b.value;
      ASSERT_EQ(kept.IsConditionMet(), plain.IsConditionMet());
    }
  }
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
