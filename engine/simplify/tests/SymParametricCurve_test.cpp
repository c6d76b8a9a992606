// Tests of the symbolic parametric curve value and its private name generator.
#include "engine/simplify/SymParametricCurve.h"

#include <gtest/gtest.h>

#include "engine/core/ZQName.h"
#include "engine/nodes/RValue.h"

namespace {

TEST(SymParametricCurve, SharesTheCoordinateNodesAndIsBoundToNothing) {
  const SymScalar t(L"t", ZQReal(0.5), false);
  const SymScalar x = t;
  const SymScalar y(7);
  const SymParametricCurve curve(x, y, t);
  EXPECT_EQ(curve.x.Node(), t.Node());
  EXPECT_EQ(curve.parameter.Node(), t.Node());
  EXPECT_EQ(curve.y.Node(), y.Node());
  EXPECT_EQ(curve.Owner(), nullptr);
  EXPECT_EQ(curve.names.name_space(), nullptr);
}

TEST(SymParametricCurve, CurvesHandOutTheSameNamesDifferingOnlyInTheCounter) {
  const SymScalar t(L"t", ZQReal(0), false);
  SymParametricCurve first(t, t, t), second(t, t, t);
  EXPECT_EQ(first.names.NewName().ToString(), L"___0");
  EXPECT_EQ(first.names.NewName().ToString(), L"___1");
  EXPECT_EQ(second.names.NewName().ToString(), L"___0");
  EXPECT_EQ(first.names.Candidate().ToString(), L"___2");
}

}  // namespace
