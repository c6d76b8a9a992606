// The exact angle measure as one side swings round the corner: A(0, 0) and B(5, 0) free, C held
// at (x, y); the result found with C at its start, evaluated wherever C goes, is the angle of
// the chosen quadrant the measure shows, for segments, lines and vectors.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "document/items/znAngleMeasure.h"
#include "document/tests/support/QuantityFigure.h"
#include "engine/core/EvaluationStamp.h"
#include "geometry/numeric/line_kernels.h"
#include "geometry/symbolic/SymPoint.h"

namespace {

struct Place {
  double x, y;
};

// Every quadrant round A, both sides of the vertical above and below, and past B's end.
const Place kPlaces[] = {
    {1.5, 2.5}, {4, 1},      {0.1, 2},   {-0.1, 2}, {-1e-7, 3}, {-1, 2},    {-4, 0.5},
    {-3, -1},   {-0.05, -2}, {0.05, -2}, {2, -3},   {7, -0.4},  {-2, 1e-3}, {3, 1e-3},
};

class AngleMeasureSwing : public QuantityFigure {
 protected:
  void SetUp() override {
    x = UserVariable(L"x", 1.5);
    y = UserVariable(L"y", 2.5);
    A = document.AddPoint(s_point(0, 0), 0, ZQReal(0));
    B = document.AddPoint(s_point(5, 0), 0, ZQReal(0));
    C = document.AddPoint(s_point(1.5, 2.5), 0, ZQReal(0));
    ASSERT_TRUE(A && B && C);
    ASSERT_NE(document.AddCoordinateConstraint(C, MakeValueObject(SymExpression(SymPoint(x, y)))),
              nullptr);
  }
  // The line through p and q, held there by two incidences.
  std::shared_ptr<znItem> LineThrough(const std::shared_ptr<znItem>& p,
                                      const std::shared_ptr<znItem>& q) {
    s_vector a(0, 0), b(0, 0);
    p->GetNumericPosition(a);
    q->GetNumericPosition(b);
    const auto line =
        document.AddLineInfinite(line_through(s_point(a.x, a.y), s_point(b.x, b.y), s_line()), {});
    EXPECT_TRUE(line && document.AddIncidence(p, line) && document.AddIncidence(q, line));
    return line;
  }
  void MoveC(double px, double py) {
    variable_array values;
    document.GetVariableValues(values);
    for (std::int32_t i = 0; i < values.count(); ++i) {
      const CEString name = values.name_at(i).ToString();
      if (name == L"x") values.set_value(i, ZQReal(px));
      if (name == L"y") values.set_value(i, ZQReal(py));
    }
    document.SetVariables(values);
  }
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
  // For each quadrant, the exact measure taken with C at its start, then C moved to each place.
  void ExpectEveryQuadrantFollowsC(const std::shared_ptr<znItem>& first,
                                   const std::shared_ptr<znItem>& second) {
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE("quadrant " + std::to_string(i));
      MoveC(1.5, 2.5);
      const tqAngleQuadrant quadrant((i & 1) != 0, (i & 2) != 0, false);
      const auto measure = std::dynamic_pointer_cast<znAngleMeasure>(
          document.AddAngleMeasure(quadrant, first, second, 0, nullptr, nullptr, false));
      ASSERT_NE(measure, nullptr);
      const znResult stored =
          PumpUntilStored(measure->generator.evaluator.GetCurrentResult().serial);
      ASSERT_EQ(stored.state, znResult::kComplete);
      const SymExpression exact = GetValueExpression(measure->GetValue().GetValue(), 0);
      ASSERT_TRUE(exact.HoldsScalar());
      for (const Place& p : kPlaces) {
        MoveC(p.x, p.y);
        s_vector at(0, 0);
        C->GetNumericPosition(at);
        ASSERT_NEAR(at.x.value, p.x, 1e-12);
        ASSERT_NEAR(at.y.value, p.y, 1e-12);
        // Afresh at the figure's present values, not the number cached when it was found.
        EvaluationStamp::Advance();
        const double got = exact.Object()->AsScalar().Node()->CurrentValue().value;
        EXPECT_NEAR(got, measure->ComputeNumericValue(nullptr).value, 1e-12)
            << "C at " << p.x << ", " << p.y;
      }
      document.itemSet->Remove(measure);
    }
  }

  SymScalar x, y;
  std::shared_ptr<znItem> A, B, C;
};

TEST_F(AngleMeasureSwing, BetweenSegmentsTheExactAngleIsTheQuadrantsWhereverCGoes) {
  const auto AB = document.AddLineSegment(A, B), AC = document.AddLineSegment(A, C);
  ASSERT_TRUE(AB && AC);
  ExpectEveryQuadrantFollowsC(AB, AC);
}

TEST_F(AngleMeasureSwing, BetweenLinesTheExactAngleIsTheQuadrantsWhereverCGoes) {
  const auto AB = LineThrough(A, B), AC = LineThrough(A, C);
  ASSERT_TRUE(AB && AC);
  ExpectEveryQuadrantFollowsC(AB, AC);
}

TEST_F(AngleMeasureSwing, BetweenVectorsTheExactAngleIsTheQuadrantsWhereverCGoes) {
  const auto AB = document.AddVector(A, B), AC = document.AddVector(A, C);
  ASSERT_TRUE(AB && AC);
  ExpectEveryQuadrantFollowsC(AB, AC);
}

}  // namespace
