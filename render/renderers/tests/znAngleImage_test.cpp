// Tests of the angle renderers: the small form's hysteresis and its exclusions, the alternate
// mark, tics, parallel lines, the drag preview, parts selected apart, hiding, edit targets and
// the constraint's checks, and paints that leave the document as it was.
#include "render/renderers/znAngleImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "document/items/znAngleAnnotation.h"
#include "document/items/znAngleConstraint.h"
#include "document/items/znAngleMeasure.h"
#include "document/items/znLineLineAngleAttachment.h"
#include "engine/parser/AlgebraParser.h"
#include "render/renderers/tests/support/LoggedNumbers.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znAngleAnnotationImage.h"
#include "render/renderers/znAngleConstraintImage.h"
#include "render/renderers/znAngleMeasureImage.h"
#include "render/renderers/znAngleTarget.h"
#include "toolkit/tests/support/RecordingScreenServices.h"

namespace znAngleImage_test {

constexpr double kPi = std::numbers::pi;

class znAngleImageTest : public RendererFigure {
 protected:
  // At 10 pixels a unit with 8-pixel characters and a margin of 2 pixels: heads of 1.2, the
  // smallest arc radius 2.8, legs 3.2 beyond the arc.
  static constexpr double kHead = 1.2, kMinRadius = 2.8, kLegs = 3.2;

  static znValuePtr Number(double v) { return MakeValueObject(SymExpression(Real(v))); }
  // Two segments from the vertex: along x and at the angle.
  void Lines(double angle, s_point vertex = s_point(0, 0)) {
    const double x = vertex.x.value, y = vertex.y.value;
    const auto o = Point(x, y), p = Point(x + 5, y),
               q = Point(x + 5 * std::cos(angle), y + 5 * std::sin(angle));
    first = Segment(o, p);
    second = Segment(o, q);
    Settle();
  }
  std::shared_ptr<znAngleMeasure> Measure(double angle) {
    Lines(angle);
    auto item = std::dynamic_pointer_cast<znAngleMeasure>(document.AddAngleMeasure(
        tqAngleQuadrant(true, true, false), first, second, 1, nullptr, nullptr, false));
    EXPECT_NE(item, nullptr);
    Settle();
    return item;
  }
  std::shared_ptr<znAngleConstraint> Constraint(double angle) {
    Lines(angle);
    auto item = std::dynamic_pointer_cast<znAngleConstraint>(document.AddAngleConstraint(
        Number(angle), first, second, tqAngleQuadrant(true, true, false)));
    EXPECT_NE(item, nullptr);
    Settle();
    return item;
  }
  static std::shared_ptr<znLineLineAngleAttachment> Attachment(znAngle& item) {
    return std::dynamic_pointer_cast<znLineLineAngleAttachment>(item.GetAttachment());
  }
  tqExtentRecorder Paint(znItemImage& image, const std::shared_ptr<znItem>& item) {
    Calls().clear();
    return Record([&] { image.Draw(&dc, &geometry, item); });
  }
  std::vector<std::vector<int>> Logged(const std::string& kind) {
    return LoggedNumbers(recording.Impl().calls, kind);
  }
  static double Distance(const s_point& a, const s_point& b) {
    return std::hypot((a - b).x.value, (a - b).y.value);
  }
  // The model angle of a device point seen from the device vertex.
  static double AngleFrom(const s_point& vertex, const s_point& p) {
    return std::atan2(-(p.y - vertex.y).value, (p.x - vertex.x).value);
  }

