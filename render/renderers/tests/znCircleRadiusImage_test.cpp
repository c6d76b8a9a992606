// Tests of the circle-radius renderers: the mark on the ray through the label, the switch to
// the leader, the leader to the nearest circle point, a one-pixel radius, hiding, the pen and
// head colours, the annotation without a formula, targets and the typed-value checks.
#include "render/renderers/znCircleRadiusImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "document/items/znCircle.h"
#include "document/items/znCircleRadiusAnnotation.h"
#include "document/items/znCircleRadiusConstraint.h"
#include "document/items/znCircleRadiusMeasure.h"
#include "engine/parser/AlgebraParser.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/tests/support/ScaledFigure.h"
#include "render/renderers/znCircleRadiusAnnotationImage.h"
#include "render/renderers/znCircleRadiusConstraintImage.h"
#include "render/renderers/znCircleRadiusMeasureImage.h"
#include "render/renderers/znDistanceImage.h"
#include "toolkit/tests/support/RecordingScreenServices.h"

namespace znCircleRadiusImage_test {

// Fixture for the circle-radius renderers, drawn at ten pixels a unit with the model origin at
// device (400, 300). The helpers build a circle and a constraint, place the label and paint; the
// tests then read the logged lines, heads and colours back. The label's distance from the centre
// picks between the two drawings: a mark from the centre while there is room, a leader from the
// circle otherwise.
class znCircleRadiusImageTest : public ScaledFigure {
 protected:
  // The rim point lies r to the right of the centre, so the radius is exactly r model units.
  std::shared_ptr<znCircle> Circle(double x, double y, double r) {
    const auto centre = Point(x, y), rim = Point(x + r, y);
    return Add<znCircle>(
        Engine().add_circle(centre->GetGeometry().Get(), rim->GetGeometry().Get(), false));
  }
  // The item wraps an engine relation, so the relation has to exist first. Callers pass the radius
  // the circle already has, which leaves the circle's size as built and lets the expected pixels
  // be worked out from that number.
  std::shared_ptr<znCircleRadiusConstraint> Constraint(const std::shared_ptr<znCircle>& circle,
                                                       double value) {
    const gobject_ptr relation = Engine().add_radius(circle->GetGeometry().Get(), Real(value));
    EXPECT_TRUE(relation);
    auto item = AddItem(std::make_shared<znCircleRadiusConstraint>(relation, circle));
    Settle();
    return item;
  }
  // The constraint on a circle of the radius about the origin, painted with its label placed at
  // the model point.
  std::shared_ptr<znCircleRadiusConstraint> Painted(double radius, const s_point& label) {
    const auto item = Constraint(Circle(0, 0, radius), radius);
    PlaceLabel(constraintImage, item, label);
    Paint(constraintImage, item);
    return item;
  }
  // Tells the two drawings apart: the mark has a line end at the centre, the leader does not.
  // Either end of a line may match, within a pixel on each axis to absorb rounding.
  bool TouchesCentre(const wxPoint& centre) const {
    for (const DeviceLine& l : Lines())
      if ((std::abs(l.x1 - centre.x) <= 1 && std::abs(l.y1 - centre.y) <= 1) ||
          (std::abs(l.x2 - centre.x) <= 1 && std::abs(l.y2 - centre.y) <= 1))
        return true;
    return false;
  }

