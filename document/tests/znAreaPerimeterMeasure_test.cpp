// Area and perimeter measures: exact results of circles, regular polygons and polygons given by
// symbols, compared by simplification; real-mode numbers at once; a gone shape.
#include <gtest/gtest.h>

#include <cmath>

#include "document/items/znAreaMeasure.h"
#include "document/items/znNgon.h"
#include "document/items/znPerimeterMeasure.h"
#include "document/items/znPolygon.h"
#include "document/tests/support/QuantityFigure.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"

namespace {

class AreaPerimeterTest : public QuantityFigure {
 protected:
  // A point held at the exact coordinates.
  std::shared_ptr<znPoint> At(const SymScalar& x, const SymScalar& y) {
    // The point starts at the present values of the symbols, so the coordinate constraint added
    // next already holds numerically. The constraint is what ties the point to the symbols
    // themselves and not just to their numbers.
    auto point = Point(x.Value().value, y.Value().value);
    Engine().add_coordinate(point->GetGeometry().Get(), x, y);
    return point;
  }
  // Measures the shape in mode 0 and returns the symbolic value. The figure is solved and updated
  // first, and the value is read from the result that Finished hands back.
  template <class Measure>
  SymScalar Exact(const std::shared_ptr<znItem>& shape) {
    auto measure = AddMeasure<Measure>(znItemHandle(shape), 0);
    SolveAndUpdate();
    const znResult done = Finished(*measure);
    EXPECT_EQ(done.state, znResult::kComplete);
    const SymExpression value = GetValueExpression(done.GetValue(), 0);
    // A value that holds no scalar becomes a default SymScalar, so AsScalar is not called on
    // something else.
    return value.HoldsScalar() ? value.Object()->AsScalar() : SymScalar();
  }
  // Measures the shape in mode 1, where the number is there on the first request, with no
  // SolveAndUpdate in between.
  template <class Measure>
  double Real(const std::shared_ptr<znItem>& shape) {
    auto measure = AddMeasure<Measure>(znItemHandle(shape), 1);
    const SymExpression value = GetValueExpression(measure->GetResult(0).GetValue(), 0);
    EXPECT_EQ(measure->GetResult(0).state, znResult::kComplete);
    // No area or perimeter is negative, so -1 makes the caller's comparison fail when there is no
    // scalar.
    return value.HoldsScalar() ? value.Object()->AsScalar().Value().value : -1;
  }
};

TEST_F(AreaPerimeterTest, TheCircleOfRadiusRHasAreaPiRSquaredAndPerimeterTwoPiR) {
  const SymScalar r = UserVariable(L"r", 1.5);
  // The radius is the distance given to the rim point.
  const auto centre = At(SymScalar(0), SymScalar(0)), rim = Point(1.5, 0);
  // Without this distance the rim point would have only its numeric place, and the exact results
  // could not be written in r. The rim starts 1.5 from the centre, which agrees with the present
  // value of r.
  Engine().add_distance(centre->GetGeometry().Get(), rim->GetGeometry().Get(), r);
  const auto circle = Add<znCircle>(
      Engine().add_circle(centre->GetGeometry().Get(), rim->GetGeometry().Get(), false));
  const SymScalar pi = Pi();
  const SymScalar area = Exact<znAreaMeasure>(circle);
  // SameExactly is given expressions, not numbers, so a result that merely equals 2.25 pi at r =
  // 1.5 is not what is asked for. The real-mode checks further down cover the numbers.
  EXPECT_TRUE(exact_checks::SameExactly(area, pi * r * r)) << area.AsString(6);
  const SymScalar perimeter = Exact<znPerimeterMeasure>(circle);
  EXPECT_TRUE(exact_checks::SameExactly(perimeter, SymScalar(2) * pi * r)) << perimeter.AsString(6);
  EXPECT_NEAR(Real<znAreaMeasure>(circle), M_PI * 1.5 * 1.5, 1e-12);
  EXPECT_NEAR(Real<znPerimeterMeasure>(circle), 3 * M_PI, 1e-12);
}

TEST_F(AreaPerimeterTest, TheRegularHexagonOfSideSHasPerimeterSixS) {
  const SymScalar s = UserVariable(L"s", 2);
  // A regular hexagon's side is its circumradius, the distance given to its vertex.
  const auto centre = At(SymScalar(1), SymScalar(1)), vertex = Point(3, 1);
  // The vertex at (3, 1) already lies 2 from the centre (1, 1), the present value of s, so the
  // constraint does not move it.
  Engine().add_distance(centre->GetGeometry().Get(), vertex->GetGeometry().Get(), s);
  const auto hexagon = document.AddNGon(centre, vertex, SymScalar(6));
  ASSERT_NE(hexagon, nullptr);
  const SymScalar perimeter = Exact<znPerimeterMeasure>(hexagon);
  EXPECT_TRUE(exact_checks::SameExactly(perimeter, SymScalar(6) * s)) << perimeter.AsString(6);
  // With s = 2 the perimeter is 6 * 2 = 12 and the area is 3 sqrt(3) / 2 * 2^2, about 10.39.
  EXPECT_NEAR(Real<znPerimeterMeasure>(hexagon), 12, 1e-9);
  EXPECT_NEAR(Real<znAreaMeasure>(hexagon), 1.5 * std::sqrt(3.0) * 4, 1e-9);
}

TEST_F(AreaPerimeterTest, TheRightTriangleOfLegsAAndBHasAreaABOverTwo) {
  const SymScalar a = UserVariable(L"a", 3), b = UserVariable(L"b", 4);
  // At the present values the corners are (0, 0), (3, 0) and (0, 4). The hypotenuse is 5, which
  // gives the area 6 and the perimeter 12 expected in real mode.
  const auto o = At(SymScalar(0), SymScalar(0)), p = At(a, SymScalar(0)), q = At(SymScalar(0), b);
  const auto triangle =
      document.LoadPolygon({o->GetGeometry(), p->GetGeometry(), q->GetGeometry()}, {});
  ASSERT_NE(triangle, nullptr);
  const SymScalar area = Exact<znAreaMeasure>(triangle);
  // The signs of coordinates given by symbols are unknown: the area is the absolute value.
  EXPECT_TRUE(exact_checks::SameExactly(area, abs((a * b) / SymScalar(2)))) << area.AsString(6);
  EXPECT_NEAR(Real<znAreaMeasure>(triangle), 6, 1e-12);
  EXPECT_NEAR(Real<znPerimeterMeasure>(triangle), 12, 1e-12);
}

TEST_F(AreaPerimeterTest, RealModeNumbersFollowTheShapeAndAGoneShapeGivesZero) {
  // A table of regular polygons: n 2 r sin(pi / n) and n r^2 sin(2 pi / n) / 2.
  for (const int n : {3, 4, 5, 8}) {
    for (const double r : {0.01, 1.0, 37.5}) {
      // The vertex lies r to the right of the centre, so r is the circumradius in both formulas.
      // For n = 4 and r = 1 they give a perimeter of about 5.657 and an area of 2.
      const auto centre = Fixed(-2, 5), vertex = Fixed(-2 + r, 5);
      const auto ngon = document.AddNGon(centre, vertex, SymScalar(n));
      ASSERT_NE(ngon, nullptr);
      // The tolerance grows with the size of the shape, r for a length and r^2 for an area. A
      // fixed one would be too loose at r = 0.01 or needlessly tight at r = 37.5.
      EXPECT_NEAR(Real<znPerimeterMeasure>(ngon), n * 2 * r * std::sin(M_PI / n), 1e-9 * r);
      EXPECT_NEAR(Real<znAreaMeasure>(ngon), n * r * r * std::sin(2 * M_PI / n) / 2, 1e-9 * r * r);
    }
  }
  // A point stands in for the shape because it is removed before any result is asked for; only the
  // loss of the handle's target matters here.
  auto shape = Point(0, 0);
  auto measure = AddMeasure<znAreaMeasure>(znItemHandle(shape), 1);
  EXPECT_FALSE(measure->CanConvertToConstraint());
  EXPECT_EQ(measure->GetResultMode(), 1);
  EXPECT_EQ(measure->GetDisplayCategory(), 4);
  document.itemSet->Remove(shape);
  // The local pointer has to go too, or it would keep the item alive and the measure's handle
  // would still find it.
  shape.reset();
  const SymExpression value = GetValueExpression(measure->GetResult(0).GetValue(), 0);
  ASSERT_TRUE(value.HoldsScalar());
  EXPECT_EQ(value.Object()->AsScalar().Value().value, 0);
  // Starting from true shows that the call itself writes the failure. In real mode a gone shape
  // yields the scalar 0, while the symbolic computation yields no value at all.
  bool ok = true;
  EXPECT_EQ(measure->ComputeSymbolicValue(document.GetEngine(), ok), nullptr);
  EXPECT_FALSE(ok);
}

}  // namespace
