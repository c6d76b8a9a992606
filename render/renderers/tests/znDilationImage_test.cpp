// Tests of the dilation renderer: four arms of 2.5 character widths with heads one width long
// and 0.8 half-wide, the factor label h - 2.5 pixels above the item's position, and the factor
// editor every click opens with its checks.
#include "render/renderers/znCentralTransformImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "document/items/znDistanceMeasure.h"
#include "document/items/znTransform.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "engine/parser/AlgebraParser.h"
#include "render/renderers/tests/support/LoggedNumbers.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "toolkit/tests/support/RecordingScreenServices.h"

namespace znDilationImage_test {

// Checks the drawing, labelling and editing of a dilation by 1.5 about the point (2, -1). The
// constructor builds that item once per test and settles the document before and after adding it.
// The drawing tests read the polygons and lines logged by the recording device and the bounds
// filed under the keys, 0 for the arrows and 1 for the label. The last test opens the factor
// editor through click targets and passes parsed factors to the renderer's check.
class znDilationImageTest : public RendererFigure {
 protected:
  znDilationImageTest() {
    const auto a = Fixed(4, 1);
    centre = Fixed(2, -1);
    Settle();
    dilation = std::dynamic_pointer_cast<znDilation>(
        document.AddDilation({a}, centre, MakeValueObject(SymExpression(Real(1.5)))));
    // A constructor cannot use gtest's ASSERT macros, so a failed cast is only recorded here and
    // the tests assert the pointer again before using it.
    EXPECT_NE(dilation, nullptr);
    Settle();
  }
  static SymExpression Typed(const wchar_t* text) {
    AlgebraParser parser(1);
    return parser.Parse(text, true);
  }

  std::shared_ptr<znPoint> centre;
  std::shared_ptr<znDilation> dilation;
  znDilationImage image;
};

TEST_F(znDilationImageTest, WithWidthEightTheArmsAreTwentyAndTheHeadsEightLongSixHalfWide) {
  ASSERT_NE(dilation, nullptr);
  // The pixel figures below hold for this width only: arms of 2.5 * 8 = 20, heads 8 long and 0.8 *
  // 8 = 6.4 to either side, which is 6 within the one pixel tolerance.
  ASSERT_EQ(GetItemCharWidth(&dc, &geometry, *dilation), 8);
  Calls().clear();
  const tqExtentRecorder shapes = Record([&] { image.Draw(&dc, &geometry, dilation); });
  // The centre (2, -1) is device (420, 310), drawn a pixel higher.
  const int cx = 420, cy = 309;
  const auto heads = LoggedNumbers(Calls(), "Polygon");
  ASSERT_EQ(heads.size(), 4u);
  int seen = 0;
  for (const auto& head : heads) {
    // Three corners as x, y pairs, with the tip first and the two ends of the base at indices 2
    // and 4.
    ASSERT_EQ(head.size(), 6u);
    const int dx = head[0] - cx, dy = head[1] - cy;
    // The tip ends an arm along an axis, 20 pixels out.
    EXPECT_EQ(std::abs(dx) + std::abs(dy), 20) << dx << "," << dy;
    EXPECT_TRUE(dx == 0 || dy == 0);
    // One bit for each direction, right 1, left 2, down 4 and up 8, so four heads add up to 15
    // only when no two point the same way.
    seen |= dx > 0 ? 1 : dx < 0 ? 2 : dy > 0 ? 4 : 8;
    // The base 8 back from the tip and 12 across.
    const double ux = dx / 20.0, uy = dy / 20.0;
    // With (ux, uy) the unit vector along the arm, the first check measures how far a base corner
    // lies back along it and the second how far it lies to the side. For the tip (440, 309) a
    // corner at (432, 315) gives 8 and 6.
    for (int i : {2, 4}) {
      EXPECT_NEAR((head[0] - head[i]) * ux + (head[1] - head[i + 1]) * uy, 8, 1);
      EXPECT_NEAR(std::abs((head[i] - head[0]) * uy - (head[i + 1] - head[1]) * ux), 6, 1);
    }
  }
  EXPECT_EQ(seen, 15);
  // Each arm once as a segment and once as its arrow's shaft, all from the centre.
  const auto lines = LoggedNumbers(Calls(), "Line");
  EXPECT_EQ(lines.size(), 8u);
  for (const auto& l : lines) {
    // A segment may be logged from either end, so both are compared with the centre.
    const bool fromCentre = (l[0] == cx && l[1] == cy) || (l[2] == cx && l[3] == cy);
    EXPECT_TRUE(fromCentre);
    EXPECT_EQ(std::abs(l[2] - l[0]) + std::abs(l[3] - l[1]), 20);
  }
  EXPECT_FALSE(shapes.GetKeyBounds(0).IsEmpty());
}

TEST_F(znDilationImageTest, TheLabelSitsHMinusTwoAndAHalfAboveThePositionInEitherMode) {
  ASSERT_NE(dilation, nullptr);
  // The same label place is expected in both value modes, so switching the mode must not move it.
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    dilation->SetValueMode(mode);
    const tqExtentRecorder shapes = Record([&] { image.Draw(&dc, &geometry, dilation); });
    const wxRect label = shapes.GetKeyBounds(1);
    ASSERT_FALSE(label.IsEmpty());
    const wxPoint at = geometry.ModelToDevice(dilation->GetPosition(false));
    EXPECT_NEAR(label.GetLeft(), at.x, 1);
    EXPECT_NEAR(at.y - label.GetTop(), RecordingDCImpl::kCharHeight - 2.5, 1);
  }
  // The label stays when the centre is gone; the arrows go.
  const auto orphan = AddItem(
      std::make_shared<znDilation>(dilation->GetGeometry(), znItemHandle(), dilation->value));
  // Dropping the earlier log matters here, because its polygons would otherwise be taken for
  // arrows of the item without a centre.
  Calls().clear();
  const tqExtentRecorder alone = Record([&] { image.Draw(&dc, &geometry, orphan); });
  EXPECT_FALSE(alone.GetKeyBounds(1).IsEmpty());
  EXPECT_TRUE(LoggedNumbers(Calls(), "Polygon").empty());
}