  znCircleRadiusConstraintImage constraintImage;
};

// Eight directions 45 degrees apart, turned by 0.3 radians so that none falls on an axis or a
// diagonal. The label sits 2 units out on a circle of radius 5, near enough to the centre for the
// mark.
TEST_F(znCircleRadiusImageTest, TheMarkRunsFromTheCentreAlongTheRayThroughTheLabel) {
  const auto circle = Circle(0, 0, 5);
  const auto item = Constraint(circle, 5);
  znCircleRadiusConstraintImage image;
  for (int k = 0; k < 8; ++k) {
    const double angle = k * std::numbers::pi / 4 + 0.3;
    PlaceLabel(image, item, s_point(ZQReal(2 * std::cos(angle)), ZQReal(2 * std::sin(angle))));
    Paint(image, item);
    // The expected ray is taken from the position the item reports after painting, not from the
    // one asked for.
    const s_point placed = item->GetPosition(false);
    const double a = std::atan2(placed.y.value, placed.x.value);
    // Device: x right, y down, 10 pixels a unit, the centre at (400, 300).
    const double ux = std::cos(a), uy = -std::sin(a);
    ASSERT_EQ(Lines().size(), 2u) << k;
    for (const DeviceLine& l : Lines())
      for (const auto& [x, y] : {std::pair(l.x1, l.y1), std::pair(l.x2, l.y2)}) {
        // The cross product with the ray's unit vector is the distance off the ray, the dot
        // product the distance along it. Each line end must lie within 1.5 pixels of the ray and
        // no more than a pixel behind the centre.
        const double dx = x - 400, dy = y - 300;
        EXPECT_LE(std::fabs(dx * uy - dy * ux), 1.5) << k;
        EXPECT_GE(dx * ux + dy * uy, -1) << k;
      }
    EXPECT_TRUE(TouchesCentre(wxPoint(400, 300)));
    ASSERT_EQ(HeadTips().size(), 1u);
    // The head's tip lies on the circle, 50 pixels out. At an angle of 0.3 that is about (447.8,
    // 285.2); the y term is negative because device y runs down.
    EXPECT_NEAR(HeadTips()[0].x, 400 + 50 * ux, 1) << k;
    EXPECT_NEAR(HeadTips()[0].y, 300 + 50 * uy, 1) << k;
  }
}

TEST_F(znCircleRadiusImageTest, ALabelNearingTheCircleSwitchesToTheLeaderAtTheThreshold) {
  const auto circle = Circle(0, 0, 5);
  const auto item = Constraint(circle, 5);
  znCircleRadiusConstraintImage image;
  const int cw = 8, gap = 12;
  int inside = 0, outside = 0;
  // The factors 0.8 and 0.6 make r the label's distance from the centre, so the sweep runs from 5
  // to 45 pixels out, all inside the 50 pixel circle.
  for (double r = 0.5; r <= 4.5; r += 0.05) {
    PlaceLabel(image, item, s_point(ZQReal(r * 0.8), ZQReal(r * 0.6)));
    const tqExtentRecorder shapes = Paint(image, item);
    const s_point a = geometry.ModelToDeviceReal(item->GetPosition(false));
    const s_point c(400, 300);
    const double len = std::hypot(a.x.value - 400, a.y.value - 300);
    // The device radius point on the ray, rounded as the renderer rounds it.
    const wxPoint rd = ToDevicePoint(s_point(ZQReal(400 + 50 * (a.x.value - 400) / len),
                                             ZQReal(300 + 50 * (a.y.value - 300) / len)));
    const s_vector h =
        znDistanceImage::LabelGap(*item, c, s_point(rd.x, rd.y), shapes.GetKeyBounds(1), cw);
    const double toCircle = std::hypot(rd.x - 400.0, rd.y - 300.0);
    const double wx = (rd.x - 400) / toCircle, wy = (rd.y - 300) / toCircle;
    // The label anchor's distance from the centre, measured along the ray to the rounded radius
    // point.
    const double foot = (a.x.value - 400) * wx + (a.y.value - 300) * wy;
    // The mark needs room for the anchor's distance, the fixed gap of 12 and the label's own gap
    // h. With the circle 50 pixels out and an h of length 10, it stays while foot is at most 28;
    // beyond that the leader takes over.
    const bool fits = !(toCircle < foot + gap + std::hypot(h.x.value, h.y.value));
    ASSERT_EQ(TouchesCentre(wxPoint(400, 300)), fits) << r;
    (fits ? inside : outside)++;
  }
  // Both drawings must occur in the sweep, or the comparison above would never have crossed the
  // threshold.
  EXPECT_GT(inside, 0);
  EXPECT_GT(outside, 0);
}

TEST_F(znCircleRadiusImageTest, ALabelOutsideGetsALeaderToTheNearestCirclePoint) {
  // The label at (8, 6) is 10 units out, twice the radius, so the nearest circle point is (4, 3),
  // device (440, 270).
  const auto item = Painted(5, s_point(8, 6));
  const s_point placed = item->GetPosition(false);
  const double len = std::hypot(placed.x.value, placed.y.value);
  ASSERT_GT(len, 5);
  const wxPoint nearest(static_cast<int>(std::lround(400 + 50 * placed.x.value / len)),
                        static_cast<int>(std::lround(300 - 50 * placed.y.value / len)));
  ASSERT_EQ(Lines().size(), 1u);
  // The leader is logged starting at the circle, so the order of its ends matters here.
  EXPECT_EQ(wxPoint(Lines()[0].x1, Lines()[0].y1), nearest);
  EXPECT_FALSE(TouchesCentre(wxPoint(400, 300)));
  ASSERT_EQ(HeadTips().size(), 1u);
  EXPECT_EQ(HeadTips()[0], nearest);
}

TEST_F(znCircleRadiusImageTest, ARadiusOfOnePixelUsesTheLeader) {
  // A radius of 0.04 units is 0.4 of a pixel, so the centre and the circle all but coincide and
  // TouchesCentre could not tell the drawings apart. The single line and its length towards the
  // label show the leader instead.
  Painted(0.04, s_point(3, 3));
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_NEAR(Lines()[0].x1, 400, 1);
  EXPECT_NEAR(Lines()[0].y1, 300, 1);
  EXPECT_GT(std::hypot(Lines()[0].x2 - 400.0, Lines()[0].y2 - 300.0), 10);
}

TEST_F(znCircleRadiusImageTest, HidingTheSymbolLeavesOnlyTheLabelStillEditable) {
  const auto circle = Circle(0, 0, 5);
  const auto item = Constraint(circle, 5);
  znCircleRadiusConstraintImage image;
  znDisplayProperties hidden;
  hidden.SetHideSymbol(true);
  item->SetDisplayProperties(hidden);
  const tqExtentRecorder shapes = Paint(image, item);
  EXPECT_TRUE(shapes.GetKeyBounds(0).IsEmpty());
  EXPECT_FALSE(shapes.GetKeyBounds(1).IsEmpty());
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(image.EditTargetIndex(), 1);
  std::shared_ptr<znItemTarget> made;
  image.CreateTarget(made, item, shapes.GetKeyBounds(1), 1);
  ASSERT_NE(made, nullptr);
  // The target is asked for under index 1, the label's key, yet carries index -1; its request
  // still opens the symbolic editor on the constraint's value.
  EXPECT_EQ(made->index, -1);
  std::shared_ptr<znEditRequest> request;
  made->CreateEditRequest(request, &document, &geometry);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->GetKind(), znEditKind::symbolic);
  EXPECT_EQ(request->text, L"5");
  EXPECT_EQ(request->rect, shapes.GetKeyBounds(1));
}

