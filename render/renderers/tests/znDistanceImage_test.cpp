// Tests of the distance renderers: the label's gap in the dimension line, the inside and outside
// layouts and where they switch, the side, the ends, the heads' colours, hiding, zoom, edit
// targets, the constraint's typed-value checks, and paints that only read what the layout stored.
#include "render/renderers/znDistanceImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "document/items/znDistanceAnnotation.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znTwoPointAttachment.h"
#include "engine/nodes/RVInfiniteNumber.h"
#include "engine/parser/AlgebraParser.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/tests/support/ScaledFigure.h"
#include "render/renderers/znDistanceAnnotationImage.h"
#include "render/renderers/znDistanceConstraintImage.h"
#include "render/renderers/znDistanceMeasureImage.h"
#include "render/renderers/znOutputNameTarget.h"
#include "toolkit/tests/support/RecordingScreenServices.h"

namespace znDistanceImage_test {

// Checks the distance renderers from the geometry of the label's gap up to whole paints. A typical
// test builds points, settles the document, adds a distance through Constraint(), moves its label
// with PlaceLabel and then reads what Paint logged as lines, fills and keyed bounds. Key 0 holds
// the dimension and key 1 the label. Model units are 10 pixels with the origin at device (400,
// 300) and y pointing up, so the point (10, 4) is at (500, 260). The last tests compare the item
// and the document before and after painting.
class znDistanceImageTest : public ScaledFigure {
 protected:
  static znValuePtr Number(double v) { return MakeValueObject(SymExpression(Real(v))); }
  std::shared_ptr<znDistanceConstraint> Constraint(const std::shared_ptr<znItem>& a,
                                                   const std::shared_ptr<znItem>& b, double value) {
    auto item = std::dynamic_pointer_cast<znDistanceConstraint>(
        document.AddDistanceConstraint(a, b, Number(value)));
    // Records a failure without stopping, as ASSERT macros need a function returning void; a null
    // item reaches the caller.
    EXPECT_NE(item, nullptr);
    return item;
  }
  // The keys under which something visible was filed.
  static std::set<int> DrawnKeys(const tqExtentRecorder& shapes) {
    std::set<int> keys;
    // A key can be filed with empty bounds, so its presence alone does not count as something
    // drawn.
    for (const auto& [key, set] : shapes.GetFiled())
      if (!set.GetBounds().IsEmpty()) keys.insert(key);
    return keys;
  }
  static std::string Html(const wxColour& colour) { return ScaledRecordingDCImpl::Html(colour); }
  // Whether some line runs horizontally at the device row (within a pixel) beyond the column.
  bool HasLeaderLeftOf(int x) const {
    // The row must match exactly and the left end must lie more than a pixel beyond the column:
    // for x = 400 an end at 398 counts, while one at 399 is put down to rounding.
    for (const DeviceLine& l : Lines())
      if (l.y1 == l.y2 && std::min(l.x1, l.x2) < x - 1) return true;
    return false;
  }
};

TEST_F(znDistanceImageTest, TheLabelGapEndsWhereTheRayLeavesTheGrownRoundedLabel) {
  const auto a = Point(0, 0), b = Point(10, 0);
  Settle();
  const auto item = Constraint(a, b, 10);
  znDisplayProperties own;
  own.SetLineWidth(1);
  item->SetDisplayProperties(own);
  const wxRect label(0, 0, 40, 20);
  // The margin is half a character plus the line width, 8 / 2 + 1 = 5. A horizontal ray leaves the
  // label's half width of 20 and then crosses the margin, which gives 25.
  const s_vector flat = znDistanceImage::LabelGap(*item, s_point(100, 0), s_point(0, 0), label, 8);
  EXPECT_DOUBLE_EQ(flat.x.value, 25);
  EXPECT_DOUBLE_EQ(flat.y.value, 0);
  // This ray has the direction (0.6, 0.8) and leaves through a horizontal side at 10 + 5 = 15,
  // where x is 15 * 0.6 / 0.8 = 11.25. That is less than the half width of 20, so no rounded
  // corner is involved.
  const s_vector top = znDistanceImage::LabelGap(*item, s_point(60, 80), s_point(0, 0), label, 8);
  EXPECT_NEAR(top.x.value, 11.25, 1e-12);
  EXPECT_NEAR(top.y.value, 15, 1e-12);

  // Any ray from the centre: the gap's end lies at the margin's distance from the label's
  // rectangle, along the ray.
  std::mt19937 random(6130);
  // The fixed seed repeats the same sequence, so a failing case can be run again.
  std::uniform_real_distribution<double> angle(0, 2 * M_PI), half(1, 60);
  std::uniform_int_distribution<int> width(1, 5), charWidth(4, 20);
  for (int i = 0; i < 2000; ++i) {
    own.SetLineWidth(width(random));
    item->SetDisplayProperties(own);
    // Whole half sizes keep the rectangle's integer sides equal to exactly twice them; a fraction
    // would be cut off in wxRect and spoil the comparison.
    const double hx = std::floor(half(random)), hy = std::floor(half(random));
    const double cw = charWidth(random), t = angle(random);
    // The margin is cut to whole pixels after the sum: a character width of 5 and a line width of
    // 2 give 4.5, hence 4.
    const int m = static_cast<int>(cw / 2 + own.GetLineWidth(3));
    const s_point d0(ZQReal(100 * std::cos(t)), ZQReal(100 * std::sin(t)));
    const s_vector h =
        znDistanceImage::LabelGap(*item, d0, s_point(0, 0), wxRect(0, 0, 2 * hx, 2 * hy), cw);
    const double px = h.x.value, py = h.y.value;
    // Distance from the gap's end to the label's rectangle. An overhang along one axis only gives
    // a straight side, and overhangs along both give the circular corner, so one formula covers
    // the whole rounded outline.
    const double outside =
        std::hypot(std::max(std::fabs(px) - hx, 0.0), std::max(std::fabs(py) - hy, 0.0));
    ASSERT_NEAR(outside, m, 1e-6) << hx << " " << hy << " " << cw << " " << t;
    // The cross product with the ray's direction is zero for a point on the ray's line, and the
    // positive dot product below rules out the opposite side of the centre.
    ASSERT_NEAR(px * std::sin(t) - py * std::cos(t), 0, 1e-6);
    ASSERT_GT(px * std::cos(t) + py * std::sin(t), 0);
  }
}

TEST_F(znDistanceImageTest, TheLabelLeavesTheDimensionExactlyWhenItsOffsetAndGapPassHalfTheLength) {
  const auto a = Point(0, 0), b = Point(10, 0);
  Settle();
  const auto item = Constraint(a, b, 10);
  znDistanceConstraintImage image;
  // Pixels: the character width, the room kept at the dimension's end and the label's margin, cut
  // to an integer as in the gap's own calculation.
  const int cw = 8, gap = 12,
            m = static_cast<int>(cw / 2 + item->GetDisplayProperties()->GetLineWidth(3));
  int inside = 0, outside = 0;
  // Starts at the middle of the dimension and ends one unit past its right end, so both layouts
  // come up; the counts at the end prove that they did.
  for (double along = 0; along <= 6; along += 0.05) {
    PlaceLabel(image, item, s_point(5 + along, 3));
    const tqExtentRecorder shapes = Paint(image, item);
    const wxRect label = shapes.GetKeyBounds(1);
    // Read back after placing, because the expected switch depends on where the label really ended
    // up and not on the point asked for.
    const s_point anchor = geometry.ModelToDeviceReal(item->GetPosition(false));
    // The device dimension runs from x 400 to 500 on the anchor's row band; h is horizontal.
    const double r = std::fabs(anchor.x.value - 450);
    // Half the dimension is 50 pixels. With a label 16 wide and a margin of 5, the label takes 8 +
    // 5 + 12 = 25 on its side, so it fits up to 25 pixels from the middle. Exact equality still
    // counts as fitting.
    const bool fits = !(r + (label.width / 2.0 + m) + gap > 50);
    // Only the outside layout draws a horizontal line beyond the left end at 400, so the leader
    // tells which layout was chosen.
    ASSERT_EQ(!HasLeaderLeftOf(400), fits) << along;
    (fits ? inside : outside)++;
  }
  EXPECT_GT(inside, 0);
  EXPECT_GT(outside, 0);
}

TEST_F(znDistanceImageTest, TheDimensionLiesOnTheLabelsSideAtItsDistanceFromTheNearerEnd) {
  const auto a = Point(0, 0), b = Point(10, 0);
  Settle();
  const auto item = Constraint(a, b, 10);
  znDistanceConstraintImage image;
  // About 11.3 pixels for a character width of 8.
  const double cw = 8, ext = cw * std::sqrt(0.02) * 10;  // device pixels of the overshoot
  struct Case {
    s_point label;
    // Only its sign is compared below; the distance itself is worked out again from the placed
    // label.
    double offset;  // model distance from the segment
  } cases[] = {{s_point(1, 4), 4},
               {s_point(1, -4), -4},
               {s_point(15, 4), std::hypot(5, 4)},
               {s_point(-3, -4), -5}};
  for (const Case& c : cases) {
    PlaceLabel(image, item, c.label);
    Paint(image, item);
    const s_point placed = item->GetPosition(false);
    const double side = placed.y.value > 0 ? 1 : -1;
    // Past either end the offset is the distance to that end, between them the height above the
    // segment. A label at (15, 4) is 5 beyond b and 4 up, so its offset is about 6.4.
    const double offset = placed.x.value > 10
                              ? side * std::hypot(placed.x.value - 10, placed.y.value)
                          : placed.x.value < 0 ? side * std::hypot(placed.x.value, placed.y.value)
                                               : placed.y.value;
    ASSERT_EQ(side, c.offset > 0 ? 1 : -1);
    // The dimension's row: at the offset inside, pulled back by two overshoots outside.
    const double inRow = 300 - 10 * offset, outRow = 300 - 10 * offset + side * 2 * ext;
    bool found = false;
    for (const DeviceLine& l : Lines()) {
      if (l.y1 != l.y2) continue;
      EXPECT_TRUE(std::fabs(l.y1 - inRow) <= 1 || std::fabs(l.y1 - outRow) <= 1)
          << l.y1 << " " << inRow << " " << outRow;
      found = true;
    }
    // Without this a paint with no horizontal line at all would pass the loop above.
    EXPECT_TRUE(found);
    // Every extension line runs from the measured end towards the label's side.
    for (const DeviceLine& l : Lines())
      if (l.x1 == l.x2) {
        // Depends on the order in which the ends are logged: the first is the measured end. A line
        // going up for a label above has y2 below y1 in value, and the sign flips for a label
        // underneath.
        EXPECT_LT(side * (l.y2 - l.y1), 0);
      }
  }
}

TEST_F(znDistanceImageTest, ALineEndHasNoExtensionLineAndALineIsDrawnOnOnlyBeyondItsDrawnPart) {
  const auto p = Point(0, 0);
  // The line x = 20, parallel to the extension lines, so a line wrongly added at its end would
  // show up at column 600.
  const auto line = Add<znLineInfinite>(Engine().add_line(Real(1), Real(0), Real(-20), false));
  Settle();
  const auto item = Constraint(p, line, 20);
  znDistanceConstraintImage image;
  PlaceLabel(image, item, s_point(10, 8));
  Paint(image, item);
  int vertical = 0;
  for (const DeviceLine& l : Lines())
    if (l.x1 == l.x2) {
      ++vertical;
      EXPECT_NEAR(l.x1, 400, 1) << "only the point's end has an extension line";
    }
  // The count matters as well as the column, since two lines drawn at 400 would satisfy the check
  // in the loop.
  EXPECT_EQ(vertical, 1);

  // A segment's line drawn on from its nearer end to just past the dimension's end.
  const auto s = Point(20, -5), t = Point(20, 5);
  const auto segment = Segment(s, t);
  Settle();
  const double length = 1.5;
  target.Impl().calls.clear();
  // The segment ends at y = 5 and the dimension at y = 8, so the line runs from 5 to 8 + 1.5 =
  // 9.5, in device rows from 250 to 205.
  znDistanceImage::DrawLineExtension(&paint, &geometry, *segment, s_point(20, 8), length);
  ASSERT_EQ(Lines().size(), 1u);
  const DeviceLine l = Lines()[0];
  EXPECT_EQ(l.x1, 600);
  EXPECT_EQ(l.x2, 600);
  EXPECT_EQ(std::min(l.y1, l.y2), static_cast<int>(std::lround(300 - 10 * (8 + length))));
  EXPECT_EQ(std::max(l.y1, l.y2), 250);
  target.Impl().calls.clear();
  // Neither call has anything to add: 3 + 1.5 = 4.5 and -3.4 - 1.5 = -4.9 both stay between -5 and
  // 5, where the segment is already drawn.
  znDistanceImage::DrawLineExtension(&paint, &geometry, *segment, s_point(20, 3), length);
  znDistanceImage::DrawLineExtension(&paint, &geometry, *segment, s_point(20, -3.4), length);
  EXPECT_TRUE(Lines().empty());
  // Beyond the lower end, so the line starts at y = -5, which is row 350. The log needs no
  // clearing because it was just found empty.
  znDistanceImage::DrawLineExtension(&paint, &geometry, *segment, s_point(20, -6), length);
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(std::min(Lines()[0].y1, Lines()[0].y2), 350);
}

TEST_F(znDistanceImageTest, ADimensionTooCloseToTheSegmentForItsLabelLeavesOnlyTheLabel) {
  const auto a = Point(0, 0), b = Point(2, 0);
  Settle();
  const auto item = Constraint(a, b, 2);
  znDistanceConstraintImage image;
  // The dimension is only 20 pixels long, and the label is asked for 5 pixels from the segment.
  PlaceLabel(image, item, s_point(1, 0.5));
  const tqExtentRecorder shapes = Paint(image, item);
  // Confirms that placing the label did not push it away from the segment, which would make the
  // empty drawing below meaningless.
  EXPECT_LE(std::fabs(item->GetPosition(false).y.value) * 10, 16);
  EXPECT_EQ(DrawnKeys(shapes), std::set<int>{1});
  EXPECT_TRUE(Lines().empty());
  // Farther out the outside layout returns.
  PlaceLabel(image, item, s_point(1, 4));
  EXPECT_EQ(DrawnKeys(Paint(image, item)), (std::set<int>{0, 1}));
  EXPECT_TRUE(HasLeaderLeftOf(400));
}

TEST_F(znDistanceImageTest, HeadsAreFilledInTheCategoryLineColourUnlessTheItemHasItsOwn) {
  const auto a = Point(0, 0), b = Point(10, 0);
  Settle();
  const auto constraint = Constraint(a, b, 10);
  const auto measure = std::dynamic_pointer_cast<znDistanceMeasure>(
      document.AddDistanceMeasure(a, b, 1, nullptr, nullptr, false));
  ASSERT_NE(measure, nullptr);
  auto annotation =
      AddItem(std::make_shared<znDistanceAnnotation>(a, b, MUIObjectPtr(std::wstring(L"d"))));
  const znDisplayProperties defaults;
  const std::string measures = Html(defaults.GetLineColour(4));
  // The table tells the categories apart by colour, so equal defaults for these two would let a
  // wrong choice pass.
  ASSERT_NE(measures, Html(defaults.GetLineColour(3)));
  znDistanceConstraintImage constraintImage;
  znDistanceMeasureImage measureImage;
  znDistanceAnnotationImage annotationImage;
  znDistanceImage plain;
  struct Case {
    // A reference keeps the derived renderer's own behaviour; the images are declared before the
    // table and outlive it.
    znItemImage& image;
    std::shared_ptr<znDistance> item;
    std::string colour;
  } cases[] = {
      {constraintImage, constraint, Html(defaults.GetLineColour(3))},
      {measureImage, measure, measures},
      {annotationImage, annotation, Html(defaults.GetLineColour(25))},
      {plain, constraint, measures},
  };
  for (Case& c : cases) {
    PlaceLabel(c.image, c.item, s_point(5, 6));
    Paint(c.image, c.item);
    // Comparing with a list of two demands exactly two fills, one per head, both in the expected
    // colour.
    EXPECT_EQ(Logged("Fill"), std::vector<std::string>(2, c.colour)) << c.colour;
  }
  znDisplayProperties own;
  own.SetLineColour(wxColour(0x12, 0x34, 0x56));
  measure->SetDisplayProperties(own);
  // The label stays where the loop left it, so only the colour differs from the earlier paint of
  // this measure.
  Paint(measureImage, measure);
  EXPECT_EQ(Logged("Fill"), std::vector<std::string>(2, "#123456"));
}

TEST_F(znDistanceImageTest, HidingTheSymbolLeavesOnlyTheLabelWhichStaysEditable) {
  const auto a = Point(0, 0), b = Point(10, 0);
  Settle();
  const auto item = Constraint(a, b, 10);
  znDistanceConstraintImage image;
  PlaceLabel(image, item, s_point(5, 6));
  EXPECT_EQ(DrawnKeys(Paint(image, item)), (std::set<int>{0, 1}));
  znDisplayProperties hidden;
  hidden.SetHideSymbol(true);
  item->SetDisplayProperties(hidden);
  const tqExtentRecorder shapes = Paint(image, item);
  EXPECT_EQ(DrawnKeys(shapes), std::set<int>{1});
  EXPECT_TRUE(Lines().empty());
  EXPECT_TRUE(Logged("Fill").empty());
  // The part offered for editing is the label, which is still drawn when the symbol is hidden.
  EXPECT_EQ(image.EditTargetIndex(), 1);
  std::shared_ptr<znItemTarget> labelTarget;
  image.CreateTarget(labelTarget, item, shapes.GetKeyBounds(1), 1);
  std::shared_ptr<znEditRequest> request;
  ASSERT_NE(labelTarget, nullptr);
  labelTarget->CreateEditRequest(request, &document);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->rect, shapes.GetKeyBounds(1));
}

