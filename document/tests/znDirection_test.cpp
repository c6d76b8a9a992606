// The direction items: slope and direction angle of a line, exactly and at once, the marked
// angle values, the marker's drag along the line, and rebinding to relations.
#include "document/items/znDirection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "document/items/znDirectionAnnotation.h"
#include "document/items/znDirectionConstraint.h"
#include "document/items/znDirectionMeasure.h"
#include "document/items/znSystemVariableDirection.h"
#include "document/tests/support/QuantityFigure.h"

namespace znDirectionTestFile {

constexpr double kPi = std::numbers::pi;

class DirectionItems : public QuantityFigure {
 protected:
  // The number a result's radian form stands for.
  static double Number(const znResult& result) {
    SymExpression value = GetValueExpression(result.GetValue(), 0);
    if (!value.HoldsScalar()) return std::nan("");
    SymScalar scalar = value.Object()->AsScalar();
    scalar.Reevaluate();
    const ZQReal v = scalar.Value();
    if (v.IsInfinite()) return v.IsNegative() ? -INFINITY : INFINITY;
    return v.value;
  }
};

TEST_F(DirectionItems, SlopeAndDirectionOfLinesEveryWayRound) {
  const struct {
    double x, y;  // the second point; the first is the origin
    double slope, angle;
  } cases[] = {
      {1, 1, 1, kPi / 4},        {2, -1, -0.5, 2 * kPi - std::atan(0.5)},
      {-3, 0, 0, kPi},           {0, -2, INFINITY, 3 * kPi / 2},
      {0, 5, INFINITY, kPi / 2}, {-1, 2, -2, kPi - std::atan(2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    const auto p = Fixed(0, 0), q = Fixed(c.x, c.y);
    const auto line = Segment(p, q);
    const auto slope = AddMeasure<znDirectionMeasure>(line, znDirection::slope, 0);
    const auto angle = AddMeasure<znDirectionMeasure>(line, znDirection::angle, 0);
    const auto realSlope = AddMeasure<znDirectionMeasure>(line, znDirection::slope, 1);
    const auto realAngle = AddMeasure<znDirectionMeasure>(line, znDirection::angle, 1);
    SolveAndUpdate();
    // Real mode: at once, a vertical slope infinite and no error.
    EXPECT_FALSE(realSlope->generator.evaluator.IsRunning());
    const znResult numericSlope = realSlope->GetValue();
    EXPECT_EQ(numericSlope.state, znResult::kComplete);
    if (std::isinf(c.slope)) {
      EXPECT_TRUE(std::isinf(Number(numericSlope)));
    } else {
      EXPECT_NEAR(Number(numericSlope), c.slope, 1e-9);
      EXPECT_NEAR(Number(Finished(*slope)), c.slope, 1e-9);
    }
    EXPECT_NEAR(Number(realAngle->GetValue()), c.angle, 1e-9);
    EXPECT_NEAR(Number(Finished(*angle)), c.angle, 1e-9);
    // Only the angle form is an angle: its degree form is scaled, the slope's never.
    EXPECT_TRUE(realAngle->GetValue().GetValue()->IsAngle());
    EXPECT_TRUE(Finished(*angle).GetValue()->IsAngle());
    EXPECT_FALSE(numericSlope.GetValue()->IsAngle());
    SymExpression degrees = GetValueExpression(realAngle->GetValue().GetValue(), 1);
    ASSERT_TRUE(degrees.HoldsScalar());
    SymScalar d = degrees.Object()->AsScalar();
    d.Reevaluate();
    EXPECT_NEAR(d.Value().value, c.angle * 180 / kPi, 1e-7);
  }
}

TEST_F(DirectionItems, EachRoleAnswersItsCodesAndItsModesTypeName) {
  const auto p = Point(0, 0), q = Point(1, 1);
  const auto line = Segment(p, q);
  const auto annotation = AddItem(std::make_shared<znDirectionAnnotation>(
      line, znDirection::slope, MUIObjectPtr(CEString(L"m"))));
  const gobject_ptr relation = Engine().add_direction(line->GetGeometry().Get(), Real(0.5), false);
  const auto constraint =
      AddItem(std::make_shared<znDirectionConstraint>(relation, line, znDirection::angle));
  const auto measure = AddMeasure<znDirectionMeasure>(line, znDirection::slope, 0);
  const auto hidden =
      std::make_shared<znSystemVariableDirection>(line, SymScalar(L"t", ZQReal(1), true));
  EXPECT_EQ(annotation->GetTypeName(), "slope");
  EXPECT_EQ(constraint->GetTypeName(), "direction");
  EXPECT_EQ(measure->GetTypeName(), "slope");
  EXPECT_EQ(hidden->GetTypeName(), "direction");
  EXPECT_EQ(annotation->GetDisplayCategory(), 25);
  EXPECT_EQ(constraint->GetDisplayCategory(), 3);
  EXPECT_EQ(measure->GetDisplayCategory(), 4);
  EXPECT_EQ(hidden->GetDisplayCategory(), 24);
  EXPECT_EQ(constraint->GetConstraintKind(), znConstraintKind::valued);
  EXPECT_EQ(annotation->GetResultMode(), 0);
  EXPECT_EQ(constraint->GetResultMode(), 0);
  EXPECT_EQ(constraint->GetValueText(), "0.5");
  EXPECT_TRUE(constraint->GetValueObject()->IsAngle());
  EXPECT_TRUE(constraint->HasLine(line->GetGeometry()));
  EXPECT_FALSE(constraint->HasLine(p->GetGeometry()));
  EXPECT_EQ(Text(hidden->GetValue()), L"t");
  // A point is no direction relation: refused, the lookup keeps the constraint.
  EXPECT_FALSE(document.itemSet->ReplaceGeometry(constraint, p->GetGeometry()));
  EXPECT_EQ(document.itemSet->FindByObject(relation.Get()).lock(), constraint);
  EXPECT_EQ(constraint->GetGeometry().Get(), relation.Get());
}

TEST_F(DirectionItems, DraggingTheMarkerSlidesItsVertexAndDraggingTheLabelMovesOnlyTheLabel) {
  const auto p = Fixed(0, 0), q = Fixed(4, 0);
  const auto line = Segment(p, q);
  const auto measure = AddMeasure<znDirectionMeasure>(line, znDirection::angle, 1);
  Settle();
  s_vector first(0, 0), second(0, 0);
  s_point vertex(0, 0);
  ASSERT_TRUE(measure->GetMarkerGeometry(first, second, vertex));
  const s_point start = vertex;
  const s_point label = measure->GetPosition(false);
  // The marker: the vertex moves by the drag's share along the line.
  measure->markerGrabbed = true;
  measure->TranslateFromTo(s_point(1, 0), s_point(2.5, 3), 1, 0);
  ASSERT_TRUE(measure->GetMarkerGeometry(first, second, vertex));
  EXPECT_NEAR(std::fabs((vertex - start).x.value), 1.5, 1e-9);
  EXPECT_NEAR(vertex.y.value, 0, 1e-9);
  EXPECT_NEAR(std::fabs(measure->GetShift().value), 1.5, 1e-9);
  // Dragged with others, nothing moves.
  measure->TranslateFromTo(s_point(0, 0), s_point(5, 0), 2, 0);
  EXPECT_NEAR(std::fabs(measure->GetShift().value), 1.5, 1e-9);
  // The label: selected, it moves by the drag and the marker stays.
  measure->markerGrabbed = false;
  measure->SetOwnSelected(true);
  const s_point before = measure->GetPosition(false);
  measure->TranslateFromTo(s_point(0, 0), s_point(0, 1), 1, 0);
  EXPECT_FALSE(measure->markerGrabbed);
  EXPECT_NEAR((measure->GetPosition(false) - before).y.value, 1, 1e-9);
  EXPECT_NEAR(std::fabs(measure->GetShift().value), 1.5, 1e-9);
  EXPECT_NE(label, measure->GetPosition(false));
  // Selecting the item selects the marker too.
  measure->SetSelected(false);
  EXPECT_FALSE(measure->IsSelected());
  measure->SetSelected(true);
  EXPECT_TRUE(measure->markerGrabbed && measure->IsOwnSelected());
}

}  // namespace znDirectionTestFile
