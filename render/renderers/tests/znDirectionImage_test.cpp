// Tests of the direction renderers: the crowded and roomy marks as the chord passes four head
// lengths, the arc the long way past a half turn, the slope triangle, the mark and the label
// selected apart, hiding, edit targets and the constraint's checks.
#include "render/renderers/znDirectionImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "document/items/znDirectionAnnotation.h"
#include "document/items/znDirectionConstraint.h"
#include "document/items/znDirectionMeasure.h"
#include "document/items/znLineLineAngleAttachment.h"
#include "engine/parser/AlgebraParser.h"
#include "render/renderers/tests/support/LoggedNumbers.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znDirectionAnnotationImage.h"
#include "render/renderers/znDirectionConstraintImage.h"
#include "render/renderers/znDirectionMeasureImage.h"
#include "render/renderers/znDirectionTarget.h"
#include "toolkit/tests/support/RecordingScreenServices.h"

namespace znDirectionImage_test {

class znDirectionImageTest : public RendererFigure {
 protected:
  // A fixed line from the origin at the angle, with a constraint on its direction.
  std::shared_ptr<znDirectionConstraint> AngleConstraint(double angle, int mode) {
    const auto p = Fixed(0, 0), q = Fixed(5 * std::cos(angle), 5 * std::sin(angle));
    const auto line = Segment(p, q);
    Settle();
    const gobject_ptr relation =
        mode == znDirection::angle
            ? Engine().add_direction(line->GetGeometry().Get(), Real(angle), false)
            : Engine().add_slope(line->GetGeometry().Get(), Real(std::tan(angle)));
    EXPECT_TRUE(relation);
    auto item = AddItem(std::make_shared<znDirectionConstraint>(relation, line, mode));
    Settle();
    return item;
  }
  tqExtentRecorder Paint(znItemImage& image, const std::shared_ptr<znItem>& item) {
    Calls().clear();
    return Record([&] { image.Draw(&dc, &geometry, item); });
  }
  std::vector<std::vector<int>> Logged(const std::string& kind) {
    return LoggedNumbers(recording.Impl().calls, kind);
  }
  // The model angle of a device point seen from the vertex.
  static double AngleFrom(const s_point& vertex, double x, double y) {
    return std::atan2(-(y - vertex.y.value), x - vertex.x.value);
  }
};

TEST_F(znDirectionImageTest, TheMarkCrowdsBelowFourHeadLengthsOfChordAndClearsAbove) {
  // At 10 pixels a unit with 8-pixel characters: heads of 1.2, rays 3.2 beyond the arc, whose
  // radius is the label's distance plus 4.2.
  const double h = 1.2, e4 = 3.2, r0 = 4.2;
  const auto item = AngleConstraint(0.5, znDirection::angle);
  const auto attachment =
      std::dynamic_pointer_cast<znLineLineAngleAttachment>(item->GetAttachment());
  ASSERT_NE(attachment, nullptr);
  s_vector a, b;
  s_point v;
  ASSERT_TRUE(item->GetMarkerGeometry(a, b, v));
  const double spread = std::hypot((a - b).x.value, (a - b).y.value);
  std::vector<double> radii;
  for (double r = 0; r < 10; r += 0.25) radii.push_back(r);
  for (double r = 10; r >= 0; r -= 0.25) radii.push_back(r);
  int crowded = 0, roomy = 0;
  for (double r : radii) {
    attachment->radius = r;
    const bool before = item->crowdedMark;
    znDirectionMark mark;
    ASSERT_TRUE(znDirectionImage::LayoutMark(
        *item, &dc, &geometry, znDirectionImage::MarkLength(&geometry, &dc, *item), mark));
    const double chord = (r + r0 + e4) * spread;
    const bool expected = 4 * h > chord ? true : (4 * h < chord ? false : before);
    ASSERT_EQ(item->crowdedMark, expected) << r;
    EXPECT_EQ(mark.kind, expected ? 1 : 0);
    (expected ? crowded : roomy)++;
    // A second paint at the same chord keeps the layout.
    znDirectionMark again;
    znDirectionImage::LayoutMark(*item, &dc, &geometry,
                                 znDirectionImage::MarkLength(&geometry, &dc, *item), again);
    EXPECT_EQ(again.kind, mark.kind);
  }
  EXPECT_GT(crowded, 0);
  EXPECT_GT(roomy, 0);
}

TEST_F(znDirectionImageTest, PastAHalfTurnTheArcRunsTheLongWayWithTheHeadsOnTheRays) {
  for (double angle : {1.0, 4.2, 5.5}) {
    const auto item = AngleConstraint(angle, znDirection::angle);
    std::dynamic_pointer_cast<znLineLineAngleAttachment>(item->GetAttachment())->radius = 6;
    znDirectionConstraintImage image;
    Paint(image, item);
    ASSERT_FALSE(item->crowdedMark);
    s_vector a, b;
    s_point v;
    ASSERT_TRUE(item->GetMarkerGeometry(a, b, v));
    const s_point vertex = geometry.ModelToDeviceReal(v);
    const double reference = std::atan2(a.y.value, a.x.value);
    const double line = std::atan2(b.y.value, b.x.value);
    const auto arcs = Logged("Arc");
    ASSERT_EQ(arcs.size(), 1u) << angle;
    // The toolkit's arc runs counterclockwise from its start to its end.
    const std::vector<int>& arc = arcs[0];
    const double start = AngleFrom(vertex, arc[0], arc[1]), end = AngleFrom(vertex, arc[2], arc[3]);
    EXPECT_NEAR(std::remainder(start - reference, 2 * std::numbers::pi), 0, 0.05) << angle;
    EXPECT_NEAR(std::remainder(end - line, 2 * std::numbers::pi), 0, 0.05) << angle;
    const auto heads = Logged("Polygon");
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_NEAR(heads[0][0], arc[0], 1);
    EXPECT_NEAR(heads[0][1], arc[1], 1);
    EXPECT_NEAR(heads[1][0], arc[2], 1);
    EXPECT_NEAR(heads[1][1], arc[3], 1);
    // Each head points away from the arc's inside, onto its ray: its barbs trail into the arc.
    const double ccw = std::remainder(line - reference, 2 * std::numbers::pi);
    const double sweep = ccw < 0 ? ccw + 2 * std::numbers::pi : ccw;
    for (int i = 0; i < 2; ++i) {
      const double barbs =
          AngleFrom(vertex, (heads[i][2] + heads[i][4]) / 2.0, (heads[i][3] + heads[i][5]) / 2.0);
      const double tip = i == 0 ? reference : line;
      double into = std::remainder(barbs - tip, 2 * std::numbers::pi);
      if (i == 1) into = -into;
      EXPECT_GT(into, 0) << angle << " head " << i;
      EXPECT_LT(into, sweep) << angle << " head " << i;
    }
  }
}

TEST_F(znDirectionImageTest, TheSlopeFormDrawsAHorizontalRunAndAVerticalRise) {
  for (double angle : {0.6, 2.5, -0.8}) {
    const auto item = AngleConstraint(angle, znDirection::slope);
    znDirectionConstraintImage image;
    Paint(image, item);
    const auto lines = Logged("Line");
    ASSERT_EQ(lines.size(), 6u);
    // Each open arrow is its shaft and two barbs: the run from the vertex, then the rise from
    // the run's end.
    const std::vector<int>& run = lines[0];
    const std::vector<int>& rise = lines[3];
    EXPECT_EQ(run[1], run[3]) << angle;
    EXPECT_EQ(rise[0], rise[2]) << angle;
    EXPECT_NEAR(rise[0], run[2], 1);
    // The run goes the way the line's direction goes along x, the rise as it goes along y.
    EXPECT_EQ(run[2] > run[0], std::cos(angle) > 0) << angle;
    EXPECT_EQ(rise[3]<rise[1], std::sin(angle)> 0) << angle;
    EXPECT_TRUE(Logged("Arc").empty());
  }
}

TEST_F(znDirectionImageTest, TheMarkAndTheLabelAreSelectedApartAndHiddenMarksLeaveTheLabel) {
  const auto item = AngleConstraint(0.8, znDirection::angle);
  znDirectionConstraintImage image;
  const tqExtentRecorder shapes = Paint(image, item);
  EXPECT_FALSE(shapes.GetKeyBounds(1).IsEmpty());
  EXPECT_FALSE(shapes.GetKeyBounds(2).IsEmpty());
  ExpectPartsSelectedApart(image, item, shapes);

  znDisplayProperties hidden;
  hidden.SetHideSymbol(true);
  item->SetDisplayProperties(hidden);
  const tqExtentRecorder bare = Paint(image, item);
  EXPECT_TRUE(bare.GetKeyBounds(1).IsEmpty());
  EXPECT_FALSE(bare.GetKeyBounds(2).IsEmpty());
  EXPECT_TRUE(Logged("Arc").empty());
}

TEST_F(znDirectionImageTest, TheLabelOpensAnAngleEditorWithFifteenDigitsAndTheMarkNone) {
  const auto item = AngleConstraint(1.0 / 3, znDirection::angle);
  znDirectionConstraintImage image;
  EXPECT_EQ(image.EditTargetIndex(), 2);
  EXPECT_EQ(RequestAt(image, item, 1, wxRect(1, 2, 3, 4)), nullptr);
  auto request = RequestAt(image, item, 2, wxRect(5, 6, 7, 8));
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->GetKind(), znEditKind::symbolic);
  EXPECT_TRUE(request->isAngle);
  EXPECT_EQ(request->text, L"0.333333333333333");
  EXPECT_EQ(request->rect, wxRect(5, 6, 7, 8));

  // The measure's label edits its output name, its mark only selects.
  const auto line = std::dynamic_pointer_cast<znLine>(item->GetParent(0).lock());
  const auto measure = AddMeasure<znDirectionMeasure>(line, znDirection::angle, 1);
  znDirectionMeasureImage measureImage;
  request = RequestAt(measureImage, measure, 2);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->GetKind(), znEditKind::output_name);
  EXPECT_EQ(RequestAt(measureImage, measure, 1), nullptr);
  std::shared_ptr<znItemTarget> mark;
  measureImage.CreateTarget(mark, measure, wxRect(), 1);
  EXPECT_NE(std::dynamic_pointer_cast<znDirectionItemTarget>(mark), nullptr);

  // The constraint's checks: a scalar, finite, no equation, no measurement's name.
  const std::wstring name = measure->GetNameString().ToStdWstring();
  ExpectChecks(image, item,
               {{L"x=1", "Input cannot be an equation."},
                {name + L"/2", "Constraints cannot contain measurement or expression names."},
                {L"-2", nullptr},
                {L"0", nullptr},
                {L"a+1", nullptr}},
               {{&measureImage, measure}});
}

}  // namespace znDirectionImage_test