TEST_F(znCircleRadiusImageTest, ThePenFollowsTheRenderersCategoryAndTheHeadTheItemsOwn) {
  const auto circle = Circle(0, 0, 5);
  const auto constraint = Constraint(circle, 5);
  const auto measure = AddItem(std::make_shared<znCircleRadiusMeasure>(
      znResultSettings::BuiltIn(), document.resultManager, document.evaluateHandler, circle, 1));
  const auto annotation =
      AddItem(std::make_shared<znCircleRadiusAnnotation>(circle, MUIObjectPtr(std::wstring(L"r"))));
  const znDisplayProperties defaults;
  const auto colour = [&](int category) {
    return ScaledRecordingDCImpl::Html(defaults.GetLineColour(category));
  };
  // If these two colours were equal, the cases that mix a pen of one category with a head of the
  // other would prove nothing.
  ASSERT_NE(colour(3), colour(4));
  znCircleRadiusMeasureImage measureImage;
  znCircleRadiusAnnotationImage annotationImage;
  // The base renderer draws the same constraint as the first case: its pen changes to category 4
  // while the head keeps the item's category 3.
  znCircleRadiusImage plain;
  struct Case {
    znItemImage& image;
    std::shared_ptr<znCircleRadius> item;
    std::string pen, head;
  } cases[] = {
      {constraintImage, constraint, colour(3), colour(3)},
      {measureImage, measure, colour(4), colour(measure->GetDisplayCategory())},
      {annotationImage, annotation, colour(25), colour(25)},
      {plain, constraint, colour(4), colour(3)},
  };
  for (Case& c : cases) {
    PlaceLabel(c.image, c.item, s_point(2, 1));
    Paint(c.image, c.item);
    // Without this check the loop over the strokes would pass on an empty log.
    ASSERT_FALSE(Logged("Stroke").empty());
    for (const std::string& pen : Logged("Stroke")) EXPECT_EQ(pen, c.pen);
    EXPECT_EQ(Logged("Fill"), std::vector<std::string>{c.head});
  }
}

