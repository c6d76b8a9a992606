// The attachments on a curve: a label that slides along its parent's curve, and the equation
// label of a function at a stored parameter, which falls back to the point last shown where
// the function is undefined.
#include "document/items/znCurveAttachment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "document/items/znFunctionEquationMeasureAttachment.h"
#include "document/items/znParametricCurve.h"
#include "document/items/znPointAttachment.h"
#include "document/tests/support/CurveFigure.h"
#include "document/tests/support/TestAttachedItem.h"

namespace znCurveAttachment_test {

class CurveAttachments : public CurveFigure {
 protected:
  std::shared_ptr<znParametricCurve> Curve(const SymScalar& x, const SymScalar& y, double lo,
                                           double hi) {
    auto item = std::make_shared<znParametricCurve>(
        Engine().add_parametric_curve(x, y, t, ZQReal(lo), ZQReal(hi)), ZQReal(lo), ZQReal(hi));
    document.AddItem(item);
    return item;
  }
  SymScalar t = Var(L"t", 0);
};

void ExpectNear(const s_point& got, const s_point& want, double tolerance) {
  EXPECT_NEAR(got.x.value, want.x.value, tolerance) << "x";
  EXPECT_NEAR(got.y.value, want.y.value, tolerance) << "y";
}

TEST_F(CurveAttachments, ALabelDraggedAlongACurveSlidesAlongIt) {
  const auto circle = Curve(SymScalar(2) * cos(t), SymScalar(2) * sin(t), 0, 6);
  const auto circleObject = Engine().add_circle(Point(0, 0)->GetGeometry().Get(),
                                                Point(3, 0)->GetGeometry().Get(), false);
  auto round = std::make_shared<znCircle>(circleObject);
  document.AddItem(round);
  Settle();
  for (const std::shared_ptr<znItem>& parent :
       {std::shared_ptr<znItem>(circle), std::shared_ptr<znItem>(round)}) {
    auto rule = std::make_shared<znCurveAttachment>();
    TestAttachedItem label({parent}, rule);
    const double r = parent == circle ? 2 : 3;
    // Dropped outside the curve at 60 degrees: the offset is kept from the nearest point.
    const double a = std::numbers::pi / 3;
    label.SetPosition(s_point((r + 1) * std::cos(a), (r + 1) * std::sin(a)), false);
    // The engine finds a parametric curve's nearest point to its own search tolerance.
    ExpectNear(rule->offset, s_vector(std::cos(a), std::sin(a)), 5e-3);
    ExpectNear(label.GetPosition(false), s_point((r + 1) * std::cos(a), (r + 1) * std::sin(a)),
               1e-9);
    const ZQReal first = rule->parameter;
    // Dragged on, the parameter follows and the offset is re-measured from the new point.
    label.Translate(s_vector(-r * std::cos(a) - 1, 0), 1, 0);
    EXPECT_NE(rule->parameter, first);
    rule->Scale(ZQReal(2));
    EXPECT_GT(std::hypot(rule->offset.x.value, rule->offset.y.value), 0);
  }
  // A point is no curve: nothing moves.
  const auto point = Point(1, 1);
  auto rule = std::make_shared<znCurveAttachment>();
  TestAttachedItem onPoint({point}, rule);
  onPoint.SetPosition(s_point(5, 5), false);
  EXPECT_EQ(rule->offset, s_vector(0, 0));
  EXPECT_EQ(onPoint.GetPosition(false), s_point(0, 0));
  // Placements copy between curve attachments only.
  znCurveAttachment copy;
  auto source = std::make_shared<znCurveAttachment>();
  source->offset = s_vector(1, 2);
  source->parameter = ZQReal(0.5);
  copy.CopyPlacementFrom(source);
  EXPECT_EQ(copy.parameter, ZQReal(0.5));
  EXPECT_EQ(copy.offset, s_vector(1, 2));
  auto pointRule = std::make_shared<znPointAttachment>();
  pointRule->offset = s_vector(9, 9);
  copy.CopyPlacementFrom(pointRule);
  EXPECT_EQ(copy.offset, s_vector(1, 2));
  pointRule->CopyPlacementFrom(source);
  EXPECT_EQ(pointRule->offset, s_vector(9, 9));
}

TEST_F(CurveAttachments, AnEquationLabelFallsBackToThePointLastShown) {
  // (t, sqrt t): undefined for negative t.
  const auto root = Curve(t, sqrt(t), 0, 9);
  Settle();
  auto rule = std::make_shared<znFunctionEquationMeasureAttachment>();
  TestAttachedItem label({root}, rule);
  rule->SetParameter(ZQReal(4));
  rule->SetOffset(s_point(0.5, 1));
  ExpectNear(label.GetPosition(false), s_point(4.5, 3), 1e-12);
  ExpectNear(rule->lastCurvePoint, s_point(4, 2), 1e-12);
  // A drag moves the offset only, and only with the clearance.
  label.SetPosition(s_point(6, 6), true);
  EXPECT_EQ(rule->offset, s_vector(0.5, 1));
  label.SetPosition(s_point(6, 6), false);
  ExpectNear(rule->offset, s_vector(2, 4), 1e-12);
  EXPECT_EQ(rule->parameter, ZQReal(4));
  // Undefined at the stored parameter: the curve point nearest the one last shown.
  rule->SetParameter(ZQReal(-1));
  ExpectNear(label.GetPosition(false), s_point(6, 6), 5e-3);
  ExpectNear(rule->lastCurvePoint, s_point(4, 2), 5e-3);

  // Not on a function: the origin, and a drag changes nothing.
  const auto point = Point(1, 1);
  auto other = std::make_shared<znFunctionEquationMeasureAttachment>();
  TestAttachedItem onPoint({point}, other);
  EXPECT_EQ(onPoint.GetPosition(false), s_point(0, 0));
  onPoint.SetPosition(s_point(3, 3), false);
  EXPECT_EQ(other->offset, s_vector(0, 0));
  other->CopyPlacementFrom(rule);
  ExpectNear(other->offset, s_vector(2, 4), 1e-12);
  EXPECT_EQ(other->parameter, ZQReal(0));
  const auto clone = std::dynamic_pointer_cast<znFunctionEquationMeasureAttachment>(rule->Clone());
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->parameter, ZQReal(-1));
}

}  // namespace znCurveAttachment_test