TEST_F(znDistanceImageTest, AtZoomTwoEveryMarkGapAndHeadDoublesWithTheFont) {
  const auto a = Point(0, 0), b = Point(10, 0);
  Settle();
  const auto item = Constraint(a, b, 10);
  znDistanceConstraintImage image;
  // Has to be taken before zooming, so that the recorder's reference is the font size at the
  // single scale.
  target.Impl().referencePoints = MakeItemFont(*item, &geometry).GetPointSize();
  const auto shapesAt = [&](const s_point& label) {
    PlaceLabel(image, item, label);
    const tqExtentRecorder shapes = Paint(image, item);
    // Coordinates are collected relative to the model origin's device place, because a zoom may
    // move that origin and only distances from it are expected to double.
    const s_point origin = geometry.ModelToDeviceReal(s_point(0, 0));
    std::vector<double> numbers;
    for (const DeviceLine& l : Lines())
      for (double v : {l.x1 - origin.x.value, l.y1 - origin.y.value, l.x2 - origin.x.value,
                       l.y2 - origin.y.value})
        numbers.push_back(v);
    for (const std::string& call : target.Impl().calls) {
      if (call.rfind("Polygon ", 0) != 0) continue;
      std::istringstream points(call.substr(8));
      // Skips the eight characters of "Polygon " and then reads x, one separating character and y
      // until the numbers run out.
      for (int x = 0, y = 0; points >> x && points.ignore(1) && points >> y;)
        for (double v : {x - origin.x.value, y - origin.y.value}) numbers.push_back(v);
    }
    // The bounds' corners are taken relative to the origin like the points, while widths and
    // heights are lengths already and go in unchanged.
    const wxRect k0 = shapes.GetKeyBounds(0), k1 = shapes.GetKeyBounds(1);
    for (double v : {k0.x - origin.x.value, k0.y - origin.y.value, 1.0 * k0.width, 1.0 * k0.height,
                     1.0 * k1.width, 1.0 * k1.height})
      numbers.push_back(v);
    return numbers;
  };
  // The first label sits at the middle. The second is 40 pixels from it, and with the 12 pixels of
  // end room that passes half the length of 50, so the outside layout is compared too.
  for (const s_point& label : {s_point(5, 3), s_point(9, 2)}) {
    const std::vector<double> single = shapesAt(label);
    geometry.Zoom(2);
    const std::vector<double> twice = shapesAt(label);
    // Returns to the single scale, from which the next label's first measurement must start.
    geometry.Zoom(0.5);
    ASSERT_EQ(single.size(), twice.size());
    // Rounding at the single scale is doubled along with the value, and the larger drawing adds
    // its own, hence a few pixels of tolerance.
    for (std::size_t i = 0; i < single.size(); ++i) EXPECT_NEAR(twice[i], 2 * single[i], 3) << i;
  }
}

