// End to end through the document's adds: a triangle given by its three sides as user
// variables, and the exact angle at one corner arriving as a document result.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>
#include <string>

#include "document/items/znAngleMeasure.h"
#include "document/tests/support/QuantityFigure.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"

namespace {

class TriangleTest : public QuantityFigure {
 protected:
  static znValuePtr ValueOf(const SymScalar& s) { return MakeValueObject(SymExpression(s)); }
  static s_vector At(const std::shared_ptr<znItem>& p) {
    s_vector v(0, 0);
    p->GetNumericPosition(v);
    return v;
  }
  // The angle at p between the rays to q and r, from the solved figure.
  static double CornerAngle(const std::shared_ptr<znItem>& p, const std::shared_ptr<znItem>& q,
                            const std::shared_ptr<znItem>& r) {
    const s_vector a = At(p), b = At(q), c = At(r);
    const double ux = (b.x - a.x).value, uy = (b.y - a.y).value;
    const double vx = (c.x - a.x).value, vy = (c.y - a.y).value;
    return std::acos((ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy)));
  }
  // Handles the queued events until the document holds the result of that serial.
  znResult PumpUntilStored(std::int32_t serial) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    znResult stored;
    while (std::chrono::steady_clock::now() < end) {
      TestView::Pump();
      stored = document.LookupResult(serial);
      if (stored.state == znResult::kComplete) break;
      wxMilliSleep(2);
    }
    return stored;
  }
};

double LawOfCosinesAngle(double a, double b, double c) {
  return std::acos((b * b + c * c - a * a) / (2 * b * c));
}

TEST_F(TriangleTest, TheExactAngleOfATriangleGivenByItsSidesArrivesAsADocumentResult) {
  const auto A = document.AddPoint(s_point(0.7, 3.8), 1, ZQReal(0));
  const auto B = document.AddPoint(s_point(0, 0), 1, ZQReal(0));
  const auto C = document.AddPoint(s_point(6.2, 0.1), 1, ZQReal(0));
  const auto AB = document.AddLineSegment(A, B), AC = document.AddLineSegment(A, C);
  ASSERT_TRUE(A && B && C && AB && AC);
  const SymScalar a = UserVariable(L"a", 6), b = UserVariable(L"b", 5), c = UserVariable(L"c", 4);
  ASSERT_NE(document.AddDistanceConstraint(B, C, ValueOf(a)), nullptr);
  ASSERT_NE(document.AddDistanceConstraint(A, C, ValueOf(b)), nullptr);
  ASSERT_NE(document.AddDistanceConstraint(A, B, ValueOf(c)), nullptr);
  EXPECT_NEAR(CornerAngle(A, B, C), LawOfCosinesAngle(6, 5, 4), 1e-9);

  // The sector between the two rays from A is the one whose number is the corner's angle.
  std::shared_ptr<znAngleMeasure> corner;
  for (int i = 0; i < 4 && !corner; ++i) {
    const tqAngleQuadrant quadrant((i & 1) != 0, (i & 2) != 0, false);
    const auto real = document.AddAngleMeasure(quadrant, AB, AC, 1, nullptr, nullptr, false);
    ASSERT_NE(real, nullptr);
    const SymExpression value = GetValueExpression(real->GetResult(0).GetValue(), 0);
    const double number = value.HoldsScalar() ? value.Object()->AsScalar().Value().value : -1;
    document.itemSet->Remove(real);
    if (std::fabs(number - CornerAngle(A, B, C)) < 1e-9)
      corner = std::dynamic_pointer_cast<znAngleMeasure>(
          document.AddAngleMeasure(quadrant, AB, AC, 0, nullptr, nullptr, false));
  }
  ASSERT_NE(corner, nullptr);
  const std::int32_t serial = corner->generator.evaluator.GetCurrentResult().serial;
  const znResult stored = PumpUntilStored(serial);
  ASSERT_EQ(stored.state, znResult::kComplete);
  const SymExpression exact = GetValueExpression(stored.GetValue(), 0);
  ASSERT_TRUE(exact.HoldsScalar());
  const SymScalar got = exact.Object()->AsScalar();
  const SymScalar law = acos(((b * b + c * c) - a * a) / ((SymScalar(2) * b) * c));
  EXPECT_TRUE(exact_checks::SameExactly(got, law)) << got.AsString(6);

  // At other sides the result's number is the angle of the figure solved for them.
  for (const auto& [x, y, z] :
       {std::tuple(5.0, 6.0, 7.0), std::tuple(2.0, 3.0, 4.0), std::tuple(10.0, 7.0, 5.0)}) {
    variable_array values;
    document.GetVariableValues(values);
    const std::map<std::wstring, double> sides = {{L"a", x}, {L"b", y}, {L"c", z}};
    for (std::int32_t i = 0; i < values.count(); ++i)
      values.set_value(i, ZQReal(sides.at(values.name_at(i).ToString())));
    document.SetVariables(values);
    EXPECT_NEAR(CornerAngle(A, B, C), LawOfCosinesAngle(x, y, z), 1e-9);
    EXPECT_NEAR(exact_checks::ValueWith(got, sides), CornerAngle(A, B, C), 1e-9);
  }
}

}  // namespace
