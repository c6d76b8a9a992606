// Tests of the steps that place a reflection, rotation or dilatation from its defining objects:
// the exact defining element, and the map's cells named unless they are the constants 0 and 1.
#include "geometry/symbolic/SymConstructTransformSteps.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "geometry/solver/gimage.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGReflection.h"
#include "geometry/symbolic/SymGRotation.h"
#include "support/ExactChecks.h"

namespace {

bool XStepsNamed(const SymScalar& cell) {
  const RValue* node = cell.Node();
  return node && node->TypeCode() == static_cast<std::int32_t>(NodeKind::IntermediateVariable);
}

// Every cell of both matrices is named, unless it is the exact 0 or 1.
void XStepsExpectNamedCells(const SymTransform& t) {
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 3; ++column)
      for (const SymScalar& cell : {t.Element(row, column), t.InverseElement(row, column)}) {
        if (cell.IsZero() || cell.IsOne()) continue;
        EXPECT_TRUE(XStepsNamed(cell)) << row << " " << column;
      }
}

TEST(SymConstructTransformSteps, AReflectionByAPointAndItsImageMirrorsInTheirBisector) {
  SymFigureEngine e;
  const gobject_ptr a = e.add_point_xy(SymScalar(0), SymScalar(0), false);
  const gobject_ptr b = e.add_point_xy(SymScalar(2), SymScalar(0), false);
  auto* reflection =
      new SymGReflection(e.Formula(), SymLine(SymScalar(0), SymScalar(1), SymScalar(0), false));
  const gobject_ptr held(reflection);
  SymConstructReflectionPP step(e.Formula(), reflection, a.Get(), b.Get());
  step.compute();
  // Normal B - A through the midpoint, not normalised: 2x - 2 = 0.
  const SymLine mirror = reflection->MirrorLine();
  EXPECT_TRUE(exact_checks::SameExactly(mirror.A(), SymScalar(2)));
  EXPECT_TRUE(exact_checks::SameExactly(mirror.B(), SymScalar(0)));
  EXPECT_TRUE(exact_checks::SameExactly(mirror.C(), SymScalar(-2)));
  // x -> 2 - x: the first row is (-1, 0, 2), kept exactly where it is 0 and named elsewhere.
  const SymTransform& t = reflection->Transform();
  EXPECT_NEAR(t.Element(0, 0).Value().value, -1, 1e-12);
  EXPECT_NEAR(t.Element(0, 2).Value().value, 2, 1e-12);
  EXPECT_NEAR(t.Element(1, 1).Value().value, 1, 1e-12);
  XStepsExpectNamedCells(t);
}

// A rotation about a point placed by coordinates: its centre is the point's exact value and its
// map turns the point's neighbour as the numeric rotation does.
TEST(SymConstructTransformSteps, ARotationTakesItsCentrePointsExactValue) {
  SymFigureEngine e;
  const gobject_ptr c = e.add_point_xy(SymScalar(3), SymScalar(-1), false);
  e.add_coordinate(c.Get(), SymScalar(3), SymScalar(-1));
  const gobject_ptr t = e.add_rotation(c.Get(), SymScalar(1) / SymScalar(2));
  ASSERT_TRUE(t);
  ASSERT_EQ(e.solve(false), constraint_engine::solved);
  const auto* rotation = dynamic_cast<SymGRotation*>(t.Get());
  ASSERT_NE(rotation, nullptr);
  EXPECT_TRUE(exact_checks::SameExactly(rotation->Centre().GetX(), SymScalar(3)));
  EXPECT_TRUE(exact_checks::SameExactly(rotation->Centre().GetY(), SymScalar(-1)));
  XStepsExpectNamedCells(rotation->Transform());
  const SymPoint moved =
      SymTransform::Apply(rotation->Transform(), SymPoint(SymScalar(4), SymScalar(-1)));
  EXPECT_NEAR(moved.GetX().Value().value, 3 + std::cos(0.5), 1e-12);
  EXPECT_NEAR(moved.GetY().Value().value, -1 + std::sin(0.5), 1e-12);
}

}  // namespace