  std::shared_ptr<znLineSegment> first, second;
  znAngleMeasureImage measureImage;
};

TEST_F(znAngleImageTest, TheSmallFormSwitchesWithHysteresisAndNeverForAnObtuseAngle) {
  for (double angle : {kPi / 2, 0.4, 2.0}) {
    SCOPED_TRACE(angle);
    const auto item = Measure(angle);
    const auto attachment = Attachment(*item);
    ASSERT_NE(attachment, nullptr);
    // The arms' unit chord: the mark's chord is that times the legs' reach.
    const double spread = 2 * std::sin(angle / 2);
    std::vector<double> radii;
    for (double r = 0; r < 8; r += 0.125) radii.push_back(r);
    for (double r = 8; r >= 0; r -= 0.125) radii.push_back(r);
    int small = 0, normal = 0;
    for (double r : radii) {
      attachment->radius = r;
      const bool before = item->smallMark;
      znAngleMark mark;
      // The layout chooses the form the paint builds.
      measureImage.LayOut(&dc, &geometry, item);
      ASSERT_TRUE(measureImage.BuildMarkGeometry(&dc, *item, &geometry, 0, mark, 0));
      const double chord = (kMinRadius + r + kLegs) * spread;
      bool expected = 4 * kHead > chord ? true : (4 * kHead < chord ? false : before);
      if (std::cos(angle) < 0) expected = false;
      ASSERT_EQ(item->smallMark, expected) << r;
      EXPECT_EQ(mark.split, expected);
      (expected ? small : normal)++;
      // The arc's radius: the smallest radius plus the label's distance.
      EXPECT_NEAR(Distance(mark.p[0], mark.p[4]), 10 * (kMinRadius + r), 1.0);
      znAngleMark again;
      measureImage.LayOut(&dc, &geometry, item);
      measureImage.BuildMarkGeometry(&dc, *item, &geometry, 0, again, 0);
      EXPECT_EQ(again.split, mark.split);
    }
    EXPECT_GT(normal, 0);
    // A right angle is judged by its chord alone, which even at the smallest radius is past
    // four heads; a narrow angle takes the small form near the vertex.
    if (angle < 1) {
      EXPECT_GT(small, 0);
    }
    if (std::cos(angle) < 0) {
      EXPECT_EQ(small, 0);
    }
  }
}

TEST_F(znAngleImageTest, TheSmallFormHasTwoOuterArcsWhoseHeadsPointOntoTheLegs) {
  const auto item = Measure(0.4);
  measureImage.LayOut(&dc, &geometry, item);
  Paint(measureImage, item);
  ASSERT_TRUE(item->smallMark);
  const auto arcs = Logged("Arc");
  ASSERT_EQ(arcs.size(), 2u);
  const s_point vertex = geometry.ModelToDeviceReal(s_point(0, 0));
  // The first arc ends on the first leg coming from below it, the second starts on the second
  // leg and runs beyond it.
  const double a0 = AngleFrom(vertex, s_point(arcs[0][0], arcs[0][1]));
  const double a1 = AngleFrom(vertex, s_point(arcs[0][2], arcs[0][3]));
  const double b0 = AngleFrom(vertex, s_point(arcs[1][0], arcs[1][1]));
  const double b1 = AngleFrom(vertex, s_point(arcs[1][2], arcs[1][3]));
  EXPECT_LT(a0, -0.05);
  EXPECT_NEAR(a1, 0, 0.05);
  EXPECT_NEAR(b0, 0.4, 0.05);
  EXPECT_GT(b1, 0.45);
  // Two heads, their tips on the legs.
  const auto heads = Logged("Polygon");
  ASSERT_EQ(heads.size(), 2u);
  EXPECT_NEAR(heads[0][0], arcs[0][2], 1);
  EXPECT_NEAR(heads[0][1], arcs[0][3], 1);
  EXPECT_NEAR(heads[1][0], arcs[1][0], 1);
  EXPECT_NEAR(heads[1][1], arcs[1][1], 1);
}

TEST_F(znAngleImageTest, AnAlternateMarkShrinksTheArcAndTicsForceTheNormalForm) {
  const auto item = Measure(0.4);
  znAngleMark mark;
  // The form a layout in the item's present orientation chooses, then the mark in it.
  const auto build = [&] {
    item->smallMark = measureImage.NextSmallMark(&dc, *item, &geometry, 0, 0, item->smallMark);
    return measureImage.BuildMarkGeometry(&dc, *item, &geometry, 0, mark, 0);
  };
  ASSERT_TRUE(build());
  ASSERT_TRUE(mark.split);
  item->SetOrientation(false);
  ASSERT_TRUE(build());
  EXPECT_FALSE(item->smallMark);
  EXPECT_FALSE(mark.split);
  EXPECT_NEAR(Distance(mark.p[0], mark.p[3]), 0.87 * 10 * kMinRadius, 1.0);
  EXPECT_NEAR(Distance(mark.p[0], mark.p[4]), 0.87 * 10 * kMinRadius, 1.0);
  item->SetOrientation(true);
  item->smallMark = true;
  for (int count : {1, 3}) {
    znDisplayProperties own;
    own.SetTicCount(count);
    item->SetDisplayProperties(own);
    ASSERT_TRUE(build());
    EXPECT_FALSE(mark.split) << count;
    EXPECT_FALSE(item->smallMark);
  }
  // A measure's layout puts its own orientation back: the label stands in the sector itself.
  item->SetOrientation(false);
  measureImage.LayOut(&dc, &geometry, item);
  EXPECT_TRUE(item->GetOrientation());
}

TEST_F(znAngleImageTest, TicsAreFurtherArcsOutsideAndInsideOrStrokesAcrossTheArc) {
  const auto item = Measure(1.2);
  const auto heads = [&](int count) {
    znDisplayProperties own;
    own.SetTicCount(count);
    own.SetAngleCongruenceStyle(0);
    own.SetShowArrowheads(false);
    item->SetDisplayProperties(own);
  };
  heads(3);
  Paint(measureImage, item);
  const s_point vertex = geometry.ModelToDeviceReal(s_point(0, 0));
  const auto arcs = Logged("Arc");
  ASSERT_EQ(arcs.size(), 3u);
  const double r = Distance(vertex, s_point(arcs[0][0], arcs[0][1]));
  // The further arcs w outside, then w inside the main arc.
  EXPECT_NEAR(Distance(vertex, s_point(arcs[1][0], arcs[1][1])), r + 8, 1.5);
  EXPECT_NEAR(Distance(vertex, s_point(arcs[2][0], arcs[2][1])), r - 8, 1.5);
  EXPECT_TRUE(Logged("Polygon").empty());
  heads(1);
  Paint(measureImage, item);
  EXPECT_EQ(Logged("Arc").size(), 1u);

  znDisplayProperties strokes;
  strokes.SetTicCount(3);
  strokes.SetAngleCongruenceStyle(1);
  item->SetDisplayProperties(strokes);
  Paint(measureImage, item);
  const auto lines = Logged("Line");
  // Two legs, then three radial strokes 2w long centred on the arc, 0.2 apart about its middle.
  ASSERT_EQ(lines.size(), 5u);
  const double arc = Distance(vertex, s_point(Logged("Arc")[0][0], Logged("Arc")[0][1]));
  std::vector<double> turns;
  for (int i = 2; i < 5; ++i) {
    const s_point a(lines[i][0], lines[i][1]), b(lines[i][2], lines[i][3]);
    EXPECT_NEAR(Distance(a, b), 16, 1.5);
    const s_point middle((a.x + b.x) * ZQReal(0.5), (a.y + b.y) * ZQReal(0.5));
    EXPECT_NEAR(Distance(vertex, middle), arc, 1.5);
    // Radial: both ends on one ray from the vertex.
    EXPECT_NEAR(AngleFrom(vertex, a), AngleFrom(vertex, b), 0.03);
    turns.push_back(AngleFrom(vertex, middle));
  }
  EXPECT_NEAR(turns[0] - turns[1], 0.2, 0.03);
  EXPECT_NEAR(turns[1] - turns[2], 0.2, 0.03);
  EXPECT_NEAR(turns[1], 0.6, 0.03);
}

TEST_F(znAngleImageTest, ParallelLinesPutTheVertexAndTheLabelBetweenTheirReferencePoints) {
  const auto a = Point(0, 0), b = Point(10, 0), c = Point(0, 4), d = Point(10, 4);
  first = Segment(a, b);
  second = Segment(c, d);
  Settle();
  const auto item = std::dynamic_pointer_cast<znAngleMeasure>(document.AddAngleMeasure(
      tqAngleQuadrant(true, true, false), first, second, 1, nullptr, nullptr, false));
  ASSERT_NE(item, nullptr);
  const tqExtentRecorder shapes = Paint(measureImage, item);
  znAngleMark mark;
  ASSERT_TRUE(measureImage.BuildMarkGeometry(&dc, *item, &geometry, 0, mark, 0));
  EXPECT_EQ(mark.p[0], s_point(450, 280));
  const wxRect label = shapes.GetKeyBounds(2);
  ASSERT_FALSE(label.IsEmpty());
  EXPECT_NEAR(label.x + label.width / 2.0, 450, 1.5);
  EXPECT_NEAR(label.y + label.height / 2.0, 280, 1.5);
}

TEST_F(znAngleImageTest, ADraggedArcDrawsThePreviewTurnedByTheDragUnderKeyZero) {
  const auto item = Measure(1.0);
  tqExtentRecorder shapes = Paint(measureImage, item);
  EXPECT_EQ(Logged("Arc").size(), 1u);
  EXPECT_TRUE(shapes.GetKeyBounds(0).IsEmpty());
  item->pendingSweep = 0.5;
  shapes = Paint(measureImage, item);
  EXPECT_EQ(Logged("Arc").size(), 2u);
  EXPECT_FALSE(shapes.GetKeyBounds(0).IsEmpty());
  EXPECT_FALSE(shapes.GetKeyBounds(1).IsEmpty());
  znAngleMark applied, preview;
  ASSERT_TRUE(measureImage.BuildMarkGeometry(&dc, *item, &geometry, 0, applied, 0));
  ASSERT_TRUE(measureImage.BuildMarkGeometry(&dc, *item, &geometry, 0, preview, 1));
  for (int leg : {1, 2})
    EXPECT_NEAR(std::remainder(AngleFrom(preview.p[0], preview.p[leg]) -
                                   AngleFrom(applied.p[0], applied.p[leg]),
                               2 * kPi),
                0.5, 0.02)
        << leg;
  // Released past an eighth of a turn, the main mark stands in the quadrant the drag points
  // into: a drag of a half turn from the inner sector shows its opposite.
  item->pendingSweep = kPi;
  znAngleMark proposed;
  ASSERT_TRUE(measureImage.BuildMarkGeometry(&dc, *item, &geometry, 0, proposed, 2));
  EXPECT_NEAR(std::remainder(AngleFrom(proposed.p[0], proposed.p[1]) - kPi, 2 * kPi), 0, 0.02);
  EXPECT_NEAR(std::remainder(AngleFrom(proposed.p[0], proposed.p[2]) - 1.0 - kPi, 2 * kPi), 0,
              0.02);
}

TEST_F(znAngleImageTest, AHiddenSymbolLeavesTheLabelAndTheIconAndNoMark) {
  const auto item = Measure(1.0);
  znDisplayProperties hidden;
  hidden.SetHideSymbol(true);
  item->SetDisplayProperties(hidden);
  const tqExtentRecorder shapes = Paint(measureImage, item);
  EXPECT_TRUE(shapes.GetKeyBounds(1).IsEmpty());
  EXPECT_FALSE(shapes.GetKeyBounds(2).IsEmpty());
  EXPECT_TRUE(Logged("Arc").empty());
  EXPECT_TRUE(Logged("Line").empty());
  EXPECT_TRUE(Logged("Polygon").empty());
}

TEST_F(znAngleImageTest, TheArcAndTheLabelAreSelectedAndHighlightedApart) {
  const auto item = Constraint(1.0);
  znAngleConstraintImage image;
  const tqExtentRecorder shapes = Paint(image, item);
  ASSERT_FALSE(shapes.GetKeyBounds(1).IsEmpty());
  ASSERT_FALSE(shapes.GetKeyBounds(2).IsEmpty());
  ExpectPartsSelectedApart(image, item, shapes);
}

TEST_F(znAngleImageTest, TheConstraintEditsItsValueFromLabelOrArcAndTheMeasureItsName) {
  const auto item = Constraint(1.0 / 3);
  znAngleConstraintImage image;
  EXPECT_EQ(image.EditTargetIndex(), 2);
  // The arc hands out no editor: the view opens the edit index's target, the label.
  EXPECT_EQ(RequestAt(image, item, 1, wxRect(1, 2, 3, 4)), nullptr);
  auto request = RequestAt(image, item, 2, wxRect(5, 6, 7, 8));
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->GetKind(), znEditKind::symbolic);
  EXPECT_TRUE(request->isAngle);
  EXPECT_EQ(request->text, item->GetValueText());
  EXPECT_EQ(request->text.substr(0, 6), L"0.3333");
  EXPECT_EQ(request->rect, wxRect(5, 6, 7, 8));