TEST_F(znCircleRadiusImageTest, AnAnnotationWithoutAFormulaStoresNoSizeButKeepsItsMark) {
  const auto circle = Circle(0, 0, 5);
  const auto annotation =
      AddItem(std::make_shared<znCircleRadiusAnnotation>(circle, MUIObjectPtr()));
  // A recognisable size set beforehand: laying out an annotation with no formula must leave it at
  // 7 by 7 rather than store an empty extent.
  annotation->SetLabelExtent(s_vector(7, 7));
  annotation->SetPosition(s_point(2, 1), false);
  znCircleRadiusAnnotationImage image;
  image.LayOut(&paint, &geometry, annotation);
  const tqExtentRecorder shapes = Paint(image, annotation);
  EXPECT_TRUE(shapes.GetKeyBounds(1).IsEmpty());
  EXPECT_FALSE(shapes.GetKeyBounds(0).IsEmpty());
  EXPECT_EQ(annotation->GetLabelExtent().x.value, 7);
  EXPECT_EQ(annotation->GetLabelExtent().y.value, 7);
}

TEST_F(znCircleRadiusImageTest, TheConstraintRefusesValuesThatAreNoLengthsTheOthersAcceptAll) {
  const auto circle = Circle(0, 0, 5);
  const auto item = Constraint(circle, 5);
  const auto measure = AddItem(std::make_shared<znCircleRadiusMeasure>(
      znResultSettings::BuiltIn(), document.resultManager, document.evaluateHandler, circle, 1));
  // The measure's real name is typed into the constraint, so the refusal is tested against a name
  // that exists in the document.
  const std::wstring name = measure->GetNameString().ToStdWstring();
  znCircleRadiusConstraintImage image;
  znCircleRadiusMeasureImage measureImage;
  // Each row pairs a typed text with the refusal expected, null meaning accepted. Zero gets the
  // range message rather than the sign message that -2 gets, and an unknown such as s is accepted.
  // The last argument lists the renderer and item that take every text.
  ExpectChecks(image, item,
               {{L"-2", "Input must be a positive value."},
                {L"0", "Input must be between 0.000001 and 1.0e+07."},
                {name, "Constraints cannot contain measurement or expression names."},
                {L"r=2", "Input cannot be an equation."},
                {L"5", nullptr},
                {L"s", nullptr}},
               {{&measureImage, measure}});
}

}  // namespace znCircleRadiusImage_test
