// Tests of interpolation applications: the table in the linear text, values and derivative.
#include "engine/nodes/InterpolationFunction.h"

#include <gtest/gtest.h>

#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/nodes/SymInterpolateFunction.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"

namespace InterpolationFunction_test {

namespace {

SymFunction Table(std::initializer_list<double> values) {
  SymScalarList items;
  for (double v : values) items.Append(SymScalar(ZQReal(v)));
  return SymFunction(new SymInterpolateFunction(items));
}

SymScalar Interpolated(const SymFunction& table, const SymScalar& argument) {
  return SymScalar(new InterpolationFunction(table, argument));
}

TEST(InterpolationFunction, PrintsItsTableBeforeTheArgument) {
  const SymScalar x = algebra_test::V(L"x", 1.5);
  const SymScalar node = Interpolated(Table({0, 0, 1, 2, 2, 5}), x);
  EXPECT_EQ(node.Node()->TypeCode(), 72);
  EXPECT_EQ(node.AsString(15), L"interpolate({0.0,0.0,1,2,2,5},x)");
  // The other targets call it by its name.
  EXPECT_EQ(node.Node()->PrintMathematica(0), L"interpolate[x]");
  EXPECT_EQ(node.Node()->PrintC(), L"interpolate(x)");
  const MathMLContentOptions options;
  const CEString mathML = node.ToMathMLContent(options);
  EXPECT_EQ(mathML.rfind(L"<apply><fn><ci>interpolate</ci></fn>", 0), 0u) << mathML;
  EXPECT_NE(mathML.find(x.ToMathMLContent(options) + L"</apply>"), CEString::npos) << mathML;
}

TEST(InterpolationFunction, ValuesAndDerivativeFollowTheTable) {
  const SymScalar x = algebra_test::V(L"x");
  const SymScalar node = Interpolated(Table({0, 0, 1, 2, 2, 5}), x);
  EXPECT_NEAR(node.ValueAt(x, ZQReal(0.5)).value, 1.0, 1e-12);
  EXPECT_NEAR(node.ValueAt(x, ZQReal(1.5)).value, 3.5, 1e-12);
  EXPECT_TRUE(node.ValueAt(x, ZQReal(2.5)).IsIndeterminate());
  // The derivative table at (1,2): the circle through (0,0), (1,2), (2,5).
  const SymScalar d = node.Node()->Derivative(x);
  const double dx = 1, dy1 = 2, dy2 = 3;
  const double r1 = dx * dx + dy1 * dy1, r2 = dx * dx + dy2 * dy2;
  EXPECT_NEAR(d.ValueAt(x, ZQReal(1.0)).value, (dy1 * r2 + dy2 * r1) / (dx * r2 + dx * r1), 1e-12);
  EXPECT_NEAR(d.ValueAt(x, ZQReal(0.0)).value, 2.0, 1e-12);
}

TEST(InterpolationFunction, OrderedByTableAndStreamed) {
  const SymScalar x = algebra_test::V(L"x");
  const CanonicalComparison order;
  EXPECT_EQ(order.compare(*Interpolated(Table({0, 0, 1, 1}), x).Node(),
                          *Interpolated(Table({0, 0, 1, 3}), x).Node()),
            CompareResult::Before);
  EXPECT_EQ(order.compare(*Interpolated(Table({0, 0, 1, 1}), x).Node(),
                          *Interpolated(Table({0, 0, 1, 1}), x).Node()),
            CompareResult::Equal);
  const SymScalar at = algebra_test::V(L"x", 1.5);
  const SymScalar node = Interpolated(Table({0, 0, 1, 2, 2, 5}), at);
  SymScalar read;
  ASSERT_TRUE(variable_test::ReadBack(variable_test::StreamBytes(node), read));
  EXPECT_EQ(read.Node()->TypeCode(), 72);
  EXPECT_EQ(read.AsString(15), node.AsString(15));
  EXPECT_NEAR(read.Value().value, 3.5, 1e-12);
}

}  // namespace

}  // namespace InterpolationFunction_test