TEST_F(znDistanceImageTest, TheConstraintsLabelOpensTheValueEditorAndTheDimensionNone) {
  const auto a = Point(0, 0), b = Point(10, 0);
  Settle();
  const auto item = Constraint(a, b, 10);
  znDistanceConstraintImage image;
  PlaceLabel(image, item, s_point(5, 6));
  const tqExtentRecorder shapes = Paint(image, item);
  std::shared_ptr<znItemTarget> dimension, label;
  image.CreateTarget(dimension, item, shapes.GetKeyBounds(0), 0);
  image.CreateTarget(label, item, shapes.GetKeyBounds(1), 1);
  ASSERT_NE(dimension, nullptr);
  ASSERT_NE(label, nullptr);
  std::shared_ptr<znEditRequest> request;
  dimension->CreateEditRequest(request, &document, &geometry);
  // The dimension still has a target, so it can be clicked, but that target offers no editor.
  EXPECT_EQ(request, nullptr);
  label->CreateEditRequest(request, &document, &geometry);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->GetKind(), znEditKind::symbolic);
  EXPECT_EQ(request->text, L"10");
  EXPECT_EQ(request->rect, shapes.GetKeyBounds(1));
  EXPECT_EQ(request->item.lock(), item);

  // The measure's target edits its output name from any part; the annotation's opens its
  // formula editor from the label only.
  znDistanceMeasureImage measureImage;
  const auto measure = document.AddDistanceMeasure(a, b, 1, nullptr, nullptr, false);
  // The two drawn parts and -1, the index this renderer itself returns as its edit target.
  for (int key : {0, 1, -1}) {
    std::shared_ptr<znItemTarget> measureTarget;
    measureImage.CreateTarget(measureTarget, measure, wxRect(1, 2, 3, 4), key);
    ASSERT_NE(measureTarget, nullptr);
    measureTarget->CreateEditRequest(request, &document);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->GetKind(), znEditKind::output_name);
  }
  EXPECT_EQ(measureImage.EditTargetIndex(), -1);
  znDistanceAnnotationImage annotationImage;
  const auto annotation =
      AddItem(std::make_shared<znDistanceAnnotation>(a, b, MUIObjectPtr(std::wstring(L"d"))));
  for (int key : {0, 1}) {
    std::shared_ptr<znItemTarget> annotationTarget;
    annotationImage.CreateTarget(annotationTarget, annotation, wxRect(), key);
    ASSERT_NE(annotationTarget, nullptr);
    annotationTarget->CreateEditRequest(request, &document);
    // For key 0 the pointer still holds the measure's request from the loop above, so a null
    // result also shows that the call clears what it was given.
    EXPECT_EQ(request != nullptr, key == 1);
    if (request) {
      EXPECT_EQ(request->GetKind(), znEditKind::annotation);
    }
  }
  // Targets of another class's item are refused.
  std::shared_ptr<znItemTarget> none;
  // The constraint's renderer leaves the pointer null when handed an annotation, although both are
  // distances.
  image.CreateTarget(none, annotation, wxRect(), 1);
  EXPECT_EQ(none, nullptr);
}