  // The measure's label edits its output name; its arc edits nothing.
  const auto measure = std::dynamic_pointer_cast<znAngleMeasure>(document.AddAngleMeasure(
      tqAngleQuadrant(true, true, false), first, second, 1, nullptr, nullptr, false));
  ASSERT_NE(measure, nullptr);
  EXPECT_EQ(measureImage.EditTargetIndex(), -1);
  request = RequestAt(measureImage, measure, 2);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->GetKind(), znEditKind::output_name);
  EXPECT_EQ(RequestAt(measureImage, measure, 1), nullptr);
  std::shared_ptr<znItemTarget> arc;
  measureImage.CreateTarget(arc, measure, wxRect(), 1);
  EXPECT_NE(std::dynamic_pointer_cast<znAngleItemTarget>(arc), nullptr);

  // The annotation's label opens its formula editor for an angle.
  const auto annotation = std::dynamic_pointer_cast<znAngleAnnotation>(document.AddAngleAnnotation(
      tqAngleQuadrant(false, true, false), first, second, MUIObjectPtr(std::wstring(L"alpha"))));
  ASSERT_NE(annotation, nullptr);
  znAngleAnnotationImage annotationImage;
  EXPECT_EQ(annotationImage.EditTargetIndex(), 2);
  request = RequestAt(annotationImage, annotation, 2);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->GetKind(), znEditKind::annotation);
  EXPECT_TRUE(request->isAngle);

  // The constraint's checks: a finite scalar of a sensible size, no equation, no measurement's
  // name; the measure and the annotation take anything.
  const std::wstring name = measure->GetNameString().ToStdWstring();
  struct Case {
    std::wstring text;
    bool refused;
  } cases[] = {{L"x=1", true},  {name + L"/2", true}, {L"1e9", true},
               {L"0.5", false}, {L"0", false},        {L"a+1", false}};
  for (const Case& c : cases) {
    const SymExpression value = Typed(c.text.c_str());
    EXPECT_EQ(Refusal(image, item, value).empty(), !c.refused) << c.text;
    EXPECT_EQ(Refusal(measureImage, measure, value), "");
    EXPECT_EQ(Refusal(annotationImage, annotation, value), "");
  }
}