TEST_F(znDilationImageTest, EveryClickOpensTheFactorEditorAndTypedFactorsAreChecked) {
  ASSERT_NE(dilation, nullptr);
  const wxRect bounds(1, 2, 3, 4);
  for (int index : {0, 1}) {
    std::shared_ptr<znItemTarget> target;
    image.CreateTarget(target, dilation, bounds, index);
    ASSERT_NE(target, nullptr);
    // Both parts give the same target, which does not keep the clicked index, so a click on an
    // arrow edits the factor just as one on the label does.
    EXPECT_EQ(target->index, -1);
    std::shared_ptr<znEditRequest> request;
    target->CreateEditRequest(request, &document);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->GetKind(), znEditKind::symbolic);
    EXPECT_FALSE(request->isAngle);
    EXPECT_EQ(request->rect, bounds);
    EXPECT_EQ(request->text, L"1.5");
  }
  EXPECT_EQ(image.EditTargetIndex(), 1);

  // Exists for its name, which is typed below as a factor and has to belong to a measurement in
  // the document to be refused as one.
  const auto measure = AddMeasure<znDistanceMeasure>(centre, Point(0, 0), 0);
  const struct {
    SymExpression value;
    const char* message;  // null: accepted
  } cases[] = {
      {Typed(L"2"), nullptr},
      {Typed(L"-0.5"), nullptr},
      {Typed(L"k+1"), nullptr},
      {SymExpression::MakeVector(Typed(L"1"), Typed(L"2")), "Input must be a scalar."},
      {Typed(measure->GetNameString().ToStdWstring().c_str()),
       "Constraints cannot contain measurement or expression names."},
      {Typed(L"k=2"), "Input cannot be an equation."},
  };
  ScopedScreenRecorder screen;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.AsString(15));
    screen->messages.clear();
    // The check returns 1 for a refusal and 0 for an accepted factor, and shows exactly one
    // message in the first case and none in the second.
    EXPECT_EQ(image.ValidateEdit(&document, dilation, &c.value, true), c.message ? 1 : 0);
    ASSERT_EQ(screen->messages.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(screen->messages[0].text.ToStdString(), c.message);
    }
  }
}

}  // namespace znDilationImage_test