TEST_F(znDistanceImageTest, TheConstraintRefusesEveryValueThatIsNoLengthWithItsValidatorsMessage) {
  const auto a = Point(0, 0), b = Point(10, 0);
  Settle();
  const auto item = Constraint(a, b, 10);
  const auto measure = std::dynamic_pointer_cast<znDistanceMeasure>(
      document.AddDistanceMeasure(a, b, 1, nullptr, nullptr, false));
  ASSERT_NE(measure, nullptr);
  const std::wstring name = measure->GetNameString().ToStdWstring();
  // With an empty name the text typed below would be just "+1", and the refusal of measurement
  // names would go untested.
  ASSERT_FALSE(name.empty());
  RegisterSymbolicGeometryKinds();
  // The messages show which check answers first: -2 is refused for its sign and not for its range,
  // whereas 0 passes the sign check and falls below the lower limit. An unknown such as q has no
  // number to compare and is accepted.
  struct Case {
    SymExpression value;
    const char* message;  // null: accepted
  } cases[] = {
      {SymExpression::MakeVector(Typed(L"1"), Typed(L"2")), "Input must be a scalar."},
      {Typed(L"-2"), "Input must be a positive value."},
      {SymExpression(SymScalar(new RVInfiniteNumber(1))), "Input must be a valid number."},
      {Typed(L"0"), "Input must be between 0.000001 and 1.0e+07."},
      {Typed(L"2e7"), "Input must be between 0.000001 and 1.0e+07."},
      {Typed((name + L"+1").c_str()),
       "Constraints cannot contain measurement or expression names."},
      {Typed(L"x=2"), "Input cannot be an equation."},
      {Typed(L"5"), nullptr},
      {Typed(L"q"), nullptr},
  };
  znDistanceConstraintImage image;
  for (Case& c : cases)
    EXPECT_EQ(Refusal(image, item, c.value), c.message ? c.message : "") << c.value.AsString(15);
  // The other renderers accept anything.
  znDistanceMeasureImage measureImage;
  // Uses the vector, which the constraint refuses, to show that the measure's renderer returns 0
  // even for a value that is no length.
  EXPECT_EQ(measureImage.ValidateEdit(&document, measure, &cases[0].value, true), 0);
}

