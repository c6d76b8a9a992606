// Tests of the symbolic distance relation: binding its value, constants and scaling.
#include "geometry/symbolic/SymDistance.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SymScalarArithmetic.h"
#include "geometry/numeric/transform.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/solver/figure_engine.h"

namespace {

class SymDistanceTest : public ::testing::Test {
 protected:
  SymDistanceTest() : a_(new gobject), b_(new gobject) {
    a_->set_c(gobject::c_known, true);
    b_->set_c(gobject::c_known, true);
  }
  RefCountPtr<SymDistance> Make(const SymScalar& value, bool symbolic) {
    return RefCountPtr<SymDistance>(new SymDistance(a_.Get(), b_.Get(), value, symbolic));
  }

  figure_engine engine_;
  RefCountPtr<gobject> a_;
  RefCountPtr<gobject> b_;
};

TEST_F(SymDistanceTest, ConstantIsNeverBound) {
  auto d = Make(SymScalar(5), true);
  d->BindExpression(engine_);
  EXPECT_FALSE(d->HasBinding());
  EXPECT_EQ(engine_.variables().objects().count(), 0);
  d->UpdateExpressionValue(engine_);
  EXPECT_EQ(d->NumericValue().value, 5);
}

TEST_F(SymDistanceTest, ExpressionIsBoundAndPushedBack) {
  const SymScalar a(std::wstring(L"a"), ZQReal(1.5), true);
  auto d = Make(SymScalar(2) * a, true);
  d->BindExpression(engine_);
  ASSERT_TRUE(d->HasBinding());
  EXPECT_EQ(VariableEngine::numeric_value(*d->Binding()).value, 3);
  // A number the engine solved comes back into the value's cache and the relation.
  d->Binding()->set_numeric(ZQReal(7.0));
  d->UpdateExpressionValue(engine_);
  EXPECT_EQ(d->NumericValue().value, 7);
  EXPECT_EQ(d->ValueRef().Value().value, 7);
}

TEST_F(SymDistanceTest, PlainDistanceIgnoresBinding) {
  const SymScalar a(std::wstring(L"a"), ZQReal(1.5), true);
  auto d = Make(a, false);
  d->BindExpression(engine_);
  EXPECT_FALSE(d->HasBinding());
  EXPECT_FALSE(d->HasNonzeroConstantValue());
}

TEST_F(SymDistanceTest, NonzeroConstants) {
  EXPECT_FALSE(Make(SymScalar(0), true)->HasNonzeroConstantValue());
  EXPECT_FALSE(Make(SymScalar(ZQReal(1e-9)), true)->HasNonzeroConstantValue());
  EXPECT_TRUE(Make(SymScalar(2), true)->HasNonzeroConstantValue());
}

TEST_F(SymDistanceTest, ScalingReachesCacheRelationAndBinding) {
  const SymScalar a(std::wstring(L"a"), ZQReal(3), true);
  auto d = Make(a, true);
  d->BindExpression(engine_);
  ASSERT_TRUE(d->HasBinding());
  const transform twice(s_vector(2, 0), s_vector(0, 2), s_vector(0, 0), s_vector(0.5, 0),
                        s_vector(0, 0.5), s_vector(0, 0));
  transform t = twice;
  t.update_derived();
  d->ScaleByTransform(t);
  EXPECT_DOUBLE_EQ(d->NumericValue().value, 6);
  EXPECT_DOUBLE_EQ(d->ValueRef().Value().value, 6);
  EXPECT_DOUBLE_EQ(VariableEngine::numeric_value(*d->Binding()).value, 6);
}

}  // namespace
