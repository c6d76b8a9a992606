// Tests of the one-number value part in the variable engine: a handed-back binding is solved last.
#include "geometry/symbolic/QuantitativeSymEdge.h"

#include <gtest/gtest.h>

#include "engine/core/SymScalarArithmetic.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/solver/figure_engine.h"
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

TEST_F(TwoDistancesOfOneVariable, APlainDistanceHasNothingToHandBack) {
  RefCountPtr<SymDistance> plain(new SymDistance(p_.Get(), q_.Get(), a_, false));
  plain->set_c(gobject::c_known, true);
  plain->BindExpression(engine_);
  EXPECT_FALSE(plain->HasBinding());
  const int before = engine_.variables().objects().index_of(thrice_->Binding());
  plain->RequeueBinding(engine_);
  EXPECT_EQ(engine_.variables().objects().index_of(thrice_->Binding()), before);
}

}  // namespace