// The label's model size and clearance the item keeps for its placement are the layout's: a
// paint reads them and changes nothing, and the layout stores the size of the label drawn.
TEST_F(znDistanceImageTest, PaintsOnlyReadTheItemAndTheLayoutStoresTheDrawnLabelsSize) {
  const auto a = Point(0, 0), b = Point(10, 0);
  Settle();
  const auto item = Constraint(a, b, 10);
  znDistanceConstraintImage image;
  const auto attachment = std::dynamic_pointer_cast<znTwoPointAttachment>(item->GetAttachment());
  ASSERT_NE(attachment, nullptr);
  item->SetPosition(s_point(5, 4), false);
  // The label's size, its clearance and its position, everything here that a layout may store.
  // They are compared as exact doubles, so even a tiny rewrite by a paint is noticed.
  const auto kept = [&] {
    return std::vector<double>{item->labelExtent.x.value, item->labelExtent.y.value,
                               attachment->gap.value, item->GetPosition(false).x.value,
                               item->GetPosition(false).y.value};
  };
  const std::vector<double> before = kept();
  // Painting twice also catches a paint whose effect on the item would only appear the next time.
  for (int i = 0; i < 2; ++i) {
    Paint(image, item);
    EXPECT_EQ(kept(), before) << i;
  }

  // The step that may write to the item. The values are taken again after it, since the earlier
  // ones no longer apply.
  image.LayOut(&paint, &geometry, item);
  const std::vector<double> laidOut = kept();
  const wxRect label = Paint(image, item).GetKeyBounds(1);
  ASSERT_FALSE(label.IsEmpty());
  // Model scale 10: the extent is the drawn label's size, the gap half a character.
  EXPECT_NEAR(10 * item->labelExtent.x.value, label.width, 1);
  EXPECT_NEAR(10 * item->labelExtent.y.value, label.height, 1);
  // Half a character of 8 pixels is 4, which is a clearance of 0.4 in model units.
  EXPECT_NEAR(10 * attachment->gap.value, GetItemCharWidth(&paint, &geometry, *item) / 2, 1);
  // Placed clear of the dimension: above it by the gap and half the label's height.
  EXPECT_NEAR(item->GetPosition(false).y.value - item->GetPosition(true).y.value,
              attachment->gap.value + item->labelExtent.y.value / 2, 1e-12);
  Paint(image, item);
  // Painting after a layout must leave the stored values alone too, not only before one.
  EXPECT_EQ(kept(), laidOut);
}

TEST_F(znDistanceImageTest, PaintsLeaveTheDocumentUnmodifiedWithItsHistory) {
  const auto a = Point(0, 0), b = Point(10, 0);
  Settle();
  const auto constraint = Constraint(a, b, 10);
  const auto measure = document.AddDistanceMeasure(a, b, 1, nullptr, nullptr, false);
  Settle();
  // A copy taken once the additions have settled, so a later difference in the steps or the level
  // can come only from the paints.
  const auto steps = document.storedSteps;
  const int level = document.undoLevel;
  znDistanceConstraintImage constraintImage;
  znDistanceMeasureImage measureImage;
  // Repeats both renderers, so that a change made only by a later paint is found as well.
  for (int i = 0; i < 3; ++i) {
    Paint(constraintImage, constraint);
    Paint(measureImage, measure);
  }
  EXPECT_FALSE(document.IsModified());
  EXPECT_EQ(document.storedSteps, steps);
  EXPECT_EQ(document.undoLevel, level);
}

}  // namespace znDistanceImage_test