TEST_F(znAngleImageTest, AnAnnotationWithoutFormulaDrawsNoLabelButItsMark) {
  Lines(1.0);
  const auto annotation = std::dynamic_pointer_cast<znAngleAnnotation>(document.AddAngleAnnotation(
      tqAngleQuadrant(true, true, false), first, second, MUIObjectPtr(std::wstring(L"alpha"))));
  ASSERT_NE(annotation, nullptr);
  znAngleAnnotationImage image;
  tqExtentRecorder shapes = Paint(image, annotation);
  EXPECT_FALSE(shapes.GetKeyBounds(2).IsEmpty());
  annotation->expression = MUIObjectPtr();
  shapes = Paint(image, annotation);
  EXPECT_TRUE(shapes.GetKeyBounds(2).IsEmpty());
  EXPECT_FALSE(shapes.GetKeyBounds(1).IsEmpty());
}

TEST_F(znAngleImageTest, PaintsAtAnyZoomLeaveTheDocumentUnmodifiedWithItsHistory) {
  const auto constraint = Constraint(0.4);
  const auto measure = std::dynamic_pointer_cast<znAngleMeasure>(document.AddAngleMeasure(
      tqAngleQuadrant(false, false, false), first, second, 1, nullptr, nullptr, false));
  Settle();
  const auto steps = document.storedSteps;
  const int level = document.undoLevel;
  znAngleConstraintImage constraintImage;
  for (double zoom : {1.0, 0.1, 10.0}) {
    geometry.Zoom(zoom);
    geometry.UpdateVisibleRegion();
    Paint(constraintImage, constraint);
    Paint(measureImage, measure);
  }
  EXPECT_FALSE(document.IsModified());
  EXPECT_EQ(document.storedSteps, steps);
  EXPECT_EQ(document.undoLevel, level);
}

}  // namespace znAngleImage_test
